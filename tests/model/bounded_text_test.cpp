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

}  // namespace
}  // namespace cyclonym
