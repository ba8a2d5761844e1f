#include "drawing/structure.h"

#include <cstddef>

#include "drawing/geometry.h"
#include "model/compound.h"
#include "platform/gdi.h"

namespace cyclonym {

DrawBufferText DrawBuffer;

namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void MoveTo(HDC context, Point p) { cyclonym::MoveTo(context, p.x, p.y); }
void LineTo(HDC context, Point p) { cyclonym::LineTo(context, p.x, p.y); }

}  // namespace

void DrawStructure(HWND window) {
  DrawRing(window, RingOrigin.x, RingOrigin.y);
  Point vertex = RingOrigin;
  for (std::size_t p = 1; p <= RingSize; ++p) {
    vertex += RingEdge[p];
    if (!IsSubstituted(Compound.Ring[p])) continue;
    DrawBuffer = Compound.Labels[p];
    Point origin = vertex + LabelOffset[p];
    DrawLabel(origin.x, origin.y, window);
  }
}

void DrawRing(HWND window, Coord x, Coord y) {
  HDC context = GetDC(window);
  SetBkMode(context, TRANSPARENT);
  const Point top{x, y};

  // The hexagon, clockwise from the top vertex and back to it.
  Point point = top;
  MoveTo(context, point);
  for (std::size_t k = 1; k <= RingSize; ++k) {
    point += RingEdge[k];
    LineTo(context, point);
  }

  // The inner hexagon is walked whole, but only every other step is drawn.
  point = top + Offset{0, 5};
  for (std::size_t k = 1; k <= RingSize; ++k) {
    MoveTo(context, point);
    point += InnerEdge[k];
    if (k % 2 == 1) LineTo(context, point);
  }

  point = top;
  for (std::size_t p = 1; p <= RingSize; ++p) {
    point += RingEdge[p];
    if (!IsSubstituted(Compound.Ring[p])) continue;
    MoveTo(context, point);
    LineTo(context, point + BondVector[p]);
  }

  ReleaseDC(window, context);
}

void DrawLabel(Coord x, Coord y, HWND window) {
  const std::size_t n = DrawBuffer.size();
  HDC context = GetDC(window);
  SetBkMode(context, TRANSPARENT);
  for (std::size_t i = 0; i < n; ++i) {
    const char* c = DrawBuffer.c_str() + i;
    Coord cell_y = IsDigit(*c) ? static_cast<Coord>(y + SubscriptDrop) : y;
    TextOut(context, x, cell_y, c, 1);
    x = static_cast<Coord>(x + LabelCellWidth);
  }
  ReleaseDC(window, context);
}

}  // namespace cyclonym
