#include "text/typography.h"

#include <algorithm>
#include <cstdio>

namespace cyclonym {

constexpr std::array<TypographicForm, 44> TypographicForms = {{
    {0x00A0, 0x00A0, " ", "a no-break space"},
    {0x00AD, 0x00AD, "", "a soft hyphen"},
    {0x2000, 0x2000, " ", "an en quad"},
    {0x2001, 0x2001, " ", "an em quad"},
    {0x2002, 0x2002, " ", "an en space"},
    {0x2003, 0x2003, " ", "an em space"},
    {0x2004, 0x2004, " ", "a three-per-em space"},
    {0x2005, 0x2005, " ", "a four-per-em space"},
    {0x2006, 0x2006, " ", "a six-per-em space"},
    {0x2007, 0x2007, " ", "a figure space"},
    {0x2008, 0x2008, " ", "a punctuation space"},
    {0x2009, 0x2009, " ", "a thin space"},
    {0x200A, 0x200A, " ", "a hair space"},
    {0x200B, 0x200B, "", "a zero-width space"},
    {0x200C, 0x200C, "", "a zero-width non-joiner"},
    {0x200D, 0x200D, "", "a zero-width joiner"},
    {0x2010, 0x2010, "-", "a typographic hyphen"},
    {0x2011, 0x2011, "-", "a non-breaking hyphen"},
    {0x2012, 0x2012, "-", "a figure dash"},
    {0x2013, 0x2013, "-", "an en dash"},
    {0x2014, 0x2014, "-", "an em dash"},
    {0x2015, 0x2015, "-", "a horizontal bar"},
    {0x2018, 0x2018, "'", "a left single quotation mark"},
    {0x2019, 0x2019, "'", "a right single quotation mark"},
    {0x201B, 0x201B, "'", "a reversed single quotation mark"},
    {0x201C, 0x201C, "\"", "a left double quotation mark"},
    {0x201D, 0x201D, "\"", "a right double quotation mark"},
    {0x202F, 0x202F, " ", "a narrow no-break space"},
    {0x2032, 0x2032, "'", "a prime"},
    {0x2033, 0x2033, "\"", "a double prime"},
    {0x205F, 0x205F, " ", "a medium mathematical space"},
    {0x2060, 0x2060, "", "a word joiner"},
    {0x2212, 0x2212, "-", "a minus sign"},
    {0x3000, 0x3000, " ", "an ideographic space"},
    {0xFB00, 0xFB00, "ff", "the ligature ff"},
    {0xFB01, 0xFB01, "fi", "the ligature fi"},
    {0xFB02, 0xFB02, "fl", "the ligature fl"},
    {0xFB03, 0xFB03, "ffi", "the ligature ffi"},
    {0xFB04, 0xFB04, "ffl", "the ligature ffl"},
    {0xFB05, 0xFB05, "st", "the ligature of a long s and t"},
    {0xFB06, 0xFB06, "st", "the ligature st"},
    {0xFE63, 0xFE63, "-", "a small hyphen-minus"},
    {0xFEFF, 0xFEFF, "", "a zero-width no-break space"},
    // "!" to "~" in the width of an ideograph, as East Asian input methods type them.
    {0xFF01, 0xFF5E, "", "a full-width"},
}};

namespace {

constexpr bool InOrder() {
  for (std::size_t i = 0; i < TypographicForms.size(); ++i) {
    const TypographicForm& row = TypographicForms[i];
    if (row.first > row.last || row.first < 0x80) return false;
    if (i > 0 && TypographicForms[i - 1].last >= row.first) return false;
    // A block has no ascii of its own: AsciiOf gives each of its code points one.
    if (row.first != row.last && !row.ascii.empty()) return false;
  }
  return true;
}
static_assert(InOrder(), "TypographicForms is in increasing order, without overlaps");

// The printable ASCII characters, "!" to "~", that the full-width block stands for.
constexpr char FullWidthAscii[] =
    "!\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
static_assert(sizeof FullWidthAscii - 1 == 0xFF5E - 0xFF01 + 1);

bool AllAscii(std::string_view text) {
  // Without a branch per byte, so that the compiler can take the bytes many at a time:
  // every answer and every name read comes this way.
  unsigned char any = 0;
  for (char c : text) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

}  // namespace

const TypographicForm* TypographicFormOf(char32_t code) {
  const auto* end = TypographicForms.end();
  const auto* row =
      std::lower_bound(TypographicForms.begin(), end, code,
                       [](const TypographicForm& form, char32_t c) { return form.last < c; });
  return row != end && row->first <= code ? row : nullptr;
}

std::string_view AsciiOf(const TypographicForm& form, char32_t code) {
  if (form.first == form.last) return form.ascii;
  return std::string_view(FullWidthAscii + (code - form.first), 1);
}

std::size_t CharactersBefore(std::string_view text, std::size_t offset) {
  std::size_t count = 0;
  for (std::size_t at = 0, length = 0; at < offset; at += length, ++count) {
    DecodeCharacter(text, at, length);
  }
  return count;
}

std::string_view FoldTypography(std::string_view text, std::string& buffer,
                                std::vector<std::size_t>* starts) {
  if (starts != nullptr) starts->clear();
  if (AllAscii(text)) return text;
  buffer.clear();
  buffer.reserve(text.size());
  if (starts != nullptr) starts->reserve(text.size() + 1);
  // An invisible character right after a byte that is not UTF-8 is kept: left out, it
  // could join that byte and the bytes after it into a character the text does not hold
  // ("\xC3", a zero-width space, "\xA9" into "\xC3\xA9"), and folding again would change
  // the text once more.
  bool after_stray_byte = false;
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    const char32_t code = DecodeCharacter(text, at, length);
    const TypographicForm* form = code >= 0x80 ? TypographicFormOf(code) : nullptr;
    std::string_view folded = form != nullptr ? AsciiOf(*form, code) : text.substr(at, length);
    if (folded.empty() && after_stray_byte) folded = text.substr(at, length);
    after_stray_byte = code >= NotUtf8;
    buffer += folded;
    if (starts != nullptr) starts->insert(starts->end(), folded.size(), at);
  }
  if (starts != nullptr) starts->push_back(text.size());
  return buffer;
}

std::string DescribeTypographicCharacter(char32_t code) {
  const TypographicForm& form = *TypographicFormOf(code);
  std::string described(form.name);
  if (form.first != form.last) {
    const std::string_view ascii = AsciiOf(form, code);
    described += ascii == "\"" ? " quotation mark" : " \"" + std::string(ascii) + "\"";
  }
  char hex[16];
  std::snprintf(hex, sizeof hex, " (U+%04X)", static_cast<unsigned>(code));
  return described + hex;
}

}  // namespace cyclonym
