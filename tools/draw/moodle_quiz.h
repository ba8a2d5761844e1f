// A sheet's compounds as a Moodle XML question file, which a teacher imports into the
// question bank of a course and draws a quiz from.
//
// The file holds a category question first, which files the questions under the sheet's
// title and seed when the import takes the category from the file, then one short-answer
// question for each compound, in the sheet's order: "Name this compound." with the
// structure as the program's window draws it, as an embedded PNG (the picture that
// cyclonym-draw RING -o FILE.png makes); the name by the sheet's answer key (the drill's own
// rules unless --rules chose another) with full marks and judged with its case, as the drill
// judges it, and so every other name the key accepts (naming/accepted_names.h); the
// commonest misses (another numbering, the prefixes out of order, the other keys' names) at
// no marks, each with the sentence the program's feedback window gives for it; and as
// general feedback, shown once the question is
// answered, the name and the structure in the numbering of the name with the red position
// numbers (the picture of --locants with the same --rules). The pictures travel inside the
// file, base64 in the text's <file> elements, which the text reaches as @@PLUGINFILE@@/NAME.
#pragma once

#include <QIODevice>
#include <QImage>
#include <string>
#include <string_view>
#include <vector>

#include "tools/draw/sheet_layout.h"

namespace cyclonym {

// One answer of a question: its text, its grade in percent, and the feedback a student
// who gives it reads.
struct MoodleAnswer {
  std::string text;
  int fraction = 0;  // 100 or 0
  std::string feedback;
};

// One question of the file: the compound's name, its answers, and its two pictures as PNG
// files with their alternative texts, which put the structure into words for a screen
// reader.
struct MoodleQuestion {
  std::string name;
  // Every name the answer key takes, at 100 % (the name first), then the commonest misses
  // at 0 %, each with the program's sentence; none: the name alone at 100 %.
  std::vector<MoodleAnswer> answers;
  std::string picture;   // the structure as drawn
  std::string numbered;  // in the numbering of the name, with the red position numbers
  std::string alt, numbered_alt;
  int width = 0, height = 0, numbered_width = 0, numbered_height = 0;  // their pixels
};

// The two pictures of a compound's question as painted: the ring as drawn, and in the
// numbering of the name with the red position numbers.
struct MoodlePictures {
  QImage picture;
  QImage numbered;
};

// Paints the question's pictures as cyclonym-draw's PNG of the ring at scale (1 to
// MaxDrawScale) paints it. Returns false, with why set, when a picture is too large.
// REQUIRES: a QGuiApplication exists, and this runs on its thread.
bool PaintMoodlePictures(const SheetCompound& compound, int scale, MoodlePictures& pictures,
                         std::string& why);

// The question of a compound: its name and answers, the two pictures encoded as PNG files,
// and their alternative texts: the description of the ring as drawn that the program's
// window gives a screen reader (DescribeRing), and of the ring in the numbering of the
// name. Returns false, with why set, when a picture could not be encoded. Runs on any
// thread.
bool MakeMoodleQuestion(const SheetCompound& compound, const MoodlePictures& pictures,
                        MoodleQuestion& question, std::string& why);

// Writes the Moodle XML of the compounds into device: well-formed XML in UTF-8, every text
// from outside (the title) escaped, the same whatever the threads that make it. Returns
// false when a picture could not be made or the device would not take the text, with why
// set when the device does not give the reason. REQUIRES: a QGuiApplication exists.
bool WriteMoodleQuiz(const SheetRequest& request, const std::vector<SheetCompound>& compounds,
                     QIODevice& device, std::string& why, int scale = 1);

}  // namespace cyclonym
