// Small text helpers that every part of the program shares, from the naming engine, the
// window layer and the help file's reader up to the program's and the tools' command lines:
// cutting UTF-8 text into fixed buffers, blank trimming, ASCII case folding, and the quoting
// of outside text in messages and XML text. Plain C++, no Qt, below every other library.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace cyclonym {

// Copies UTF-8 text into buffer: zero-terminated, at most buffer.size() - 1 bytes, and
// never ending in part of a character. A byte that is not valid UTF-8 counts as one
// character of its own. Returns the bytes copied. REQUIRES: buffer is not empty.
std::size_t CopyText(std::string_view text, std::span<char> buffer);

// A blank is a space or a tab.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks at its start and end.
std::string_view TrimBlanks(std::string_view text);

// The letter in lower case when it is one of A to Z; any other byte as it is, so that
// UTF-8 text keeps its bytes.
constexpr char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with A to Z in lower case (LowerAscii on each byte).
std::string LowerAsciiCopy(std::string_view text);

// Whether the text holds a letter A to Z.
bool HasAsciiCapital(std::string_view text);

// Whether part occurs in text, but for the case of the letters A to Z.
bool ContainsIgnoringAsciiCase(std::string_view text, std::string_view part);

// Whether every byte is printable ASCII, a space to a tilde.
bool IsPrintableAscii(std::string_view text);

// What DecodeCharacter returns for a byte that is not UTF-8: NotUtf8 plus the byte, above
// every code point, so that no table takes it for a character.
inline constexpr char32_t NotUtf8 = 0x110000;

// The code point of the UTF-8 character that starts at text[at], and its length in bytes
// in length. A byte that does not start a valid character (a stray continuation byte, an
// overlong form, a surrogate, a sequence cut short) is returned as NotUtf8 + the byte with
// length 1. REQUIRES: at < text.size().
char32_t DecodeCharacter(std::string_view text, std::size_t at, std::size_t& length);

// A noncharacter: U+FDD0 to U+FDEF, and the last two code points of every plane, U+FFFE
// and U+FFFF among them. Valid UTF-8, but no text for people holds one.
constexpr bool IsNoncharacter(char32_t code) {
  return (code >= 0xFDD0 && code <= 0xFDEF) || (code < NotUtf8 && (code & 0xFFFE) == 0xFFFE);
}

// The whole text is valid UTF-8 and holds no control character: none of U+0000 to U+001F,
// U+007F (DEL) and U+0080 to U+009F, among them the tab, the newline and the escape that
// starts a terminal's control sequences; and no noncharacter (U+FDD0 to U+FDEF, and the last
// two code points of every plane, U+FFFE and U+FFFF among them, which an XML file may not
// hold). So the text can stand in any file the tools write.
bool IsPrintableUtf8(std::string_view text);

// The number of characters (code points) of text. REQUIRES: IsPrintableUtf8(text).
std::size_t CharacterCount(std::string_view text);

// Whether the two texts are the same but for the case of the letters A to Z.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Whether text ends with ending, but for the case of the letters A to Z.
bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view ending);

// Text that the program made itself, between double quotes as it is: "\"phenol\"".
std::string InQuotes(std::string_view text);

// Text from outside shown to the user: quoted, printable ASCII as it is, every other byte
// as \xNN, a quote or a backslash behind a backslash, and cut after max_chars characters
// with "..." so that a line of junk stays one readable line.
std::string QuoteForMessage(std::string_view text, std::size_t max_chars = 24);

// Other text that a message shows but the program does not make, such as the system's or
// Qt's reason why something failed: escaped as QuoteForMessage escapes it (so that no
// control character, such as a terminal's escape code, reaches the terminal), but without
// the quotes, and cut after max_chars characters.
std::string EscapeForMessage(std::string_view text, std::size_t max_chars = 200);

// The system's text for an errno value ("No space left on device"), escaped as
// EscapeForMessage escapes it.
std::string SystemMessage(int error);

// Text as XML character data or an attribute's value in double quotes: &, <, > and " as
// entities, every other byte as it is. Inside a CDATA section it leaves no "]]>".
std::string EscapeForXml(std::string_view text);

}  // namespace cyclonym
