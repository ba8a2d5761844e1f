#include "platform/dialog_template.h"

namespace cyclonym {
namespace {

constexpr std::uint32_t DS_SETFONT = 0x40;

bool Coordinates(ResourceReader& reader, std::int16_t& left, std::int16_t& top, std::int16_t& width,
                 std::int16_t& height) {
  std::uint16_t v[4];
  for (std::uint16_t& w : v) {
    if (!reader.Word(w)) return false;
  }
  left = static_cast<std::int16_t>(v[0]);
  top = static_cast<std::int16_t>(v[1]);
  width = static_cast<std::int16_t>(v[2]);
  height = static_cast<std::int16_t>(v[3]);
  return true;
}

bool Text(ResourceReader& reader, std::string& text) {
  std::string_view view;
  if (!reader.String(view)) return false;
  text.assign(view);
  return true;
}

}  // namespace

bool ParseDialogTemplate(std::span<const std::uint8_t> bytes, DialogTemplate& dialog) {
  ResourceReader reader(bytes);
  std::uint8_t count = 0;
  dialog = {};
  if (!reader.Dword(dialog.style) || !reader.Byte(count) ||
      !Coordinates(reader, dialog.left, dialog.top, dialog.width, dialog.height) ||
      !Text(reader, dialog.menu) || !Text(reader, dialog.window_class) ||
      !Text(reader, dialog.caption) || (dialog.style & DS_SETFONT) != 0) {
    return false;
  }
  for (std::uint8_t i = 0; i < count; ++i) {
    DialogItem item{};
    std::uint16_t id = 0;
    std::uint8_t item_class = 0, extra = 0;
    if (!Coordinates(reader, item.left, item.top, item.width, item.height) || !reader.Word(id) ||
        !reader.Dword(item.style) || !reader.Byte(item_class) || !Text(reader, item.text) ||
        !reader.Byte(extra) || extra != 0) {
      return false;
    }
    if (item_class != 0x80 && item_class != 0x81 && item_class != 0x82) return false;
    item.id = static_cast<std::int16_t>(id);
    item.item_class = static_cast<ItemClass>(item_class);
    dialog.items.push_back(std::move(item));
  }
  return reader.AtEnd();
}

}  // namespace cyclonym
