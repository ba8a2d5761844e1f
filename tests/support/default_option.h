// cyclonym-name's command lines with an option that only says what is the default
// ("--format tsv", "--rules drill"): each must print, byte for byte, what it prints without
// the option, and succeed.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "tests/support/tool_run.h"
#include "tools/common/exit_status.h"

namespace cyclonym::testing {

inline void ExpectDefaultOptionChangesNothing(
    const std::vector<std::vector<std::string_view>>& runs,
    std::initializer_list<std::string_view> option) {
  for (const std::vector<std::string_view>& args : runs) {
    SCOPED_TRACE(args[0]);
    std::vector<std::string_view> with = args;
    with.insert(with.begin(), option);
    const ToolRun plain = RunName(args);
    const ToolRun chosen = RunName(with);
    EXPECT_EQ(chosen.status, ExitDone);
    EXPECT_FALSE(chosen.out.empty());
    EXPECT_TRUE(chosen.out == plain.out) << "the default's option changed the output";
    EXPECT_EQ(chosen.err, "");
  }
}

}  // namespace cyclonym::testing
