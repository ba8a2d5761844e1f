// cyclonym-draw --rules in-process. Catches: --locants, the structure files and a sheet's key
// numbering the ring by the drill's rules under another key, or naming it so; a sheet's
// problems drawn otherwise under a key (only the key's pages may change); any output that
// is not byte for byte the same with the drill's key as without the option; a bad key that
// still writes a file.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <string>
#include <utility>
#include <vector>

#include "formats/structure_formats.h"
#include "tests/support/rings.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/tool_run.h"
#include "tests/support/usage_errors.h"
#include "tools/draw/ring_picture.h"
#include "tools/draw/sheet_painter.h"

namespace cyclonym {
namespace {

using testing::RingOf;
using testing::RunDraw;
using testing::ToolRun;

// The same marks, whichever drawing contexts drew them.
bool SamePicture(const Picture& a, const Picture& b) {
  auto marks = [](const Picture& picture) {
    std::vector<LineMark> lines = picture.Lines();
    std::vector<TextMark> texts = picture.Texts();
    for (LineMark& line : lines) line.context = 0;
    for (TextMark& text : texts) text.context = 0;
    return std::pair(lines, texts);
  };
  return !a.empty() && marks(a) == marks(b);
}

// The rings of the Recommendations' examples, as drawn, and each in the numbering of its
// name by each key: COOH,H,CHO,H,H,CH3 is 3-methanoyl-6-methylbenzoic acid by the drill's
// rules, COOH,CH3,H,H,CHO,H 5-formyl-2-methylbenzoic acid by both IUPAC keys; OCH3 is at 1
// in 4-chloroanisole, Cl in 1-chloro-4-methoxybenzene.
struct Numbered {
  const char* drawn;
  AnswerKey key;
  const char* numbered;
  const char* name;
};
constexpr Numbered NumberedRings[] = {
    {"H,H,CH3,COOH,H,CHO", AnswerKey::Drill, "COOH,H,CHO,H,H,CH3",
     "3-methanoyl-6-methylbenzoic acid"},
    {"H,H,CH3,COOH,H,CHO", AnswerKey::Iupac, "COOH,CH3,H,H,CHO,H", "5-formyl-2-methylbenzoic acid"},
    {"H,H,CH3,COOH,H,CHO", AnswerKey::Pin, "COOH,CH3,H,H,CHO,H", "5-formyl-2-methylbenzoic acid"},
    {"H,Cl,H,H,OCH3,H", AnswerKey::Iupac, "OCH3,H,H,Cl,H,H", "4-chloroanisole"},
    {"H,Cl,H,H,OCH3,H", AnswerKey::Pin, "Cl,H,H,OCH3,H,H", "1-chloro-4-methoxybenzene"},
};

TEST(DrawRulesPicture, LocantsAndTheSheetsKeyNumberTheRingAsTheKeysNameDoes) {
  for (const Numbered& n : NumberedRings) {
    SCOPED_TRACE(n.name);
    // The numbered ring drawn as it stands, with the red numbers.
    PlaceRing(RingOf(n.numbered));
    const Picture expected = PictureOfCompound(true);
    EXPECT_TRUE(SamePicture(PictureOfRing(RingOf(n.drawn), true, n.key), expected));
    const SheetCompound compound{RingOf(n.drawn), n.name, n.key};
    EXPECT_TRUE(SamePicture(SheetPicture(compound, true), expected)) << "the key's page";
    // The problem itself is drawn as made, whatever the key.
    EXPECT_TRUE(SamePicture(SheetPicture(compound, false), PictureOfRing(RingOf(n.drawn), false)));
  }
}

class DrawRules : public testing::ScratchFolderTest {};

TEST_F(DrawRules, TheToolNumbersAndNamesByTheKey) {
  for (const Numbered& n : NumberedRings) {
    SCOPED_TRACE(n.name);
    const std::string key(AnswerKeyName(n.key));
    // --locants: the same picture as of the ring already numbered so.
    ASSERT_EQ(RunDraw({n.drawn, "--locants", "--rules", key, "-o", Path("drawn.svg")}).status,
              ExitDone);
    ASSERT_EQ(RunDraw({n.numbered, "--rules", key, "--locants", "-o", Path("numbered.svg")}).status,
              ExitDone);
    EXPECT_EQ(Contents("drawn.svg"), Contents("numbered.svg"));

    // The structure files: the ring as drawn or numbered, titled with the key's name.
    const std::string sdf_tail = std::string(">  <NAME>\n") + n.name + "\n\n>  <RING>\n";
    struct File {
      const char* file;
      bool locants;
      std::string text;
    };
    const File files[] = {
        {"ring.mol", true, WriteMolBlock(RingOf(n.numbered), n.name)},
        {"ring.sdf", true,
         WriteMolBlock(RingOf(n.numbered), n.name) + sdf_tail + n.numbered + "\n\n$$$$\n"},
        {"ring.smi", true, WriteSmiles(RingOf(n.numbered)) + "\t" + n.name + "\n"},
        {"ring.smi", false, WriteSmiles(RingOf(n.drawn)) + "\t" + n.name + "\n"},
        {"ring.sdf", false,
         WriteMolBlock(RingOf(n.drawn), n.name) + sdf_tail + n.drawn + "\n\n$$$$\n"},
    };
    for (const File& f : files) {
      SCOPED_TRACE(std::string(f.file) + (f.locants ? " --locants" : ""));
      std::vector<std::string> args = {"--rules", key, n.drawn, "-o", Path(f.file)};
      if (f.locants) args.push_back("--locants");
      const ToolRun run = RunDraw(args);
      EXPECT_EQ(run.status, ExitDone);
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(Contents(f.file).toStdString(), f.text);
    }
  }
  // Under an IUPAC key --locants draws another numbering than the drill's.
  ASSERT_EQ(RunDraw({"H,H,CH3,COOH,H,CHO", "--locants", "-o", Path("drill.svg")}).status, ExitDone);
  ASSERT_EQ(
      RunDraw({"H,H,CH3,COOH,H,CHO", "--locants", "--rules", "pin", "-o", Path("pin.svg")}).status,
      ExitDone);
  EXPECT_NE(Contents("drill.svg"), Contents("pin.svg"));
}

// A PDF without its creation date, the one thing that depends on the moment.
QByteArray WithoutDate(QByteArray pdf) {
  return QString::fromLatin1(pdf)
      .remove(QRegularExpression("/CreationDate \\(D:[0-9]+Z\\)"))
      .toLatin1();
}

TEST_F(DrawRules, TheDrillsKeyIsTheDefaultByteForByte) {
  const std::vector<std::vector<std::string>> runs = {
      {"H,H,CH3,COOH,H,CHO", "--locants", "-o", "out.png"},
      {"H,H,CH3,COOH,H,CHO", "--locants", "-o", "out.svg"},
      {"H,H,CH3,COOH,H,CHO", "--locants", "-o", "out.sdf"},
      {"H,H,CH3,COOH,H,CHO", "-o", "out.smi"},
      {"--sheet", "14", "--seed", "5", "-o", "out.pdf"},
      {"--sheet", "14", "--seed", "5", "--key-only", "-o", "out.png"},
      {"--sheet", "3", "--seed", "5", "--with", "CHO", "-o", "out.xml"},
  };
  for (const std::vector<std::string>& run : runs) {
    SCOPED_TRACE(run.back());
    std::vector<std::string> plain = run, drill = run;
    plain.back() = Path(("plain-" + run.back()).c_str());
    drill.back() = Path(("drill-" + run.back()).c_str());
    drill.insert(drill.begin(), {"--rules", "drill"});
    ASSERT_EQ(RunDraw(plain).status, ExitDone);
    const ToolRun chosen = RunDraw(drill);
    ASSERT_EQ(chosen.status, ExitDone) << chosen.err;
    EXPECT_EQ(chosen.err, "");
    const QByteArray a = Contents(("plain-" + run.back()).c_str());
    const QByteArray b = Contents(("drill-" + run.back()).c_str());
    EXPECT_FALSE(a.isEmpty());
    EXPECT_TRUE(WithoutDate(a) == WithoutDate(b)) << "the drill's key changed the file";
  }
}

TEST_F(DrawRules, BadKeysAreRefusedAndWriteNothing) {
  const testing::DrawUsageErrorCase cases[] = {
      {{"H,H,H,H,H,F", "-o", Path("ring.png"), "--rules"},
       "--rules needs an answer key: drill, iupac or pin"},
      {{"H,H,H,H,H,F", "--rules", "Pin", "-o", Path("ring.mol")},
       "--rules is drill, iupac or pin, not \"Pin\""},
      {{"--sheet", "3", "--rules", "iupac2013", "-o", Path("sheet.pdf")}, "not \"iupac2013\""},
      {{"--sheet", "3", "--rules", "", "-o", Path("quiz.xml")}, "not \"\""},
  };
  testing::ExpectDrawUsageErrors(cases);
  EXPECT_TRUE(Files().isEmpty()) << Files().join(", ").toStdString();
  EXPECT_NE(RunDraw({"--help"}).out.find("  --rules KEY  "), std::string::npos);
}

}  // namespace
}  // namespace cyclonym
