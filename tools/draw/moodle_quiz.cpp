#include "tools/draw/moodle_quiz.h"

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstddef>

#include "export/picture_image.h"
#include "export/png_writer.h"
#include "model/ring_description.h"
#include "naming/accepted_names.h"
#include "naming/answer_key.h"
#include "naming/common_misses.h"
#include "naming/judgement.h"
#include "naming/naming.h"
#include "text/text.h"
#include "tools/common/blocks_in_order.h"
#include "tools/draw/ring_picture.h"
#include "tools/draw/sheet_painter.h"

namespace cyclonym {
namespace {

// A category's name as one step of a category path, where "/" separates the steps: a "/"
// of the name is written "//", and a blank keeps one at either end from joining a
// separator.
std::string CategoryStep(std::string_view name) {
  std::string step;
  for (char c : name) step += (c == '/') ? std::string("//") : std::string(1, c);
  if (!step.empty() && step.front() == '/') step.insert(0, " ");
  if (!step.empty() && step.back() == '/') step += ' ';
  return step;
}

std::string Base64(const std::string& bytes) {
  const QByteArray data = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64();
  return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

// An HTML text with one picture, and the <file> element that holds the picture.
void AppendTextWithPicture(std::string& xml, std::string_view element, std::string_view html,
                           std::string_view file, std::string_view alt, const std::string& png,
                           int width, int height) {
  xml += "    <" + std::string(element) + " format=\"html\">\n";
  xml += "      <text><![CDATA[" + std::string(html) + "<p><img src=\"@@PLUGINFILE@@/" +
         std::string(file) + "\" alt=\"" + EscapeForXml(alt) + "\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"></p>]]></text>\n";
  xml += "      <file name=\"" + std::string(file) + "\" path=\"/\" encoding=\"base64\">" +
         Base64(png) + "</file>\n";
  xml += "    </" + std::string(element) + ">\n";
}

// The memory that the questions in the making may take, at most: for each pixel, 4 bytes painted,
// and as much again on the thread that encodes it (its rows as a PNG has them and the rows packed,
// 3 bytes each for the pictures of more than 256 colours).
constexpr std::size_t WorkingBytes = std::size_t{64} << 20;
constexpr std::size_t BytesPerPixel = 10;

// A painted picture as cyclonym-draw's PNG file of it.
bool EncodePicture(const QImage& image, std::string& png, std::string& why) {
  const QByteArray bytes = EncodePng(image);
  if (bytes.isEmpty()) {
    why = "the PNG could not be encoded";
    return false;
  }
  png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

// Paints a picture as cyclonym-draw RING -o FILE.png does at scale.
bool PaintPicture(const Picture& picture, int scale, QImage& image, std::string& why) {
  const QRect box = FramedBox(picture);
  image = PictureImage(picture, box, scale);
  if (image.isNull()) {
    why = ImageTooLarge(box.size() * scale);
    return false;
  }
  return true;
}

// What every question's text takes from the request.
struct QuizWording {
  explicit QuizWording(const SheetRequest& request)
      : seed(std::to_string(request.seed)), own_names(!request.names_file.empty()) {}
  std::string seed;
  bool own_names;  // a teacher's names have no seed: the questions are named without one
};

// The file's start: the declaration, and the category question with its description.
std::string QuizHead(const SheetRequest& request, const QuizWording& wording,
                     std::size_t questions) {
  const std::string command = SheetCommand(request);
  std::string answers;  // the key, where it is not the drill's own
  if (request.answer_key != AnswerKey::Drill) {
    answers = ", with " + std::string(AnswerKeyTitle(request.answer_key)) + " as the answers";
  }
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  const std::string made =
      wording.own_names ? " compounds of a teacher's names" + answers + "; "
                        : " compounds made as the Cyclonym drill makes them" + answers + "; ";
  xml += "  <question type=\"category\">\n    <category>\n      <text>$course$/" +
         EscapeForXml(
             CategoryStep(request.title + (wording.own_names ? std::string(" (own names)")
                                                             : " (seed " + wording.seed + ")"))) +
         "</text>\n    </category>\n";
  xml +=
      "    <info format=\"plain_text\">\n      <text>" +
      EscapeForXml(std::to_string(questions) + made + command + " -o FILE.xml makes them again.") +
      "</text>\n    </info>\n  </question>\n";
  return xml;
}

constexpr std::string_view QuizTail = "</quiz>\n";

// Appends the short-answer question of index i (from 0) to xml.
void AppendQuestion(const QuizWording& wording, std::size_t i, const MoodleQuestion& q,
                    std::string& xml) {
  const std::string number = std::to_string(i + 1);
  const std::string name = EscapeForXml(q.name);
  xml += "  <question type=\"shortanswer\">\n";
  xml +=
      "    <name>\n      <text>" +
      (wording.own_names ? "Compound " + number : "Seed " + wording.seed + ", compound " + number) +
      "</text>\n    </name>\n";
  AppendTextWithPicture(xml, "questiontext", "<p>Name this compound.</p>",
                        "compound-" + number + ".png", q.alt, q.picture, q.width, q.height);
  AppendTextWithPicture(xml, "generalfeedback",
                        "<p>The name: " + name + ". The ring in the numbering of the name:</p>",
                        "compound-" + number + "-numbered.png", q.numbered_alt, q.numbered,
                        q.numbered_width, q.numbered_height);
  xml +=
      "    <defaultgrade>1</defaultgrade>\n"
      "    <penalty>0.3333333</penalty>\n"
      "    <hidden>0</hidden>\n"
      "    <usecase>1</usecase>\n";
  const std::vector<MoodleAnswer> only = {{q.name, 100, {}}};
  for (const MoodleAnswer& answer : q.answers.empty() ? only : q.answers) {
    // The feedback is HTML: the sentence, escaped, as one paragraph.
    const std::string feedback =
        answer.feedback.empty() ? std::string() : "<p>" + EscapeForXml(answer.feedback) + "</p>";
    xml += "    <answer fraction=\"" + std::to_string(answer.fraction) +
           "\" format=\"moodle_auto_format\">\n      <text>" + EscapeForXml(answer.text) +
           "</text>\n      <feedback format=\"html\">\n        <text>" + EscapeForXml(feedback) +
           "</text>\n      </feedback>\n    </answer>\n";
  }
  xml += "  </question>\n";
}

}  // namespace

bool PaintMoodlePictures(const SheetCompound& compound, int scale, MoodlePictures& pictures,
                         std::string& why) {
  return PaintPicture(SheetPicture(compound, false), scale, pictures.picture, why) &&
         PaintPicture(SheetPicture(compound, true), scale, pictures.numbered, why);
}

bool MakeMoodleQuestion(const SheetCompound& compound, const MoodlePictures& pictures,
                        MoodleQuestion& question, std::string& why) {
  question.name = compound.name;
  question.answers.clear();
  // A teacher's name (--names) is the only answer; the key's name comes with the others it
  // accepts and with the commonest misses.
  if (!compound.numbered && NameRing(compound.ring, compound.answer_key).name == compound.name) {
    for (const AcceptedName& accepted : AcceptedNames(compound.ring, compound.answer_key)) {
      const std::string text(accepted.name.view());
      std::string feedback;
      if (text != compound.name) {
        feedback = Sentence(JudgeAnswer(compound.ring, text, compound.answer_key).reason,
                            compound.answer_key, SentencePlace::Quiz);
      }
      question.answers.push_back({text, 100, feedback});
    }
    // The program's sentences as a quiz outside it words them: no help to point to, and the
    // numbered structure of the feedback in the place of Redraw.
    for (const CommonMiss& miss : CommonMisses(compound.ring, compound.answer_key)) {
      question.answers.push_back(
          {miss.text, 0,
           Sentence(miss.judgement.reason, compound.answer_key, SentencePlace::Quiz)});
    }
  }
  question.alt = DescribeRing(compound.ring);
  // The numbered picture draws locant p where the ring shows display position p.
  // A teacher's name (cyclonym-draw --names) is numbered as written; the others as the key's
  // name numbers them.
  const RingCodes by_locant =
      compound.numbered ? compound.ring : NameRing(compound.ring, compound.answer_key).numbering;
  question.numbered_alt = "in the numbering of the name, 1 at the upper right and on clockwise: " +
                          DescribeRing(by_locant);
  question.width = pictures.picture.width();
  question.height = pictures.picture.height();
  question.numbered_width = pictures.numbered.width();
  question.numbered_height = pictures.numbered.height();
  return EncodePicture(pictures.picture, question.picture, why) &&
         EncodePicture(pictures.numbered, question.numbered, why);
}

bool WriteMoodleQuiz(const SheetRequest& request, const std::vector<SheetCompound>& compounds,
                     QIODevice& device, std::string& why, int scale) {
  // The pictures are painted here, in order: Qt's text painted on other threads differs
  // from run to run, by a pixel here and there. All else of a question (its answers and
  // their sentences, the encoding of its pictures and its text) is made on the machine's
  // cores, a few questions ahead of the one joined to the file.
  const QuizWording wording(request);
  std::string xml = QuizHead(request, wording, compounds.size());
  std::vector<MoodlePictures> painted(compounds.size());  // until their question is made
  std::vector<std::string> failures(compounds.size());    // why a question failed, or empty
  const PrepareBlock paint = [&](std::size_t i) {
    if (!PaintMoodlePictures(compounds[i], scale, painted[i], failures[i])) {
      painted[i] = {};
      if (failures[i].empty()) failures[i] = "the picture could not be painted";
    }
  };
  const MakeBlock make = [&](std::size_t i, std::string& buffer) -> std::size_t {
    buffer.clear();
    if (failures[i].empty()) {
      MoodleQuestion question;
      if (MakeMoodleQuestion(compounds[i], painted[i], question, failures[i])) {
        AppendQuestion(wording, i, question, buffer);
      }
    }
    painted[i] = {};
    return buffer.size();
  };
  std::size_t next = 0;
  const WriteBlock join = [&](std::string_view block) {
    if (!failures[next].empty()) {
      why = failures[next];  // the first question that failed, whatever the threads
      return false;
    }
    ++next;
    xml += block;
    return true;
  };
  // A thread for each question painted ahead, as many as the machine offers, within
  // WorkingBytes: the room a question takes grows with the square of the scale. Its two
  // pictures are reckoned at the size of the frame that holds any structure, and its
  // margins.
  unsigned threads = BlockThreads();
  if (!request.frame.Empty()) {
    const auto side = [scale](double length) {
      return static_cast<std::size_t>(length + 2 * DrawMargin + 1) *
             static_cast<std::size_t>(scale);
    };
    const std::size_t bytes =
        2 * side(request.frame.width) * side(request.frame.height) * BytesPerPixel;
    threads = static_cast<unsigned>(std::clamp<std::size_t>(WorkingBytes / bytes, 1, threads));
  }
  if (!WriteBlocksInOrder(compounds.size(), paint, threads, make, join, threads)) return false;
  xml += QuizTail;
  why.clear();
  return device.write(xml.data(), static_cast<qint64>(xml.size())) ==
         static_cast<qint64>(xml.size());
}

}  // namespace cyclonym
