// A table of cyclonym-name command lines that must each be refused as a usage error: exit
// status 2, nothing on standard output, and the message somewhere on standard error.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/tool_run.h"
#include "tools/common/exit_status.h"

namespace cyclonym::testing {

struct UsageErrorCase {
  std::vector<std::string_view> args;
  std::string_view message;
};

inline void ExpectNameUsageErrors(std::span<const UsageErrorCase> cases) {
  for (const UsageErrorCase& c : cases) {
    const ToolRun run = RunName(c.args);
    EXPECT_EQ(run.status, ExitUsage) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace cyclonym::testing
