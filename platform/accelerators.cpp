#include "platform/accelerators.h"

#include <list>
#include <string>

#include "platform/user_constants.h"
#include "platform/window.h"

namespace cyclonym {

bool ParseAcceleratorTable(std::span<const std::uint8_t> bytes, AcceleratorTable& table) {
  table.entries.clear();
  ResourceReader reader(bytes);
  while (true) {
    AcceleratorEntry entry{};
    if (!reader.Byte(entry.flags) || !reader.Word(entry.key) || !reader.Word(entry.command)) {
      return false;
    }
    bool last = (entry.flags & FLASTENTRY) != 0;
    entry.flags = static_cast<std::uint8_t>(entry.flags & ~FLASTENTRY);
    table.entries.push_back(entry);
    if (last) return reader.AtEnd();
  }
}

HACCEL LoadAccelerators(HINSTANCE instance, std::string_view name) {
  // Loaded tables live as long as the program, like the resources they come from.
  static std::list<std::pair<const Resource*, AcceleratorTable>> loaded;
  const Resource* resource = FindResource(instance, ResourceKind::Accelerators, name);
  if (resource == nullptr) return nullptr;
  for (const auto& [from, table] : loaded) {
    if (from == resource) return &table;
  }
  AcceleratorTable table;
  if (!ParseAcceleratorTable(resource->bytes, table)) return nullptr;
  loaded.emplace_back(resource, std::move(table));
  return &loaded.back().second;
}

bool MatchAccelerator(HACCEL table, const KeyMessage& message, std::uint16_t& command) {
  if (table == nullptr) return false;
  const bool alt = message.message == WM_SYSCHAR || message.message == WM_SYSKEYDOWN;
  const bool is_char = message.message == WM_CHAR || message.message == WM_SYSCHAR;
  const bool is_key = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  for (const AcceleratorEntry& entry : table->entries) {
    const bool wants_alt = (entry.flags & FALT) != 0;
    if (entry.flags & FVIRTKEY) {
      if (!is_key || entry.key != message.key) continue;
      if (wants_alt != alt || ((entry.flags & FSHIFT) != 0) != message.shift ||
          ((entry.flags & FCONTROL) != 0) != message.control) {
        continue;
      }
    } else {
      // A character entry: the character itself tells Shift apart ("n" is not "N").
      if (!is_char || entry.key != message.key || wants_alt != alt) continue;
    }
    command = entry.command;
    return true;
  }
  return false;
}

bool TranslateAccelerator(HWND window, HACCEL table, const KeyMessage& message) {
  std::uint16_t command = 0;
  if (!IsWindow(window) || !MatchAccelerator(table, message, command)) return false;
  SendCommand(window, command, nullptr);
  return true;
}

}  // namespace cyclonym
