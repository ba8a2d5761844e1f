// cyclonym-draw -o FILE.mol, .sdf or .smi, in-process: each ending gives the core writer's
// text of the ring as drawn, or with --locants in the numbering of its name, titled with
// its name; mistakes that only a picture could take are refused and write nothing.
// RDKit reads these files in tests/tools/structure_formats_test.py.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/structure_formats.h"
#include "tests/support/rings.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/tool_run.h"

namespace cyclonym {
namespace {

using testing::RingOf;
using testing::RunDraw;
using testing::ToolRun;

class DrawStructure : public testing::ScratchFolderTest {};

TEST_F(DrawStructure, EachEndingGivesItsFormatOfTheRingAsDrawnOrNumbered) {
  const std::string drawn = "H,H,CH3,COOH,H,CHO";
  const std::string numbered = "COOH,H,CHO,H,H,CH3";  // the numbering of the name
  const std::string name = "3-methanoyl-6-methylbenzoic acid";
  auto sdf = [&name](const std::string& ring) {
    return WriteMolBlock(RingOf(ring), name) + ">  <NAME>\n" + name + "\n\n>  <RING>\n" + ring +
           "\n\n$$$$\n";
  };
  struct Case {
    const char* file;
    bool locants;
    std::string text;
  };
  const Case cases[] = {
      {"ring.mol", false, WriteMolBlock(RingOf(drawn), name)},
      {"ring.MOL", true, WriteMolBlock(RingOf(numbered), name)},
      {"ring.sdf", false, sdf(drawn)},
      {"ring.Sdf", true, sdf(numbered)},
      {"ring.smi", false, WriteSmiles(RingOf(drawn)) + "\t" + name + "\n"},
      {"ring.SMI", true, WriteSmiles(RingOf(numbered)) + "\t" + name + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<std::string> args = {drawn, "-o", Path(c.file)};
    if (c.locants) args.push_back("--locants");
    const ToolRun run = RunDraw(args);
    EXPECT_EQ(run.status, ExitDone);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Contents(c.file).toStdString(), c.text);
  }
  EXPECT_EQ(Files().size(), 6) << "no temporary file is left";
}

TEST_F(DrawStructure, AnExistingFileIsReplacedWhole) {
  const std::string path = Path("ring.mol");
  ASSERT_EQ(RunDraw({"NO2,NO2,NO2,NO2,NO2,NO2", "-o", path}).status, ExitDone);
  ASSERT_EQ(RunDraw({"H,H,H,H,H,F", "-o", path}).status, ExitDone);
  EXPECT_EQ(Contents("ring.mol").toStdString(),
            WriteMolBlock(RingOf("H,H,H,H,H,F"), "fluorobenzene"));
  EXPECT_EQ(Files().size(), 1);
}

TEST_F(DrawStructure, PictureOnlyOptionsAndSheetsAreRefusedAndWriteNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"H,H,H,H,H,F", "--scale", "2", "-o", Path("ring.mol")},
       "--scale draws a picture larger and does not go with"},
      {{"H,H,H,H,H,F", "-o", Path("ring.smi"), "--scale", "8"}, "does not go with"},
      {{"--sheet", "3", "-o", Path("sheet.sdf")},
       "cannot tell the sheet's format from \"" + Path("sheet.sdf") +
           "\"; end the file name in .pdf, .png or .xml"},
      {{"--sheet", "3", "-o", Path("sheet.smi")}, "end the file name in .pdf, .png or .xml"},
      {{"H,H,H,H,H,F", "-o", Path("ring.mol2")}, "end the file name in .png, .svg, .pdf, .mol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const ToolRun run = RunDraw(c.args);
    EXPECT_EQ(run.status, ExitUsage);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  // A ring that cannot be read, as for a picture.
  const ToolRun bad = RunDraw({"H,H,H", "-o", Path("ring.sdf")});
  EXPECT_EQ(bad.status, ExitRefused);
  EXPECT_EQ(bad.err, "argument 1: 3 groups, a ring has 6\n");
  EXPECT_TRUE(Files().isEmpty());
}

}  // namespace
}  // namespace cyclonym
