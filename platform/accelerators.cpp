#include "platform/accelerators.h"

#include "platform/user_constants.h"

namespace cyclonym {

HACCEL LoadAccelerators(HINSTANCE instance, std::string_view name) {
  if (instance == nullptr) return nullptr;
  return FindNamed(instance->accelerators, name);
}

bool MatchAccelerator(HACCEL table, const Keystroke& key, std::uint16_t& command) {
  if (table == nullptr) return false;
  for (const AcceleratorEntry& entry : table->entries) {
    const bool wants_alt = (entry.flags & FALT) != 0;
    if (entry.flags & FVIRTKEY) {
      if (key.virtual_key == 0 || entry.key != key.virtual_key) continue;
      if (wants_alt != key.alt || ((entry.flags & FSHIFT) != 0) != key.shift ||
          ((entry.flags & FCONTROL) != 0) != key.control) {
        continue;
      }
    } else {
      // A character entry: the character itself tells Shift apart ("n" is not "N").
      if (key.character == 0 || key.control || entry.key != key.character || wants_alt != key.alt) {
        continue;
      }
    }
    command = entry.command;
    return true;
  }
  return false;
}

bool TranslateAccelerator(KeyCommandTarget* window, HACCEL table, const Keystroke& key) {
  std::uint16_t command = 0;
  if (window == nullptr || !MatchAccelerator(table, key, command)) return false;
  window->OnKeyCommand(command);
  return true;
}

}  // namespace cyclonym
