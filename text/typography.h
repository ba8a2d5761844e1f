// The characters that documents, word processors and PDF files write where a keyboard types
// plain ASCII: typographic hyphens and dashes, minus signs, no-break and other spaces,
// ligatures, full-width forms and curly quotes. A name pasted from a document, or copied out
// of the program's own PDF answer key ("ﬂuoro" with the fl ligature), reads as the name
// typed on a keyboard once these are folded to their ASCII forms.
//
// One table, TypographicForms, says what each such character reads as and what a student
// calls it. Invisible characters (zero-width spaces and joiners, the byte order mark, the
// soft hyphen that word processors leave inside words) read as nothing, but right after a
// byte that is not UTF-8. Every other byte, UTF-8 or not, is kept as it is, so that what
// cannot be read is still refused. Folding folded text changes nothing.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace cyclonym {

// One row of the table: the code points first to last read as ascii, each of them; a row
// with more than one code point is a block that stands for ASCII one to one (the full-width
// forms, U+FF01 to U+FF5E for "!" to "~"), and its ascii is then empty.
struct TypographicForm {
  char32_t first;
  char32_t last;
  std::string_view ascii;  // what the character reads as; empty for an invisible one
  std::string_view name;   // as a student calls it, with its article: "an en dash"
};

// By code point, in increasing order and without overlaps (checked at compile time).
extern const std::array<TypographicForm, 44> TypographicForms;

// The row of the table that holds code, or nullptr.
const TypographicForm* TypographicFormOf(char32_t code);

// What the row's code point reads as: its ascii, or for a block the one ASCII character it
// stands for. REQUIRES: form == TypographicFormOf(code), not nullptr.
std::string_view AsciiOf(const TypographicForm& form, char32_t code);

// The number of characters in text[0, offset), as DecodeCharacter steps through them: what
// a student counts to find a place in the text. REQUIRES: offset <= text.size().
std::size_t CharactersBefore(std::string_view text, std::size_t offset);

// The text with every character of the table in its ASCII form. Text that is all ASCII is
// returned as it is, without a copy; any other text is folded into buffer and a view of
// buffer is returned. When starts is given and the text was folded, it receives, for each
// byte of the result, the offset in text of the character that byte comes from, and one more
// entry, text.size(), for the end; it is left empty when the text is returned as it is.
std::string_view FoldTypography(std::string_view text, std::string& buffer,
                                std::vector<std::size_t>* starts = nullptr);

// "an en dash (U+2013)", "a full-width \"A\" (U+FF21)": how a sentence for a student names
// a character of the table. REQUIRES: TypographicFormOf(code) != nullptr.
std::string DescribeTypographicCharacter(char32_t code);

}  // namespace cyclonym
