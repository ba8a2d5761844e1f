#include "platform/user.h"

#include <string>

#include "platform/native_window.h"
#include "platform/window_object.h"

namespace cyclonym {

using platform_internal::LiveWindow;

void AttachNative(HWND window, NativeWindow* native) {
  if (WindowObject* w = LiveWindow(window)) w->native = native;
}

NativeWindow* NativeOf(HWND window) {
  WindowObject* w = LiveWindow(window);
  return w != nullptr ? w->native : nullptr;
}

HWND GetDlgItem(HWND window, int id) {
  WindowObject* parent = LiveWindow(window);
  if (parent == nullptr) return nullptr;
  return platform_internal::FindChild(parent, id);
}

HWND SetFocus(HWND window) {
  NativeWindow* native = NativeOf(window);
  if (native == nullptr) return nullptr;
  HWND before = platform_internal::FocusedWindow();
  native->Focus();
  return before;
}

int GetWindowText(HWND window, char* buffer, int capacity) {
  if (buffer == nullptr || capacity < 1) return 0;
  NativeWindow* native = NativeOf(window);
  std::string text = native != nullptr ? native->Text() : std::string();
  return static_cast<int>(CopyText(text, std::span<char>(buffer, capacity)));
}

int GetWindowTextRange(HWND window, std::size_t start, std::size_t end, char* buffer,
                       int capacity) {
  if (buffer == nullptr || capacity < 1) return 0;
  NativeWindow* native = NativeOf(window);
  std::string text =
      native != nullptr && start < end ? native->TextRange(start, end) : std::string();
  return static_cast<int>(CopyText(text, std::span<char>(buffer, capacity)));
}

bool SetWindowText(HWND window, std::string_view text) {
  NativeWindow* native = NativeOf(window);
  if (native == nullptr) return false;
  native->SetText(text);
  return true;
}

std::uint32_t GetEditSelection(HWND edit) {
  NativeWindow* native = NativeOf(edit);
  return native != nullptr ? native->Selection() : 0;
}

bool MoveWindow(HWND window, int left, int top, int width, int height, bool repaint) {
  NativeWindow* native = NativeOf(window);
  if (native == nullptr) return false;
  native->Place(left, top, width, height);
  if (repaint) InvalidateRect(window, nullptr, true);
  return true;
}

}  // namespace cyclonym
