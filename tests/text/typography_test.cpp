// The ASCII forms of typographic characters (text/typography.h), which let a name pasted from
// a document or copied out of a PDF read as the name typed. Catches: a dash, a space, a
// ligature or a full-width form that is not folded, or folded to the wrong ASCII; an
// invisible character that is kept; a byte beyond the table that is changed or dropped, so
// that text that cannot be read would read; an invalid UTF-8 sequence decoded into a
// character (an overlong "/" or a surrogate); a folded byte that points back to the wrong
// place of the text; ASCII text copied when it need not be; a place counted in bytes where
// a student counts characters.
#include "text/typography.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/utf8.h"
#include "text/text.h"

namespace cyclonym {
namespace {

using testing::Utf8;

std::string Folded(std::string_view text) {
  std::string buffer;
  return std::string(FoldTypography(text, buffer));
}

TEST(FoldTypography, EachKindOfTypographicCharacterReadsAsItsAsciiForm) {
  struct Case {
    std::string_view text, folded;
  };
  const Case cases[] = {
      // Hyphens, dashes and minus signs.
      {"2\u2010chloro", "2-chloro"},
      {"2\u2011chloro", "2-chloro"},
      {"2\u2012chloro", "2-chloro"},
      {"2\u2013chloro", "2-chloro"},
      {"2\u2014chloro", "2-chloro"},
      {"2\u2015chloro", "2-chloro"},
      {"2\u2212chloro", "2-chloro"},
      {"2\uFE63chloro", "2-chloro"},
      {"2\uFF0Dchloro", "2-chloro"},
      // No-break and other spaces; the invisible ones are dropped.
      {"benzoic\u00A0acid", "benzoic acid"},
      {"benzoic\u2002acid", "benzoic acid"},
      {"benzoic\u2009acid", "benzoic acid"},
      {"benzoic\u200Aacid", "benzoic acid"},
      {"benzoic\u202Facid", "benzoic acid"},
      {"benzoic\u205Facid", "benzoic acid"},
      {"benzoic\u3000acid", "benzoic acid"},
      {"\uFEFFphenol", "phenol"},
      {"phe\u200Bnol", "phenol"},
      {"phe\u00ADnol", "phenol"},
      {"phe\u200C\u200D\u2060nol", "phenol"},
      // Ligatures.
      {"4-\uFB02uorophenol", "4-fluorophenol"},
      {"\uFB00\uFB01\uFB03\uFB04", "fffiffiffl"},
      {"\uFB06yrene", "styrene"},
      {"\uFB05yrene", "styrene"},
      // Full-width forms, from "!" to "~".
      {"\uFF12\uFF0C\uFF14\uFF0D\uFF44\uFF49\uFF4E\uFF49\uFF54\uFF52\uFF4F\uFF50\uFF48\uFF45\uFF4E"
       "\uFF4F\uFF4C",
       "2,4-dinitrophenol"},
      {"\uFF01\uFF21\uFF3A\uFF5E", "!AZ~"},
      // Curly quotes and primes.
      {"\u2018\u2019\u201B\u2032", "''''"},
      {"\u201C\u201D\u2033", "\"\"\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Folded(c.text), c.folded) << QuoteForMessage(c.text, 80);
  }
}

TEST(FoldTypography, EveryCodePointOfTheTableFoldsAndNoneBesideItsRows) {
  for (const TypographicForm& row : TypographicForms) {
    SCOPED_TRACE(std::string(row.name));
    // What each row stands for is plain, printable ASCII, and its name an article and words.
    EXPECT_TRUE(IsPrintableAscii(row.name));
    EXPECT_TRUE(row.name.starts_with("a ") || row.name.starts_with("an ") ||
                row.name.starts_with("the "));
    for (char32_t code = row.first; code <= row.last; ++code) {
      EXPECT_EQ(TypographicFormOf(code), &row);
      const std::string_view ascii = AsciiOf(row, code);
      EXPECT_TRUE(IsPrintableAscii(ascii));
      EXPECT_EQ(Folded("x" + Utf8(code) + "y"), "x" + std::string(ascii) + "y");
    }
    // The code points on either side are another row's or none.
    for (char32_t code : {row.first - 1, row.last + 1}) {
      const TypographicForm* form = TypographicFormOf(code);
      if (form != nullptr) {
        EXPECT_NE(form, &row);
      } else if (code >= 0x80) {
        EXPECT_EQ(Folded(Utf8(code)), Utf8(code));
      }
    }
  }
  // The full-width block stands for "!" to "~" one to one.
  EXPECT_EQ(AsciiOf(*TypographicFormOf(0xFF01), 0xFF01), "!");
  EXPECT_EQ(AsciiOf(*TypographicFormOf(0xFF10), 0xFF10), "0");
  EXPECT_EQ(AsciiOf(*TypographicFormOf(0xFF41), 0xFF41), "a");
  EXPECT_EQ(AsciiOf(*TypographicFormOf(0xFF5E), 0xFF5E), "~");
}

TEST(FoldTypography, KeepsEveryOtherByteAsItIsAndMakesNoCharacterOfInvalidUtf8) {
  const std::string_view kept[] = {
      "chl\xC3\xB6ro",      // an o with diaeresis is no letter of a name
      "\xCE\xB1-naphthol",  // a Greek alpha
      "2\xC3",              // a sequence cut short
      "\xC0\xAF",           // an overlong "/"
      "\xE0\x80\xAD",       // an overlong "-"
      "\xED\xA0\x80",       // a surrogate
      "\xF4\x90\x80\x80",   // beyond U+10FFFF
      "\x80\xBF\xFF\xFE",   // stray bytes
      "benzoic\xA0"
      "acid",                    // a stray byte of the value of a no-break space
      "\xF0\x9F\x98\x80 phenol"  // an emoji
  };
  for (std::string_view text : kept) {
    EXPECT_EQ(Folded(text), text) << QuoteForMessage(text);
  }
  // Around a byte it keeps, the characters of the table still fold.
  EXPECT_EQ(Folded("\xC3\u2013\xFF\u00A0"), "\xC3-\xFF ");
}

TEST(FoldTypography, FoldingAgainChangesNothingAndMakesNoNewCharacter) {
  // Leaving out an invisible character between bytes that are not UTF-8 would join them
  // into a character: an "e" with an acute, a full-width "3", an en dash.
  const std::string_view texts[] = {
      "\xC3\u200B\xA9",       "\xEF\uFEFF\xBC\x93-chlorophenol",     "\xE2\u00AD\x80\x93",
      "\xC3\u200B\u200B\xA9", "2\u2010chloro\u200Bphenol\xFF\u2060",
  };
  for (std::string_view text : texts) {
    const std::string once = Folded(text);
    EXPECT_EQ(Folded(once), once) << QuoteForMessage(text, 80);
    // No character of the result comes from bytes that were not one character before.
    std::size_t length = 0;
    for (std::size_t at = 0; at < once.size(); at += length) {
      const char32_t code = DecodeCharacter(once, at, length);
      if (length > 1) {
        EXPECT_NE(std::string_view(text).find(once.substr(at, length)), std::string_view::npos)
            << QuoteForMessage(text, 80);
        EXPECT_NE(code, U'\u00E9');
      }
    }
  }
  EXPECT_EQ(Folded("\xC3\u200B\xA9"), "\xC3\u200B\xA9");
  EXPECT_EQ(Folded("\xC3\u200B\u200B\xA9"), "\xC3\u200B\xA9");
}

TEST(FoldTypography, AsciiTextComesBackAsItIsWithoutACopy) {
  std::string buffer = "left over";
  std::vector<std::size_t> starts = {1, 2, 3};
  const std::string_view text = "2-bromo-4-methyl-5-nitroaniline";
  const std::string_view folded = FoldTypography(text, buffer, &starts);
  EXPECT_EQ(folded.data(), text.data());
  EXPECT_EQ(folded.size(), text.size());
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(FoldTypography("", buffer, &starts), "");
}

TEST(FoldTypography, EachFoldedBytePointsBackToTheCharacterItComesFrom) {
  // "a", an en dash (3 bytes), "b", a zero-width space (3 bytes, dropped), the fl ligature
  // (3 bytes, two letters), an o with diaeresis (2 bytes, kept).
  const std::string text = "a\u2013b\u200B\uFB02\xC3\xB6";
  std::string buffer;
  std::vector<std::size_t> starts;
  const std::string_view folded = FoldTypography(text, buffer, &starts);
  EXPECT_EQ(folded, "a-bfl\xC3\xB6");
  const std::vector<std::size_t> expected = {0, 1, 4, 8, 8, 11, 11, 13};
  EXPECT_EQ(starts, expected);
  EXPECT_EQ(starts.back(), text.size());
}

TEST(CharactersBefore, CountsCharactersNotBytes) {
  const std::string text = "2\u2013\uFB02uoro\xC3";
  EXPECT_EQ(CharactersBefore(text, 0), 0u);
  EXPECT_EQ(CharactersBefore(text, 1), 1u);
  EXPECT_EQ(CharactersBefore(text, 4), 2u);   // after the en dash
  EXPECT_EQ(CharactersBefore(text, 7), 3u);   // after the ligature
  EXPECT_EQ(CharactersBefore(text, 11), 7u);  // before the stray byte
  EXPECT_EQ(CharactersBefore(text, text.size()), 8u);
}

TEST(DescribeTypographicCharacter, NamesTheCharacterAndItsCodePoint) {
  EXPECT_EQ(DescribeTypographicCharacter(0x2013), "an en dash (U+2013)");
  EXPECT_EQ(DescribeTypographicCharacter(0x00A0), "a no-break space (U+00A0)");
  EXPECT_EQ(DescribeTypographicCharacter(0xFB02), "the ligature fl (U+FB02)");
  EXPECT_EQ(DescribeTypographicCharacter(0xFF21), "a full-width \"A\" (U+FF21)");
  EXPECT_EQ(DescribeTypographicCharacter(0xFF02), "a full-width quotation mark (U+FF02)");
  for (const TypographicForm& row : TypographicForms) {
    EXPECT_TRUE(IsPrintableAscii(DescribeTypographicCharacter(row.first))) << row.name;
  }
}

}  // namespace
}  // namespace cyclonym
