// Dialog templates in the window system's standard format: the box's style, place and
// size in dialog units, then its items (static texts, buttons) in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace cyclonym {

// The predefined item classes of the template format.
enum class ItemClass : std::uint8_t { Button = 0x80, Edit = 0x81, Static = 0x82 };

struct DialogItem {
  std::int16_t left, top, width, height;  // dialog units
  std::int16_t id;                        // -1 for an item that is never addressed
  std::uint32_t style;
  ItemClass item_class;
  std::string text;
};

struct DialogTemplate {
  std::uint32_t style;
  std::int16_t left, top, width, height;
  std::string menu, window_class, caption;
  std::vector<DialogItem> items;
};

// Reads a template; false for bytes that are not one: cut short, an item class the
// program does not know, a font block (the program's dialogs use the system font), or
// bytes left over.
bool ParseDialogTemplate(std::span<const std::uint8_t> bytes, DialogTemplate& dialog);

}  // namespace cyclonym
