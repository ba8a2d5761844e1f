#include "drawing/locants.h"

#include <cstddef>

#include "drawing/structure.h"
#include "platform/gdi.h"

namespace cyclonym {

void DrawLocants(HWND window) {
  HDC context = GetDC(window);
  SetBkMode(context, TRANSPARENT);
  SetTextColor(context, LocantColour);
  Point vertex = RingOrigin;
  for (std::size_t p = 1; p <= RingSize; ++p) {
    vertex += RingEdge[p];
    DrawBuffer = LocantText[p];
    Point origin = vertex + LocantOffset[p];
    TextOut(context, origin.x, origin.y, DrawBuffer.c_str(), 1);
  }
  SetTextColor(context, RGB(0, 0, 0));
  ReleaseDC(window, context);
}

}  // namespace cyclonym
