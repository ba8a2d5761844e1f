// cyclonym-name as its users see it: what it prints, what it reports and with which exit
// status. A refused ring must never stop the rest of a file from being named, and no
// input at all may crash it.
#include "tools/name/name_tool.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace cyclonym {
namespace {

struct ToolRun {
  int status;
  std::string out, err;
};

ToolRun RunTool(std::vector<std::string_view> args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  int status = RunNameTool(args, in, out, err);
  return {status, out.str(), err.str()};
}

TEST(NameTool, NamesRingsGivenAsArguments) {
  ToolRun run = RunTool({"NH2,Br,H,CH3,NO2,H", "H,H,H,H,H,H"});
  EXPECT_EQ(run.status, ExitNamed);
  EXPECT_EQ(run.out, "2-bromo-4-methyl-5-nitroaniline\nbenzene\n");
  EXPECT_EQ(run.err, "");
}

TEST(NameTool, CanonicalPrintsTheNumberingOfTheName) {
  ToolRun run = RunTool({"--canonical", "H,H,CH3,COOH,H,CHO"});
  EXPECT_EQ(run.status, ExitNamed);
  EXPECT_EQ(run.out, "COOH,H,CHO,H,H,CH3\t3-methanoyl-6-methylbenzoic acid\n");
}

TEST(NameTool, ReadsStandardInputLineByLine) {
  ToolRun run = RunTool({}, "H,Cl,H,Cl,H,H\n\n   \nOH,H,OH,H,OH,H\r\nCH3,NO2,H,H,H,H");
  EXPECT_EQ(run.status, ExitNamed);
  EXPECT_EQ(run.out, "1,3-dichlorobenzene\n3,5-dihydroxyphenol\n2-nitrotoluene\n");
  EXPECT_EQ(run.err, "");
}

TEST(NameTool, RefusedLinesAreReportedByNumberAndTheRestNamed) {
  std::string input =
      "H,Cl,H,Cl,H,H\n"
      "\n"
      "NH2,Br,H,NO3,H,H\n"
      "H,H,H,H,H\n"
      "OH,H,H,H,H,H\n"
      "H,,H,H,H,H\n"
      + std::string(MaxLineLength + 1, 'H') + "\n"
      "F,H,H,H,H,H\n";
  ToolRun run = RunTool({}, input);
  EXPECT_EQ(run.status, ExitRefused);
  EXPECT_EQ(run.out, "1,3-dichlorobenzene\nphenol\nfluorobenzene\n");
  EXPECT_EQ(run.err,
            "line 3: unknown group \"NO3\"; groups are COOH, CHO, OH, OCH3, NH2, CN, CH=CH2, "
            "CH3, NO2, Br, Cl, F, I, H\n"
            "line 4: 5 groups, a ring has 6\n"
            "line 6: group 2 is empty\n"
            "line 7: line too long (more than 1024 characters)\n");
}

TEST(NameTool, RefusedArgumentsAreReportedByPlace) {
  ToolRun run = RunTool({"--canonical", "H,H,H", "CH3,H,H,H,H,H", "X,H,H,H,H,H"});
  EXPECT_EQ(run.status, ExitRefused);
  EXPECT_EQ(run.out, "CH3,H,H,H,H,H\ttoluene\n");
  EXPECT_EQ(run.err,
            "argument 2: 3 groups, a ring has 6\n"
            "argument 4: unknown group \"X\"; groups are COOH, CHO, OH, OCH3, NH2, CN, CH=CH2, "
            "CH3, NO2, Br, Cl, F, I, H\n");
}

TEST(NameTool, CommandLineErrorsAndHelp) {
  ToolRun bad = RunTool({"--colour"});
  EXPECT_EQ(bad.status, ExitUsage);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("unknown option \"--colour\""), std::string::npos) << bad.err;

  ToolRun help = RunTool({"--help"});
  EXPECT_EQ(help.status, ExitNamed);
  EXPECT_NE(help.out.find("Usage: cyclonym-name"), std::string::npos);
  EXPECT_NE(help.out.find("COOH  CHO  OH"), std::string::npos) << "help lists the groups";

  // After "--" everything is a ring, even what looks like an option.
  ToolRun after = RunTool({"--", "--canonical"});
  EXPECT_EQ(after.status, ExitRefused);
  EXPECT_EQ(after.out, "");
}

TEST(NameTool, EmptyAndJunkInputNeverCrash) {
  ToolRun empty = RunTool({}, "");
  EXPECT_EQ(empty.status, ExitNamed);
  EXPECT_EQ(empty.out, "");
  EXPECT_EQ(empty.err, "");

  std::mt19937 random(7);
  std::string junk(1 << 16, '\0');
  for (char& c : junk) c = static_cast<char>(random());
  ToolRun run = RunTool({}, junk);
  EXPECT_EQ(run.status, ExitRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.find("line 1: "), 0u);
}

TEST(NameTool, ReportsOutputThatCannotBeWritten) {
  std::istringstream in;
  std::ostringstream out, err;
  out.setstate(std::ios::badbit);
  std::vector<std::string_view> args = {"H,H,H,H,H,OH"};
  EXPECT_EQ(RunNameTool(args, in, out, err), ExitUsage);
  EXPECT_NE(err.str().find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace cyclonym
