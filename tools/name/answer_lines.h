// cyclonym-name's --read and --check: one name read back to its ring, one answer judged.
//
// Each takes one input (an argument or a line) and gives either its line of output or one
// line for the user that says why not; the tool around them reads the input and writes.
#pragma once

#include <string>
#include <string_view>

#include "naming/answer_key.h"

namespace cyclonym {

// --read: the ring that the name denotes, in the ring notation, numbered as the name
// numbers it (the group at locant 1 first). On a name that cannot be read, or leaves places
// open, sets error instead and returns false.
bool ReadNameLine(std::string_view name, std::string& line, std::string& error);

// --check: "VERDICT<TAB>SENTENCE" for the answer name to the ring as drawn, judged against
// the key's name. On a ring that does not parse sets error instead and returns false.
bool CheckAnswer(std::string_view ring, std::string_view name, AnswerKey key, std::string& line,
                 std::string& error);

// --check on standard input: a line "RING<TAB>NAME".
bool CheckAnswerLine(std::string_view text, AnswerKey key, std::string& line, std::string& error);

}  // namespace cyclonym
