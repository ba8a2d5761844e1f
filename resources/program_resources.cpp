// The program's resources, each written out in the window system's standard format, field
// by field, so that what the program loads is what these lines say.
#include "resources/program_resources.h"

#include <array>
#include <string_view>
#include <vector>

#include "platform/user_constants.h"
#include "resources/icon_data.h"
#include "version.h"

namespace cyclonym {
namespace {

// Writes little-endian fields of a resource.
class Writer {
 public:
  Writer& Byte(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  Writer& Word(std::uint16_t v) { return Byte(static_cast<std::uint8_t>(v)).Byte(v >> 8); }
  Writer& Dword(std::uint32_t v) {
    return Word(static_cast<std::uint16_t>(v)).Word(static_cast<std::uint16_t>(v >> 16));
  }
  Writer& Int(int v) { return Word(static_cast<std::uint16_t>(v)); }
  Writer& String(std::string_view text) {
    for (char c : text) Byte(static_cast<std::uint8_t>(c));
    return Byte(0);
  }
  std::vector<std::uint8_t> bytes;
};

// "CyclonymKeys": each Alt letter is the underlined letter of its button; the ids are the
// characters that the main window's keyboard dispatch knows (m New, n OK, ...), and F1 asks
// for help like Alt with h.
std::vector<std::uint8_t> KeyboardTable() {
  struct Entry {
    std::uint8_t flags;
    std::uint16_t key, command;
  };
  const Entry entries[] = {
      {FALT, 'n', 0x6D},               // Alt+n: New
      {FVIRTKEY, VK_F1, 0x8D},         // F1: Help
      {FALT, 'o', 0x6E},               // Alt+o: OK
      {FALT, 'c', 0x63},               // Alt+c: Cancel
      {FALT, 'r', 0x71},               // Alt+r: Redraw
      {FALT, 'a', 0x61},               // Alt+a: About
      {FALT, 'h', 0x67},               // Alt+h: Help
      {FALT | FLASTENTRY, 'e', 0x65},  // Alt+e: Exit, the last entry
  };
  Writer w;
  for (const Entry& e : entries) w.Byte(e.flags).Word(e.key).Word(e.command);
  return w.bytes;
}

// "AboutBox": a modal frame without a title bar, in dialog units from the owner's client
// area; seven items, the last one shown above the button though it comes last.
std::vector<std::uint8_t> AboutBoxTemplate() {
  constexpr std::uint32_t text_style = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
  constexpr std::uint32_t button_style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
  constexpr std::uint8_t button = 0x80, static_text = 0x82;
  struct Item {
    int left, top, width, height, id;
    std::uint32_t style;
    std::uint8_t item_class;
    std::string_view text;
  };
  const Item items[] = {
      {15, 8, 76, 8, -1, text_style, static_text, "Cyclonym Nomenclature"},
      {49, 22, 11, 8, -1, text_style, static_text, "by"},
      {26, 31, 57, 8, -1, text_style, static_text, "The Cyclonym"},
      {20, 40, 69, 8, -1, text_style, static_text, "developers"},
      {5, 58, 100, 8, -1, text_style, static_text, "Qt edition " CYCLONYM_VERSION "  Copyright"},
      {43, 84, 24, 14, IDOK, button_style, button, "OK"},
      {6, 67, 96, 8, -1, text_style, static_text, "2026 Cyclonym developers"},
  };
  Writer w;
  w.Dword(WS_POPUP | WS_DLGFRAME | DS_MODALFRAME).Byte(std::size(items));
  w.Int(50).Int(36).Int(110).Int(101);
  w.String("").String("").String("");  // no menu, no own class, no caption
  for (const Item& i : items) {
    w.Int(i.left).Int(i.top).Int(i.width).Int(i.height).Int(i.id).Dword(i.style);
    w.Byte(i.item_class).String(i.text).Byte(0);  // no creation data
  }
  return w.bytes;
}

const ModuleInstance& Instance() {
  static const std::vector<std::uint8_t> keys = KeyboardTable();
  static const std::vector<std::uint8_t> about = AboutBoxTemplate();
  static const std::array<Resource, 3> resources = {{
      {ResourceKind::Icon, "CyclonymIcon", CyclonymIconBytes()},
      {ResourceKind::Accelerators, "CyclonymKeys", keys},
      {ResourceKind::Dialog, "AboutBox", about},
  }};
  static const ModuleInstance instance{resources};
  return instance;
}

}  // namespace

HINSTANCE ProgramInstance() { return &Instance(); }

}  // namespace cyclonym
