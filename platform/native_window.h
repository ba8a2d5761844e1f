// The toolkit's side of a window on the screen: what the window-manager operations of
// platform/user.h need of a real window or control. The layer holds a pointer to it; the
// toolkit side attaches and detaches itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace cyclonym {

class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  // The text (title of a window, caption of a button, content of an edit), UTF-8.
  virtual std::string Text() const = 0;
  // The characters from start up to, not including, end, in the units Selection uses.
  virtual std::string TextRange(std::size_t start, std::size_t end) const = 0;
  virtual void SetText(std::string_view text) = 0;
  virtual void Focus() = 0;
  virtual bool HasFocus() const = 0;
  // The selection of an edit, start in the low 16 bits and end in the high 16 bits.
  virtual std::uint32_t Selection() const = 0;
  // Places the window: a top-level window by its outer frame in screen pixels, a child by
  // its rectangle in the parent's client area.
  virtual void Place(int left, int top, int width, int height) = 0;
};

// Attaches (or, with nullptr, detaches) the native side of a window.
void AttachNative(HWND window, NativeWindow* native);
NativeWindow* NativeOf(HWND window);

}  // namespace cyclonym
