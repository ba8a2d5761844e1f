// Keyboard tables: keystrokes that become commands before any other keyboard handling.
//
// A table is a resource in the window system's standard accelerator format: entries of a
// flags byte, a 16-bit key and a 16-bit command id, the last entry flagged FLASTENTRY. A
// character entry matches the character typed (with Alt held when it says FALT); a
// FVIRTKEY entry matches a key by its virtual-key code with exactly its Shift, Ctrl and
// Alt flags.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/resources.h"
#include "platform/types.h"

namespace cyclonym {

struct AcceleratorEntry {
  std::uint8_t flags;
  std::uint16_t key;
  std::uint16_t command;
  friend bool operator==(const AcceleratorEntry&, const AcceleratorEntry&) = default;
};

struct AcceleratorTable {
  std::vector<AcceleratorEntry> entries;
};
using HACCEL = const AcceleratorTable*;

// Reads a table in the standard format; false for bytes that are not one (no entries, a
// cut entry, bytes after the last entry).
bool ParseAcceleratorTable(std::span<const std::uint8_t> bytes, AcceleratorTable& table);

// The named keyboard table of the instance, read once and kept for the rest of the run;
// nullptr when there is none or it is damaged.
HACCEL LoadAccelerators(HINSTANCE instance, std::string_view name);

// A keystroke as the message loop sees it. For WM_CHAR and WM_SYSCHAR, key is the
// character; for WM_KEYDOWN and WM_SYSKEYDOWN, the virtual-key code. WM_SYS... messages
// are the ones typed with Alt held.
struct KeyMessage {
  HWND window = nullptr;
  unsigned message = 0;
  std::uint16_t key = 0;
  bool shift = false;
  bool control = false;
};

// The command id the table gives the keystroke, or nothing: exposed for tests.
bool MatchAccelerator(HACCEL table, const KeyMessage& message, std::uint16_t& command);

// When the keystroke matches an entry, sends the window a command with the entry's id, as
// from no control, and returns true: the keystroke is then handled.
bool TranslateAccelerator(HWND window, HACCEL table, const KeyMessage& message);

}  // namespace cyclonym
