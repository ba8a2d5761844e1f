// A table of cyclonym-name or cyclonym-draw command lines that must each be refused as a
// usage error: exit status 2, nothing on standard output, and the message somewhere on
// standard error (cyclonym-draw's with its pointer to --help).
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

struct DrawUsageErrorCase {
  std::vector<std::string> args;
  std::string_view message;
};

inline void ExpectDrawUsageErrors(std::span<const DrawUsageErrorCase> cases) {
  for (const DrawUsageErrorCase& c : cases) {
    SCOPED_TRACE(c.message);
    const ToolRun run = RunDraw(c.args);
    EXPECT_EQ(run.status, ExitUsage);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("see cyclonym-draw --help"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace cyclonym::testing
