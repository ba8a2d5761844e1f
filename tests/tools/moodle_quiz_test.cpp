// cyclonym-draw --sheet N -o FILE.xml in-process: the Moodle question file, read back as
// an XML reader reads it, and the filters of a sheet. Catches: a file that is not
// well-formed (a title that breaks out of its element or its category path); questions
// that are not the sheet's compounds, or not cyclonym-name's for the same seed, filters and
// answer key; a right name the key takes missing or not worth full marks, the key's name
// not first, a name judged without its case; a miss without the program's sentence or worth
// marks; the answer given away in the question; pictures that are not
// the tool's own PNG of the ring, as drawn and in the numbering of the name; a category
// whose command would not make the questions again; options that a quiz cannot honour
// taken silently; impossible filters that still write a file.
#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/ring_description.h"
#include "model/ring_notation.h"
#include "naming/accepted_names.h"
#include "naming/answer_key.h"
#include "naming/common_misses.h"
#include "naming/judgement.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/tool_run.h"
#include "text/text.h"
#include "tools/common/compound_filter.h"

namespace cyclonym {
namespace {

using testing::RunDraw;
using testing::RunName;
using testing::ToolRun;

struct QuizFile {
  std::string name, path, encoding;
  QByteArray base64;
};

struct QuizText {
  std::string format, text;
  std::vector<QuizFile> files;
};

struct QuizAnswer {
  std::string fraction, text, feedback;
};

struct QuizQuestion {
  std::string type, name, category, usecase, defaultgrade;
  QuizText question, feedback;
  std::vector<QuizAnswer> answers;
};

// The questions of a Moodle XML file, as the import reads them; error is set when the XML
// is not well-formed or not a quiz.
std::vector<QuizQuestion> ReadQuiz(const QByteArray& xml, std::string& error) {
  std::vector<QuizQuestion> questions;
  QXmlStreamReader reader(xml);
  std::vector<std::string> path;
  auto within = [&path](std::initializer_list<const char*> tail) {
    if (path.size() < tail.size()) return false;
    auto it = path.end() - static_cast<std::ptrdiff_t>(tail.size());
    for (const char* name : tail) {
      if (*it++ != name) return false;
    }
    return true;
  };
  auto text_of = [&]() -> QuizText* {
    if (questions.empty()) return nullptr;
    if (within({"questiontext"}) || within({"questiontext", "text"}) ||
        within({"questiontext", "file"})) {
      return &questions.back().question;
    }
    if (within({"generalfeedback"}) || within({"generalfeedback", "text"}) ||
        within({"generalfeedback", "file"})) {
      return &questions.back().feedback;
    }
    return nullptr;
  };
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      path.push_back(reader.name().toString().toStdString());
      const auto attribute = [&reader](const char* name) {
        return reader.attributes().value(name).toString().toStdString();
      };
      if (path.size() == 1 && path[0] != "quiz") error = "the root is <" + path[0] + ">";
      if (within({"quiz", "question"})) {
        questions.emplace_back();
        questions.back().type = attribute("type");
      }
      if (within({"question", "answer"})) {
        questions.back().answers.emplace_back();
        questions.back().answers.back().fraction = attribute("fraction");
      }
      if (within({"questiontext"}) || within({"generalfeedback"})) {
        text_of()->format = attribute("format");
      }
      if (within({"file"}) && text_of() != nullptr) {
        QuizFile& file = text_of()->files.emplace_back();
        file.name = attribute("name");
        file.path = attribute("path");
        file.encoding = attribute("encoding");
      }
    } else if (reader.isEndElement()) {
      path.pop_back();
    } else if (reader.isCharacters() && !questions.empty()) {
      const std::string text = reader.text().toString().toStdString();
      QuizQuestion& q = questions.back();
      if (within({"question", "name", "text"})) q.name += text;
      if (within({"category", "text"})) q.category += text;
      if (within({"question", "usecase"})) q.usecase += text;
      if (within({"question", "defaultgrade"})) q.defaultgrade += text;
      if (within({"answer", "text"})) q.answers.back().text += text;
      if (within({"answer", "feedback", "text"})) q.answers.back().feedback += text;
      if (within({"text"}) && text_of() != nullptr) text_of()->text += text;
      if (within({"file"}) && text_of() != nullptr) text_of()->files.back().base64 += text.c_str();
    }
  }
  if (reader.hasError()) error = reader.errorString().toStdString();
  return questions;
}

class MoodleQuiz : public testing::ScratchFolderTest {
 protected:
  // The picture that cyclonym-draw RING -o FILE.png makes, with or without --locants, with
  // the options of an answer key.
  QImage RingPng(const std::string& ring, bool locants, const std::vector<std::string>& rules,
                 const std::string& scale = "1") {
    std::vector<std::string> args = {ring, "-o", Path("ring.png")};
    if (locants) args.push_back("--locants");
    if (scale != "1") args.insert(args.end(), {"--scale", scale});
    args.insert(args.end(), rules.begin(), rules.end());
    const ToolRun run = RunDraw(args);
    EXPECT_EQ(run.status, ExitDone) << run.err;
    return QImage(QString::fromStdString(Path("ring.png")), "PNG")
        .convertToFormat(QImage::Format_RGB32);
  }

  // The one picture of a text: referred to from its HTML and held in its <file>.
  QImage PictureOf(const QuizText& text) {
    EXPECT_EQ(text.format, "html");
    EXPECT_EQ(text.files.size(), 1u);
    if (text.files.size() != 1) return {};
    const QuizFile& file = text.files[0];
    EXPECT_EQ(file.encoding, "base64");
    EXPECT_EQ(file.path, "/");
    EXPECT_NE(text.text.find("<img src=\"@@PLUGINFILE@@/" + file.name + "\""), std::string::npos)
        << text.text;
    const QImage image = QImage::fromData(QByteArray::fromBase64(file.base64), "PNG");
    EXPECT_FALSE(image.isNull()) << file.name << " does not decode as a PNG";
    return image.convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(MoodleQuiz, OneShortAnswerQuestionForEachCompoundOfTheSheet) {
  struct Case {
    std::vector<std::string> filters;
    std::vector<std::string> rules;  // the answer key's option
    int count;
    std::string command;  // the category's, that makes the questions again
    std::string answers;  // the category's words on the key, when it is not the drill's
  };
  const Case cases[] = {
      {{}, {}, 6, "cyclonym-draw --sheet 6 --seed 3 -o FILE.xml", ""},
      {{"--groups", "2-3", "--with", "NO2", "--without", "Br,Cl"},
       {},
       4,
       "cyclonym-draw --sheet 4 --seed 3 --groups 2-3 --with NO2 --without Br,Cl -o FILE.xml",
       ""},
      {{"--with", "CH3"},
       {"--rules", "pin"},
       5,
       "cyclonym-draw --sheet 5 --seed 3 --with CH3 --rules pin -o FILE.xml",
       ", with preferred IUPAC names (2013) as the answers"},
      {{},
       {"--rules", "iupac"},
       6,
       "cyclonym-draw --sheet 6 --seed 3 --rules iupac -o FILE.xml",
       ", with IUPAC names (2013) as the answers"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--sheet", std::to_string(c.count), "--seed", "3"};
    args.insert(args.end(), c.filters.begin(), c.filters.end());
    args.insert(args.end(), c.rules.begin(), c.rules.end());
    SCOPED_TRACE(c.command);
    std::vector<std::string> draw_args = args;
    draw_args.insert(draw_args.end(), {"-o", Path("quiz.xml")});
    const ToolRun run = RunDraw(draw_args);
    ASSERT_EQ(run.status, ExitDone) << run.err;
    EXPECT_EQ(run.err, "");

    std::string error;
    const std::vector<QuizQuestion> quiz = ReadQuiz(Contents("quiz.xml"), error);
    ASSERT_EQ(error, "") << "not well-formed";
    ASSERT_EQ(quiz.size(), std::size_t(c.count) + 1);
    EXPECT_EQ(quiz[0].type, "category");
    EXPECT_EQ(quiz[0].category, "$course$/Name these compounds (seed 3)");
    EXPECT_TRUE(
        Contents("quiz.xml")
            .contains(QByteArray::fromStdString(
                std::to_string(c.count) + " compounds made as the Cyclonym drill makes them" +
                c.answers + "; " + c.command + " makes them again.")))
        << "the category's command";

    // The compounds that cyclonym-name --check grades with the same seed, filters and key,
    // in its order.
    const std::vector<std::string> key =
        testing::GradedSheet(std::vector<std::string_view>(args.begin(), args.end()));
    ASSERT_EQ(key.size(), std::size_t(c.count));
    std::size_t misses = 0, others = 0;
    for (int i = 0; i < c.count; ++i) {
      const QuizQuestion& q = quiz[std::size_t(i) + 1];
      const std::string ring = key[std::size_t(i)].substr(0, key[std::size_t(i)].find('\t'));
      const std::string name = key[std::size_t(i)].substr(ring.size() + 1);
      SCOPED_TRACE(name);
      EXPECT_EQ(q.type, "shortanswer");
      EXPECT_EQ(q.name, "Seed 3, compound " + std::to_string(i + 1));
      EXPECT_EQ(q.usecase, "1") << "the case of the name counts";
      EXPECT_EQ(q.defaultgrade, "1");
      // Every name the key takes at full marks, its printed name first, with no feedback
      // for it and the judgement's sentence for the others; then the commonest misses at
      // none, each with the sentence the program's feedback window gives for it.
      RingCodes drawn{};
      std::string not_read;
      ASSERT_TRUE(ParseRing(ring, drawn, not_read));
      const AnswerKey answer_key =
          c.rules.empty() ? AnswerKey::Drill : *AnswerKeyNamed(c.rules.back());
      std::vector<QuizAnswer> want;
      for (const AcceptedName& accepted : AcceptedNames(drawn, answer_key)) {
        const std::string text(accepted.name.view());
        want.push_back({"100", text,
                        text == name
                            ? std::string()
                            : "<p>" +
                                  EscapeForXml(Sentence(JudgeAnswer(drawn, text, answer_key).reason,
                                                        answer_key, SentencePlace::Quiz)) +
                                  "</p>"});
      }
      for (const CommonMiss& miss : CommonMisses(drawn, answer_key)) {
        want.push_back(
            {"0", miss.text,
             "<p>" +
                 EscapeForXml(Sentence(miss.judgement.reason, answer_key, SentencePlace::Quiz)) +
                 "</p>"});
      }
      ASSERT_FALSE(q.answers.empty());
      EXPECT_EQ(q.answers[0].fraction, "100");
      EXPECT_EQ(q.answers[0].text, name);
      ASSERT_EQ(q.answers.size(), want.size());
      for (std::size_t a = 0; a < want.size(); ++a) {
        EXPECT_EQ(q.answers[a].fraction, want[a].fraction) << want[a].text;
        EXPECT_EQ(q.answers[a].text, want[a].text);
        EXPECT_EQ(q.answers[a].feedback, want[a].feedback) << want[a].text;
        // A quiz outside the program has neither its help nor its Redraw button.
        EXPECT_EQ(q.answers[a].feedback.find("See Help"), std::string::npos)
            << q.answers[a].feedback;
        EXPECT_EQ(q.answers[a].feedback.find("Redraw"), std::string::npos) << q.answers[a].feedback;
        if (want[a].fraction == "0") ++misses;
        if (want[a].fraction == "100" && a > 0) ++others;
      }
      EXPECT_NE(q.question.text.find("Name this compound."), std::string::npos);
      EXPECT_EQ(q.question.text.find(name), std::string::npos) << "the question gives the answer";
      EXPECT_NE(q.feedback.text.find(name), std::string::npos);
      EXPECT_EQ(PictureOf(q.question), RingPng(ring, false, {})) << "the structure as drawn";
      EXPECT_EQ(PictureOf(q.feedback), RingPng(ring, true, c.rules)) << "the numbering of the name";
      // The structure in words for a screen reader, as the program's window says it.
      RingCodes codes{};
      std::string why;
      ASSERT_TRUE(ParseRing(ring, codes, why));
      EXPECT_NE(q.question.text.find(" alt=\"" + EscapeForXml(DescribeRing(codes)) + "\""),
                std::string::npos)
          << q.question.text;
      EXPECT_NE(q.feedback.text.find(" alt=\"in the numbering of the name, 1 at the upper right"),
                std::string::npos);
    }
    EXPECT_GT(misses, 0u) << "no question with a miss: the misses were not written";
    if (c.rules == std::vector<std::string>{"--rules", "iupac"}) {
      EXPECT_GT(others, 0u) << "no question with another name the IUPAC key takes";
    }
  }
}

TEST_F(MoodleQuiz, ScaleDrawsThePicturesLarger) {
  // Pictures of the default scale are cyclonym-draw's PNG of the ring; --scale K makes them
  // K times as large, as it does for a ring, pixel for pixel the ring's PNG at --scale K
  // (the questions are made on several threads, and text that Qt paints off its own
  // thread differs by a pixel here and there), and the HTML shows them at that size.
  std::vector<QImage> pictures;
  for (const char* scale : {"1", "3"}) {
    SCOPED_TRACE(std::string("--scale ") + scale);
    std::vector<std::string> args = {"--sheet", "12", "--seed", "4"};
    const std::vector<std::string> key =
        testing::GradedSheet(std::vector<std::string_view>(args.begin(), args.end()));
    if (std::string(scale) != "1") args.insert(args.end(), {"--scale", scale});
    args.insert(args.end(), {"-o", Path("quiz.xml")});
    const ToolRun run = RunDraw(args);
    ASSERT_EQ(run.status, ExitDone) << run.err;
    std::string error;
    const std::vector<QuizQuestion> quiz = ReadQuiz(Contents("quiz.xml"), error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(quiz.size(), 13u);
    ASSERT_EQ(key.size(), 12u);
    const QImage picture = PictureOf(quiz[1].question);
    EXPECT_NE(quiz[1].question.text.find("width=\"" + std::to_string(picture.width()) +
                                         "\" height=\"" + std::to_string(picture.height()) + "\""),
              std::string::npos)
        << quiz[1].question.text;
    pictures.push_back(picture);
    for (std::size_t i = 0; i < key.size(); ++i) {
      const std::string ring = key[i].substr(0, key[i].find('\t'));
      SCOPED_TRACE(ring);
      EXPECT_EQ(PictureOf(quiz[i + 1].question), RingPng(ring, false, {}, scale));
      EXPECT_EQ(PictureOf(quiz[i + 1].feedback), RingPng(ring, true, {}, scale));
    }
  }
  EXPECT_EQ(pictures[1].size(), pictures[0].size() * 3);
  const ToolRun pdf = RunDraw({"--sheet", "2", "--scale", "2", "-o", Path("sheet.pdf")});
  EXPECT_EQ(pdf.status, ExitUsage);
  EXPECT_NE(pdf.err.find("--scale draws the pictures of a ring or of a Moodle quiz (.xml) larger"),
            std::string::npos)
      << pdf.err;
}

TEST_F(MoodleQuiz, TheTitleNamesTheCategoryAndCannotBreakTheFile) {
  const std::string title = "Tom & Jerry's <quiz> ]]> a/b";
  const ToolRun run = RunDraw({"--sheet", "1", "--title", title, "-o", Path("quiz.XML")});
  ASSERT_EQ(run.status, ExitDone) << run.err;
  std::string error;
  const std::vector<QuizQuestion> quiz = ReadQuiz(Contents("quiz.XML"), error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(quiz.size(), 2u);
  // A "/" of a name is "//" in a category path, where "/" separates the categories.
  EXPECT_EQ(quiz[0].category.rfind("$course$/Tom & Jerry's <quiz> ]]> a//b (seed ", 0), 0u)
      << quiz[0].category;
  EXPECT_EQ(Files(), QStringList{"quiz.XML"});
}

// Characters that XML 1.0 does not allow (U+FFFE, U+FFFF) would make a file that no XML
// reader, Moodle's included, takes; the other noncharacters are refused alike. A title
// longer than Moodle's category names would be cut or refused by the import. Each is
// refused before anything is written; the longest title that fits, counted in characters,
// not bytes, makes a file that reads back.
TEST_F(MoodleQuiz, TitlesThatNoXmlReaderOrMoodleTakesAreRefused) {
  const std::string xml = Path("quiz.xml");
  struct Case {
    std::string title;
    std::string says;
  };
  const std::string noncharacter =
      "--title takes printable UTF-8 text, without tabs, newlines, other control characters "
      "or noncharacters";
  const Case refused[] = {
      {"Quiz \xEF\xBF\xBE", noncharacter},  // U+FFFE
      {"\xEF\xBF\xBF", noncharacter},       // U+FFFF
      {"a\xEF\xB7\x90z", noncharacter},     // U+FDD0
      {"\xEF\xB7\xAF", noncharacter},       // U+FDEF
      {"\xF0\x9F\xBF\xBE", noncharacter},   // U+1FFFE
      {"\xF4\x8F\xBF\xBF", noncharacter},   // U+10FFFF
      {std::string(228, 'Q'),
       "--title for a Moodle quiz (.xml) takes at most 227 characters (Moodle keeps 255 of a "
       "category's name, which adds the seed), not 228"},
      {std::string(100 * 1024, 'Q'), "not 102400"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.title.substr(0, 20));
    const ToolRun run =
        RunDraw({"--sheet", "1", "--seed", "18446744073709551615", "--title", c.title, "-o", xml});
    EXPECT_EQ(run.status, ExitUsage);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_TRUE(Files().isEmpty());
  }
  // The same noncharacter on a sheet's pages; a long title there is cut to the page.
  EXPECT_EQ(RunDraw({"--sheet", "1", "--title", "\xEF\xBF\xBE", "-o", Path("s.pdf")}).status,
            ExitUsage);

  // The longest title, in two-byte characters, under the longest seed: a category name of
  // exactly 255 characters, in a file that reads back.
  std::string longest;
  for (int i = 0; i < 227; ++i) longest += "\xC3\xA9";  // é
  for (const std::string& title : {longest, std::string("\xEF\xBF\xBD\xEE\x80\x80")}) {
    const ToolRun run =
        RunDraw({"--sheet", "1", "--seed", "18446744073709551615", "--title", title, "-o", xml});
    ASSERT_EQ(run.status, ExitDone) << run.err;
    std::string error;
    const std::vector<QuizQuestion> quiz = ReadQuiz(Contents("quiz.xml"), error);
    ASSERT_EQ(error, "");
    ASSERT_FALSE(quiz.empty());
    const QString category = QString::fromStdString(quiz[0].category);
    const QString name = category.mid(QStringLiteral("$course$/").size());
    EXPECT_EQ(name, QString::fromStdString(title + " (seed 18446744073709551615)"));
    EXPECT_LE(name.toUcs4().size(), 255);
  }
  EXPECT_EQ(QString::fromStdString(longest + " (seed 18446744073709551615)").toUcs4().size(), 255);
}

TEST_F(MoodleQuiz, OptionsForPagesAndRingsAreRefused) {
  const std::string xml = Path("quiz.xml");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--sheet", "5", "--paper", "letter", "-o", xml},
       "--paper is for a sheet's pages and does not go with a Moodle quiz (.xml)"},
      {{"--sheet", "5", "--no-key", "-o", xml}, "--no-key is for a sheet's pages"},
      {{"--sheet", "5", "--key-only", "-o", xml}, "--key-only is for a sheet's pages"},
      {{"H,H,H,H,H,F", "-o", xml}, "end the file name in .png, .svg, .pdf, .mol, .sdf or .smi"},
      {{"H,H,H,H,H,F", "--with", "F", "-o", Path("ring.png")}, "--with goes with --sheet"},
      {{"H,H,H,H,H,F", "--verbose", "-o", Path("ring.png")}, "--verbose goes with --sheet"},
      {{"--sheet", "5", "--groups", "4-3", "-o", xml}, "--groups takes MIN-MAX or N"},
      {{"--sheet", "5", "--without", "H", "-o", xml}, "--without: H is no group; groups are"},
      {{"--sheet", "5", "-o", xml, "--with"}, "--with needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const ToolRun run = RunDraw(c.args);
    EXPECT_EQ(run.status, ExitUsage);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  EXPECT_TRUE(Files().isEmpty()) << Files().join(", ").toStdString();
}

TEST_F(MoodleQuiz, ImpossibleFiltersWriteNothingAndVerboseGivesTheChance) {
  for (const char* target : {"quiz.xml", "sheet.pdf", "page.png"}) {
    const ToolRun run =
        RunDraw({"--sheet", "60", "--with", "NO2", "--without", "NO2", "-o", Path(target)});
    EXPECT_EQ(run.status, ExitUsage);
    EXPECT_EQ(run.err,
              "cyclonym-draw: no compound the drill makes passes these filters: --with and "
              "--without both name NO2\n");
  }
  EXPECT_TRUE(Files().isEmpty()) << Files().join(", ").toStdString();

  CompoundFilter filter;
  std::string error;
  ASSERT_TRUE(ReadFilterOption("--groups", "1", filter, error));
  const ToolRun run =
      RunDraw({"--sheet", "2", "--seed", "8", "--groups", "1", "--verbose", "-o", Path("q.xml")});
  ASSERT_EQ(run.status, ExitDone) << run.err;
  EXPECT_EQ(run.err, "cyclonym-draw: seed 8\ncyclonym-draw: " + PassingChanceText(filter) + "\n");
}

}  // namespace
}  // namespace cyclonym
