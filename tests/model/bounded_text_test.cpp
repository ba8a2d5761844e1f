// A bounded text that overflowed its buffer would corrupt the compound record; one that
// dropped the wrong end would garble a name. Both are caught here.
#include "model/bounded_text.h"

#include <gtest/gtest.h>

namespace cyclonym {
namespace {

TEST(BoundedText, KeepsTheFirstCharactersOnOverflow) {
  BoundedText<6> label("CH=CH2-extra");
  EXPECT_EQ(label, "CH=CH2");
  EXPECT_EQ(label.size(), 6u);
  EXPECT_EQ(label.c_str()[6], '\0');

  label.Append('X');
  label.Append("YZ");
  EXPECT_EQ(label, "CH=CH2") << "a full text takes nothing more";

  label.Assign("NO");
  label.Append('2');
  EXPECT_EQ(label, "NO2");
  label.Append("4567");
  EXPECT_EQ(label, "NO2456");
}

TEST(BoundedText, ClearsAndCompares) {
  BoundedText<12> text("2,4");
  EXPECT_FALSE(text.empty());
  text.Clear();
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(text.c_str()[0], '\0');
  EXPECT_EQ(BoundedText<12>("a"), BoundedText<12>("a"));
  EXPECT_FALSE(BoundedText<12>("a") == BoundedText<12>("ab"));
}

TEST(BoundedText, AppendsAnotherBoundedTextWholeOrCutAtTheBound) {
  // The whole other buffer fits: it comes as one block, and only its text counts.
  BoundedText<20> name("2,4-");
  BoundedText<12> prefix("dichloro-and-more");
  EXPECT_EQ(prefix, "dichloro-and");
  prefix.Assign("di");  // the bytes after "di" still hold the longer text before
  name.Append(prefix);
  EXPECT_EQ(name, "2,4-di");
  EXPECT_EQ(name.c_str()[6], '\0');
  name.Append(BoundedText<12>("chloro"));
  EXPECT_EQ(name, "2,4-dichloro");
  EXPECT_EQ(name.size(), 12u);

  // Less room than the other buffer: as much of the text as fits, as for any text.
  name.Append(BoundedText<12>("benzene"));
  EXPECT_EQ(name, "2,4-dichlorobenzene");
  name.Append(BoundedText<12>("benzene"));
  EXPECT_EQ(name, "2,4-dichlorobenzeneb");
  EXPECT_EQ(name.c_str()[20], '\0');

  // A text appended to itself, empty and not.
  BoundedText<12> twice;
  twice.Append(twice);
  EXPECT_EQ(twice, "");
  twice.Assign("ab");
  twice.Append(twice);
  EXPECT_EQ(twice, "abab");

  // Made when the program is compiled, the same.
  constexpr BoundedText<5> made = [] {
    BoundedText<5> text("to");
    text.Append(BoundedText<4>("luene"));
    return text;
  }();
  EXPECT_EQ(made, "tolue");
}

}  // namespace
}  // namespace cyclonym
