// Keyboard tables: keystrokes that become commands before any other keyboard handling.
//
// A table is a list of entries of a flags byte, a key and a command id, the last entry
// flagged FLASTENTRY as the window system's own tables are. A character entry matches the
// character typed (with Alt held when it says FALT, and never with Ctrl); a FVIRTKEY entry
// matches a key by its virtual-key code with exactly its Shift, Ctrl and Alt flags.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/resources.h"

namespace cyclonym {

// A loaded table, or nullptr for none.
using HACCEL = const NamedAccelerators*;

// The named keyboard table of the instance, case ignored; nullptr when there is none.
HACCEL LoadAccelerators(HINSTANCE instance, std::string_view name);

// One key press as the keyboard tables see it: the virtual-key code of the key (0 for a
// key no table can name), the character it types (0 for none; with Alt held, the
// character the key would type without it), and the modifiers held.
struct Keystroke {
  std::uint16_t virtual_key = 0;
  std::uint16_t character = 0;
  bool alt = false;
  bool shift = false;
  bool control = false;
};

// The command id the table gives the keystroke, or false.
bool MatchAccelerator(HACCEL table, const Keystroke& key, std::uint16_t& command);

// What a keyboard command goes to: the commands of a window that come from no control.
class KeyCommandTarget {
 public:
  virtual ~KeyCommandTarget() = default;
  virtual void OnKeyCommand(std::uint16_t command) = 0;
};

// When the keystroke matches an entry, hands the window the entry's command, as a command
// from no control, and returns true: the keystroke is then handled.
bool TranslateAccelerator(KeyCommandTarget* window, HACCEL table, const Keystroke& key);

}  // namespace cyclonym
