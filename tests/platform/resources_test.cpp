// The program's resources as data: the keyboard table entry by entry, the about box
// template item by item, and their lookup by name. A wrong flag would make a key fire
// without Alt or never; a wrong id would call the wrong command; a damaged resource must
// be refused rather than read past its end.
#include <gtest/gtest.h>

#include <random>

#include "platform/accelerators.h"
#include "platform/dialog_template.h"
#include "platform/user_constants.h"
#include "resources/program_resources.h"

namespace cyclonym {
namespace {

TEST(ProgramResources, FoundByNameWithCaseIgnored) {
  for (std::string_view name : {"CyclonymKeys", "cyclonymkeys", "CYCLONYMKEYS"}) {
    EXPECT_NE(FindResource(ProgramInstance(), ResourceKind::Accelerators, name), nullptr) << name;
  }
  EXPECT_NE(FindResource(ProgramInstance(), ResourceKind::Dialog, "aboutbox"), nullptr);
  EXPECT_NE(FindResource(ProgramInstance(), ResourceKind::Icon, "CYCLONYMICON"), nullptr);
  EXPECT_EQ(FindResource(ProgramInstance(), ResourceKind::Dialog, "CyclonymKeys"), nullptr)
      << "the kind counts as well as the name";
  EXPECT_EQ(FindResource(ProgramInstance(), ResourceKind::Dialog, "AboutBo"), nullptr);
  EXPECT_EQ(FindResource(nullptr, ResourceKind::Dialog, "AboutBox"), nullptr);
}

TEST(ProgramResources, KeyboardTableHasItsEightEntriesInOrder) {
  HACCEL table = LoadAccelerators(ProgramInstance(), "CyclonymKeys");
  ASSERT_NE(table, nullptr);
  const std::vector<AcceleratorEntry> expected = {
      {FALT, 'n', 0x6D}, {FVIRTKEY, VK_F1, 0x8D}, {FALT, 'o', 0x6E}, {FALT, 'c', 0x63},
      {FALT, 'r', 0x71}, {FALT, 'a', 0x61},       {FALT, 'h', 0x67}, {FALT, 'e', 0x65},
  };
  EXPECT_EQ(table->entries, expected);
  // The last entry carries the end flag in the resource itself.
  const Resource* raw = FindResource(ProgramInstance(), ResourceKind::Accelerators, "CyclonymKeys");
  ASSERT_EQ(raw->bytes.size(), 8u * 5);
  EXPECT_EQ(raw->bytes[35], FALT | FLASTENTRY);
  EXPECT_EQ(LoadAccelerators(ProgramInstance(), "cyclonymkeys"), table) << "loaded once";
}

TEST(Accelerators, KeystrokesMatchAsTheTableSays) {
  HACCEL table = LoadAccelerators(ProgramInstance(), "CyclonymKeys");
  struct Case {
    unsigned message;
    std::uint16_t key;
    bool shift;
    int command;  // -1: no match
  };
  const Case cases[] = {
      {WM_SYSCHAR, 'n', false, 0x6D},    {WM_SYSCHAR, 'e', false, 0x65},
      {WM_SYSCHAR, 'h', false, 0x67},    {WM_KEYDOWN, VK_F1, false, 0x8D},
      {WM_CHAR, 'n', false, -1},     // n typed without Alt is text
      {WM_SYSCHAR, 'N', true, -1},   // Alt with N is not Alt with n
      {WM_SYSCHAR, 'g', false, -1},  // g, m and q are ids, not keys
      {WM_SYSCHAR, 'm', false, -1},      {WM_SYSCHAR, 'q', false, -1},
      {WM_SYSKEYDOWN, VK_F1, false, -1},  // F1 with Alt is another key
      {WM_KEYDOWN, VK_F1, true, -1},      // and so is Shift+F1
      {WM_KEYDOWN, 'N', false, -1},       // the letter's key-down is not its character
  };
  for (const Case& c : cases) {
    KeyMessage message;
    message.message = c.message;
    message.key = c.key;
    message.shift = c.shift;
    std::uint16_t command = 0;
    bool matched = MatchAccelerator(table, message, command);
    EXPECT_EQ(matched, c.command >= 0) << "message " << c.message << " key " << c.key;
    if (matched) {
      EXPECT_EQ(command, c.command);
    }
  }
  KeyMessage message;
  message.message = WM_SYSCHAR;
  message.key = 'n';
  std::uint16_t command = 0;
  EXPECT_FALSE(MatchAccelerator(nullptr, message, command)) << "no table, no keys";
}

TEST(Accelerators, DamagedTablesAreRefused) {
  AcceleratorTable table;
  const std::vector<std::vector<std::uint8_t>> damaged = {
      {},                             // nothing
      {0x10, 'n', 0},                 // an entry cut short
      {0x10, 'n', 0, 0x6D, 0},        // no last entry
      {0x90, 'n', 0, 0x6D, 0, 0x10},  // bytes after the last entry
  };
  for (const auto& bytes : damaged) EXPECT_FALSE(ParseAcceleratorTable(bytes, table));
  EXPECT_TRUE(ParseAcceleratorTable(std::vector<std::uint8_t>{0x90, 'n', 0, 0x6D, 0}, table));
  EXPECT_EQ(table.entries, (std::vector<AcceleratorEntry>{{FALT, 'n', 0x6D}}));
}

TEST(ProgramResources, AboutBoxTemplateHasItsSevenItems) {
  const Resource* resource = FindResource(ProgramInstance(), ResourceKind::Dialog, "AboutBox");
  ASSERT_NE(resource, nullptr);
  DialogTemplate dialog;
  ASSERT_TRUE(ParseDialogTemplate(resource->bytes, dialog));
  EXPECT_EQ(dialog.style, WS_POPUP | WS_DLGFRAME | DS_MODALFRAME);
  EXPECT_EQ(dialog.left, 50);
  EXPECT_EQ(dialog.top, 36);
  EXPECT_EQ(dialog.width, 110);
  EXPECT_EQ(dialog.height, 101);
  EXPECT_EQ(dialog.menu, "");
  EXPECT_EQ(dialog.window_class, "");
  EXPECT_EQ(dialog.caption, "");

  constexpr std::uint32_t text = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
  constexpr std::uint32_t button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
  struct Item {
    ItemClass item_class;
    int id, left, top, width, height;
    std::uint32_t style;
  };
  const Item expected[] = {
      {ItemClass::Static, -1, 15, 8, 76, 8, text},
      {ItemClass::Static, -1, 49, 22, 11, 8, text},
      {ItemClass::Static, -1, 26, 31, 57, 8, text},
      {ItemClass::Static, -1, 20, 40, 69, 8, text},
      {ItemClass::Static, -1, 5, 58, 100, 8, text},
      {ItemClass::Button, IDOK, 43, 84, 24, 14, button},
      {ItemClass::Static, -1, 6, 67, 96, 8, text},
  };
  ASSERT_EQ(dialog.items.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const DialogItem& got = dialog.items[i];
    const Item& want = expected[i];
    SCOPED_TRACE("item " + std::to_string(i + 1) + " " + got.text);
    EXPECT_EQ(got.item_class, want.item_class);
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_EQ(got.style, want.style);
  }
  EXPECT_EQ(dialog.items[0].text, "Cyclonym Nomenclature");
  EXPECT_EQ(dialog.items[1].text, "by");
  EXPECT_NE(dialog.items[4].text.find("1.7"), std::string::npos) << "the version";
  EXPECT_NE(dialog.items[4].text.find("Qt"), std::string::npos) << "the edition";
  EXPECT_EQ(dialog.items[5].text, "OK");
}

TEST(DialogTemplate, DamagedTemplatesAreRefusedNeverReadPast) {
  const Resource* resource = FindResource(ProgramInstance(), ResourceKind::Dialog, "AboutBox");
  const std::vector<std::uint8_t> good(resource->bytes.begin(), resource->bytes.end());
  DialogTemplate dialog;
  // Every shorter prefix is cut short somewhere.
  for (std::size_t n = 0; n < good.size(); ++n) {
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<long>(n));
    EXPECT_FALSE(ParseDialogTemplate(cut, dialog)) << n << " bytes";
  }
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  EXPECT_FALSE(ParseDialogTemplate(longer, dialog)) << "bytes left over";
  // Random bytes: refused or read, never past the end (the sanitizers watch).
  std::mt19937 random(5);
  for (int i = 0; i < 2000; ++i) {
    std::vector<std::uint8_t> junk = good;
    junk[random() % junk.size()] = static_cast<std::uint8_t>(random());
    ParseDialogTemplate(junk, dialog);
  }
}

}  // namespace
}  // namespace cyclonym
