// The small text helpers that the naming engine, the program, the help file's reader and
// the tools share (text/text.h). Catches: a tab or a newline taken for a blank, or a blank
// left at one end; a case fold that is not ASCII's alone (one that joins "[" and "{", or
// folds the bytes of UTF-8); a message that lets a control character through to the
// terminal, leaves a quote unescaped, or is cut a character early or late; XML text that
// keeps a markup character.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "text/text.h"

namespace cyclonym {
namespace {

TEST(TrimBlanks, TakesSpacesAndTabsFromBothEndsOnly) {
  struct Case {
    std::string_view text, trimmed;
  };
  const Case cases[] = {
      {"", ""},
      {" \t \t", ""},
      {"H", "H"},
      {" \tCH3 ", "CH3"},
      {"C H3", "C H3"},
      {"\t@index  A B \t", "@index  A B"},
      {"\nNO2\r", "\nNO2\r"},  // a newline or a carriage return is no blank
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << QuoteForMessage(c.text);
  }
}

TEST(AsciiCase, FoldsOnlyTheLettersAToZ) {
  struct Case {
    std::string_view a, b;
    bool equal;
  };
  const Case cases[] = {
      {"a4", "A4", true},
      {"letter", "LeTTeR", true},
      {"", "", true},
      {"a4", "a5", false},
      {"a4", "a4 ", false},
      {"[", "{", false},  // 0x5B and 0x7B differ only in 0x20
      {"@", "`", false},
      {"\xC3\xA9", "\xC3\x89", false},  // é and É: not ASCII
      {"Use_Prog", "useprog", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QuoteForMessage(c.a) + " and " + QuoteForMessage(c.b));
    EXPECT_EQ(EqualsIgnoringAsciiCase(c.a, c.b), c.equal);
    EXPECT_EQ(EqualsIgnoringAsciiCase(c.b, c.a), c.equal);
    EXPECT_EQ(LowerAsciiCopy(c.a) == LowerAsciiCopy(c.b), c.equal);
  }
  EXPECT_EQ(LowerAsciiCopy("UseProg_9 [\xC3\x89]"), "useprog_9 [\xC3\x89]");
}

TEST(AsciiCase, EndingsAreComparedWithoutCase) {
  struct Case {
    std::string_view text, ending;
    bool ends;
  };
  const Case cases[] = {
      {"ring.png", ".png", true},  {"RING.PNG", ".png", true}, {"ring.pnG", ".png", true},
      {".png", ".png", true},      {"png", ".png", false},     {"ring.png.txt", ".png", false},
      {"ring.svg", ".png", false}, {"", ".png", false},        {"anything", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndsWithIgnoringAsciiCase(c.text, c.ending), c.ends)
        << QuoteForMessage(c.text) << " " << c.ending;
  }
}

TEST(Messages, OutsideTextIsEscapedSoThatNoControlCharacterReachesTheTerminal) {
  EXPECT_EQ(EscapeForMessage("No space left on device"), "No space left on device");
  EXPECT_EQ(EscapeForMessage("\x1b[31mred\x1b[0m \"q\" \\ \xc3\xa9\n"),
            "\\x1B[31mred\\x1B[0m \\\"q\\\" \\\\ \\xC3\\xA9\\x0A");
  EXPECT_EQ(EscapeForMessage(std::string_view("\0\x7f\x80\x9b", 4)), "\\x00\\x7F\\x80\\x9B");
  const std::string cut = std::string(200, 'x').append("...");
  EXPECT_EQ(EscapeForMessage(std::string(300, 'x')), cut);
  EXPECT_EQ(QuoteForMessage("a\x1b"), "\"a\\x1B\"");
  EXPECT_EQ(SystemMessage(ENOSPC), "No space left on device");
}

TEST(Messages, TextIsCutAfterItsLimitOfCharactersNotBefore) {
  // A character escaped as \xNN still counts as one.
  EXPECT_EQ(QuoteForMessage(std::string(24, 'x')), "\"" + std::string(24, 'x') + "\"");
  EXPECT_EQ(QuoteForMessage(std::string(25, 'x')), "\"" + std::string(24, 'x') + "...\"");
  EXPECT_EQ(QuoteForMessage("\xff\xff\xff", 2), "\"\\xFF\\xFF...\"");
  EXPECT_EQ(QuoteForMessage("abc", 3), "\"abc\"");
  EXPECT_EQ(QuoteForMessage("", 3), "\"\"");
  EXPECT_EQ(EscapeForMessage("abcd", 0), "...");
}

TEST(EscapeForXml, WritesTheFourMarkupCharactersAsEntitiesAndEverythingElseAsItIs) {
  EXPECT_EQ(EscapeForXml("a<b & \"c\">d"), "a&lt;b &amp; &quot;c&quot;&gt;d");
  EXPECT_EQ(EscapeForXml("]]>"), "]]&gt;") << "nothing that ends a CDATA section";
  EXPECT_EQ(EscapeForXml("&amp;"), "&amp;amp;") << "an entity typed in is text";
  EXPECT_EQ(EscapeForXml("2-brom\xC3\xB6 'x'"), "2-brom\xC3\xB6 'x'");
  EXPECT_EQ(EscapeForXml(""), "");
}

TEST(Messages, PrintableUtf8HasNoControlCharacterNoNoncharacterAndNoBrokenSequence) {
  for (std::string_view good : {"", "Name these compounds", "Quiz 3: aromatics \xC3\xA9t\xC3\xA9",
                                "\xE2\x82\xAC 5", "\xF0\x9F\xA7\xAA", "~", "\xEF\xBF\xBD",
                                "\xEE\x80\x80", "\xEF\xB7\x8F\xEF\xB7\xB0", "\xF4\x8F\xBF\xBD"}) {
    EXPECT_TRUE(IsPrintableUtf8(good)) << good;
  }
  for (std::string_view bad :
       {"tab\there", "line\n", "\x1b[2J", "del\x7f", "c1 \xC2\x9B", "\xff", "\xC3", "\xC0\xAF",
        "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80",
        // noncharacters: U+FFFE, U+FFFF, U+FDD0, U+FDEF, U+1FFFF, U+10FFFE
        "\xEF\xBF\xBE", "\xEF\xBF\xBF", "\xEF\xB7\x90", "\xEF\xB7\xAF", "\xF0\x9F\xBF\xBF",
        "\xF4\x8F\xBF\xBE"}) {
    EXPECT_FALSE(IsPrintableUtf8(bad)) << QuoteForMessage(bad);
  }
  EXPECT_FALSE(IsPrintableUtf8(std::string_view("nul\0", 4)));
}

TEST(DecodeCharacter, TakesValidUtf8AndEveryOtherByteAlone) {
  struct Case {
    std::string_view text;
    char32_t code;
    std::size_t length;
  };
  const Case cases[] = {
      {"a", 'a', 1},
      {"\xC2\xA0", 0xA0, 2},
      {"\xE2\x80\x93x", 0x2013, 3},
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xC0\xAF", NotUtf8 + 0xC0, 1},          // overlong
      {"\xE2\x80", NotUtf8 + 0xE2, 1},          // cut short
      {"\xE2\x28\xA1", NotUtf8 + 0xE2, 1},      // a continuation byte missing
      {"\xED\xA0\x80", NotUtf8 + 0xED, 1},      // a surrogate
      {"\xF4\x90\x80\x80", NotUtf8 + 0xF4, 1},  // beyond U+10FFFF
      // A stray continuation byte is not the code point of its value (0xA0, no-break space).
      {"\xA0", NotUtf8 + 0xA0, 1},
  };
  for (const Case& c : cases) {
    std::size_t length = 0;
    EXPECT_EQ(DecodeCharacter(c.text, 0, length), c.code) << QuoteForMessage(c.text);
    EXPECT_EQ(length, c.length) << QuoteForMessage(c.text);
  }
}

}  // namespace
}  // namespace cyclonym
