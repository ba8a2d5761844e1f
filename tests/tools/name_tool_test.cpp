// cyclonym-name as its users see it: what it prints, what it reports and with which exit
// status. A refused ring must never stop the rest of a file from being named, and no
// input at all may crash it; input that cannot be read and output that cannot be written
// end the run with a message and status 2, and a failed write ends it at once.
#include "tools/name/name_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ios>
#include <random>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "model/generation_outcomes.h"
#include "model/ring_notation.h"
#include "tests/support/failing_output.h"
#include "tests/support/tool_run.h"
#include "tests/support/usage_errors.h"
#include "version.h"

namespace cyclonym {
namespace {

using testing::RunName;
using testing::ToolRun;

TEST(NameTool, NamesRingsGivenAsArguments) {
  ToolRun run = RunName({"NH2,Br,H,CH3,NO2,H", "H,H,H,H,H,H"});
  EXPECT_EQ(run.status, ExitDone);
  EXPECT_EQ(run.out, "2-bromo-4-methyl-5-nitroaniline\nbenzene\n");
  EXPECT_EQ(run.err, "");
}

TEST(NameTool, CanonicalPrintsTheNumberingOfTheName) {
  ToolRun run = RunName({"--canonical", "H,H,CH3,COOH,H,CHO"});
  EXPECT_EQ(run.status, ExitDone);
  EXPECT_EQ(run.out, "COOH,H,CHO,H,H,CH3\t3-methanoyl-6-methylbenzoic acid\n");
}

TEST(NameTool, ReadsStandardInputLineByLine) {
  ToolRun run = RunName({}, "H,Cl,H,Cl,H,H\n\n   \nOH,H,OH,H,OH,H\r\nCH3,NO2,H,H,H,H");
  EXPECT_EQ(run.status, ExitDone);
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
      "H,,H,H,H,H\n" +
      std::string(MaxLineLength + 1, 'H') +
      "\n"
      "F,H,H,H,H,H\n";
  ToolRun run = RunName({}, input);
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
  ToolRun run = RunName({"--canonical", "H,H,H", "CH3,H,H,H,H,H", "X,H,H,H,H,H"});
  EXPECT_EQ(run.status, ExitRefused);
  EXPECT_EQ(run.out, "CH3,H,H,H,H,H\ttoluene\n");
  EXPECT_EQ(run.err,
            "argument 2: 3 groups, a ring has 6\n"
            "argument 4: unknown group \"X\"; groups are COOH, CHO, OH, OCH3, NH2, CN, CH=CH2, "
            "CH3, NO2, Br, Cl, F, I, H\n");
}

TEST(NameTool, CommandLineErrorsAndHelp) {
  ToolRun bad = RunName({"--colour"});
  EXPECT_EQ(bad.status, ExitUsage);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("unknown option \"--colour\""), std::string::npos) << bad.err;

  ToolRun help = RunName({"--help"});
  EXPECT_EQ(help.status, ExitDone);
  EXPECT_NE(help.out.find("Usage: cyclonym-name"), std::string::npos);
  EXPECT_NE(help.out.find("COOH  CHO  OH"), std::string::npos) << "help lists the groups";

  // After "--" everything is a ring, even what looks like an option.
  ToolRun after = RunName({"--", "--canonical"});
  EXPECT_EQ(after.status, ExitRefused);
  EXPECT_EQ(after.out, "");
}

TEST(NameTool, VersionIsOneLineAndNamesNothing) {
  // Wherever it stands, as --help does; what follows it is not read.
  for (const std::vector<std::string_view>& args : {std::vector<std::string_view>{"--version"},
                                                    {"--canonical", "--version", "NH2,Br"},
                                                    {"--version", "--colour"}}) {
    ToolRun run = RunName(args);
    EXPECT_EQ(run.status, ExitDone);
    EXPECT_EQ(run.out, "cyclonym " CYCLONYM_VERSION "\n");
    EXPECT_EQ(run.err, "");
  }
  // After "--" it is a ring like any other word.
  ToolRun ring = RunName({"--", "--version"});
  EXPECT_EQ(ring.status, ExitRefused);
  EXPECT_EQ(ring.out, "");
}

TEST(NameTool, EmptyAndJunkInputNeverCrash) {
  ToolRun empty = RunName({}, "");
  EXPECT_EQ(empty.status, ExitDone);
  EXPECT_EQ(empty.out, "");
  EXPECT_EQ(empty.err, "");

  std::mt19937 random(7);
  std::string junk(1 << 16, '\0');
  for (char& c : junk) c = static_cast<char>(random());
  ToolRun run = RunName({}, junk);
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
  EXPECT_EQ(err.str(), "cyclonym-name: cannot write the output\n");
}

// Standard input as a file buffer gives it when the file cannot be read: some lines, then
// the exception of std::cin's buffer, with the system's errno.
class FailingInput : public std::streambuf {
 public:
  FailingInput(std::string lines, int error) : lines_(std::move(lines)), error_(error) {
    setg(lines_.data(), lines_.data(), lines_.data() + lines_.size());
  }

 protected:
  int_type underflow() override {
    throw std::ios_base::failure("basic_filebuf::underflow error reading the file",
                                 std::error_code(error_, std::generic_category()));
  }

 private:
  std::string lines_;
  int error_;
};

TEST(NameTool, InputThatCannotBeReadIsReportedAfterTheLinesBefore) {
  FailingInput buffer("H,H,H,H,H,OH\nH,H,H,H,H,F\nH,H", EISDIR);
  std::istream in(&buffer);
  std::ostringstream out, err;
  EXPECT_EQ(RunNameTool({}, in, out, err), ExitUsage);
  EXPECT_EQ(out.str(), "phenol\nfluorobenzene\n");
  EXPECT_EQ(err.str(), "cyclonym-name: cannot read standard input: Is a directory\n");
}

using testing::FailingOutput;

TEST(NameTool, TheFirstFailedWriteEndsTheRun) {
  // Ten thousand lines on standard input; the output is gone after the first name.
  std::string lines;
  for (int i = 0; i < 10000; ++i) lines += "H,H,H,H,H,OH\n";
  std::istringstream in(lines);
  FailingOutput buffer(7);  // "phenol\n"
  std::ostream out(&buffer);
  std::ostringstream err;
  EXPECT_EQ(RunNameTool({}, in, out, err), ExitUsage);
  EXPECT_EQ(err.str(), "cyclonym-name: cannot write the output: Broken pipe\n");
  EXPECT_LE(buffer.offered, 8u) << "went on naming after the output was gone";
  EXPECT_GT(in.rdbuf()->in_avail(), 0) << "read all of standard input";

  // The same for rings on the command line, and for the help.
  FailingOutput args_buffer(7);
  std::ostream args_out(&args_buffer);
  std::vector<std::string_view> rings(1000, "H,H,H,H,H,OH");
  EXPECT_EQ(RunNameTool(rings, in, args_out, err), ExitUsage);
  EXPECT_LE(args_buffer.offered, 8u);
  FailingOutput help_buffer(100);
  std::ostream help_out(&help_buffer);
  std::ostringstream help_err;
  std::vector<std::string_view> help = {"--help"};
  EXPECT_EQ(RunNameTool(help, in, help_out, help_err), ExitUsage);
  EXPECT_EQ(help_err.str(), "cyclonym-name: cannot write the output: Broken pipe\n");
}

TEST(NameTool, TheKeyAndRandomCompoundsStopAtTheFirstFailedWrite) {
  // Their lines go out in blocks: the output may fail in the first block or in a later
  // one, and either way nothing more is offered after it, even with ten million compounds
  // still to make, and the failure is reported as for any other output.
  const std::vector<std::string_view> runs[] = {{"--all"}, {"--random", "10000000", "--seed", "1"}};
  for (const std::vector<std::string_view>& args : runs) {
    for (std::size_t limit : {std::size_t{7}, std::size_t{100'000}, std::size_t{1'000'000}}) {
      SCOPED_TRACE(::testing::Message() << args[0] << ", failing after " << limit << " characters");
      std::istringstream in;
      FailingOutput buffer(limit);
      std::ostream out(&buffer);
      std::ostringstream err;
      EXPECT_EQ(RunNameTool(args, in, out, err), ExitUsage);
      EXPECT_EQ(err.str(), "cyclonym-name: cannot write the output: Broken pipe\n");
      EXPECT_EQ(buffer.offered, limit + 1) << "went on writing after the output was gone";
    }
  }
}

TEST(NameTool, AByteOrderMarkAtTheStartIsSkippedAndAnEmptyRingReportedAsEmpty) {
  ToolRun run = RunName({}, "\xEF\xBB\xBFH,H,H,H,H,OH\n\xEF\xBB\xBFH,H,H,H,H,F\n");
  EXPECT_EQ(run.status, ExitRefused);
  EXPECT_EQ(run.out, "phenol\n");
  EXPECT_EQ(run.err.find("line 2: unknown group \"\\xEF\\xBB\\xBFH\""), 0u)
      << "only at the start of the input: " << run.err;

  ToolRun empty = RunName({"", " ", "H,H,H,H,H,OH"});
  EXPECT_EQ(empty.status, ExitRefused);
  EXPECT_EQ(empty.out, "phenol\n");
  EXPECT_EQ(empty.err, "argument 1: the ring is empty\nargument 2: the ring is empty\n");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Checks that every line is "ring<TAB>name" for a ring the generator can make, named as
// cyclonym-name names it; returns the rings.
std::vector<std::string> CheckKeyLines(const std::vector<std::string>& lines) {
  std::set<std::string> generable;
  for (const RingCodes& ring : GenerableRings()) generable.insert(FormatRing(ring));
  std::vector<std::string> rings, names;
  for (const std::string& line : lines) {
    std::size_t tab = line.find('\t');
    EXPECT_NE(tab, std::string::npos) << line;
    if (tab == std::string::npos) continue;
    rings.push_back(line.substr(0, tab));
    names.push_back(line.substr(tab + 1));
    EXPECT_TRUE(generable.count(rings.back())) << "not a ring the program can make: " << line;
  }
  // The names, by naming the same rings the ordinary way.
  std::vector<std::string_view> args(rings.begin(), rings.end());
  ToolRun named = RunName(args);
  EXPECT_EQ(named.status, ExitDone);
  std::vector<std::string> expected = Lines(named.out);
  EXPECT_EQ(names, expected);
  return rings;
}

TEST(NameTool, AllPrintsTheWholeAnswerKeyOnce) {
  ToolRun run = RunName({"--all"});
  EXPECT_EQ(run.status, ExitDone);
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 149'812u);
  EXPECT_EQ(lines.front(), "COOH,COOH,H,COOH,COOH,H\t2,4,5-tricarboxybenzoic acid");
  // The rings in the key's order, as the model lists them, though named in blocks on
  // several threads.
  const std::vector<RingCodes> generable = GenerableRings();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].substr(0, lines[i].find('\t')), FormatRing(generable[i]))
        << "line " << i + 1;
  }
  // Spot checks against the naming tables, then the key's own consistency on a stride.
  EXPECT_NE(
      std::find(lines.begin(), lines.end(), "NH2,Br,H,CH3,NO2,H\t2-bromo-4-methyl-5-nitroaniline"),
      lines.end());
  std::vector<std::string> sample;
  for (std::size_t i = 0; i < lines.size(); i += 97) sample.push_back(lines[i]);
  CheckKeyLines(sample);
  std::set<std::string> distinct(lines.begin(), lines.end());
  EXPECT_EQ(distinct.size(), lines.size());
}

TEST(NameTool, RandomIsRepeatableFromASeedAndMakesOnlyGenerableRings) {
  ToolRun first = RunName({"--random", "2000", "--seed", "18446744073709551615"});
  ToolRun again = RunName({"--seed", "18446744073709551615", "--random", "2000"});
  ToolRun other = RunName({"--random", "2000", "--seed", "1"});
  EXPECT_EQ(first.status, ExitDone);
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.out, again.out);
  EXPECT_NE(first.out, other.out);
  std::vector<std::string> rings = CheckKeyLines(Lines(first.out));
  EXPECT_EQ(rings.size(), 2000u);
  // Seeded once for the run, not per compound: the compounds vary from line to line.
  EXPECT_GT(std::set<std::string>(rings.begin(), rings.end()).size(), 1500u);

  ToolRun unseeded = RunName({"--random", "5"});
  EXPECT_EQ(unseeded.status, ExitDone);
  EXPECT_EQ(Lines(unseeded.out).size(), 5u);
}

TEST(NameTool, BadGeneratingOptionsAreUsageErrors) {
  const testing::UsageErrorCase cases[] = {
      {{"--random"}, "--random needs a number"},
      {{"--random", "0"}, "--random takes a whole number from 1 to 10000000, not \"0\""},
      {{"--random", "10000001"}, "not \"10000001\""},
      {{"--random", "-5"}, "not \"-5\""},
      {{"--random", "+5"}, "not \"+5\""},
      {{"--random", "5x"}, "not \"5x\""},
      {{"--random", " 5"}, "not \" 5\""},
      {{"--random", "99999999999999999999999"}, "not \"99999999999999999999999\""},
      {{"--random", "5", "--seed", "abc"},
       "--seed takes a whole number from 0 to 18446744073709551615"},
      {{"--random", "5", "--seed", "18446744073709551616"}, "not \"18446744073709551616\""},
      {{"--random", "5", "--seed"}, "--seed needs a number"},
      {{"--seed", "5"}, "--seed goes with --random or --check --sheet"},
      {{"--all", "--random", "5"}, "--all and --random do not go together"},
      {{"--all", "H,H,H,H,H,OH"}, "--all takes no rings"},
      {{"--random", "5", "--canonical"}, "--random takes no rings and no --canonical"},
  };
  testing::ExpectNameUsageErrors(cases);
}

}  // namespace
}  // namespace cyclonym
