// A long seeded run of random commands and answers, judged against the quiz's state table
// written out again here, independently of the commands. It catches the faults that only
// show in combination: a marker bit that leaks into the try count after many Redraws, a
// wrap of the count that a command misreads, a box that one path forgets, an answer key
// switched in between that leaves another key's name or numbering behind.
#include <gtest/gtest.h>

#include <random>

#include "model/compound.h"
#include "platform/user_constants.h"
#include "quiz/commands.h"
#include "tests/support/repeatable_random.h"
#include "tests/support/scripted_host.h"

namespace cyclonym {
namespace {

using Log = std::vector<std::string>;

// The state table: what each command must log and how the state moves.
struct Model {
  bool ready = false;
  bool locants = false;
  std::uint8_t attempts = 255;

  void Reset(Log& log) {
    log.insert(log.end(), {"erase draw=0", "clear"});
    attempts = 0;
    locants = false;
    ready = true;
  }
  unsigned Tries() const { return attempts > 128 ? attempts - 128 : attempts; }
};

enum class Kind { Right, SelectedRight, Wrong, Overlong, NotAscii, Empty };

TEST(QuizSoak, RandomCommandsFollowTheStateTable) {
  testing::RepeatableRandom source(99);  // ignores the quiz's reseeding: the run repeats exactly
  StartQuizState();
  testing::ScriptedHost host;
  Model model;
  std::mt19937 random(4242);

  for (int step = 0; step < 20'000; ++step) {
    const std::string name(Compound.CorrectName.view());
    Log expected;
    int command = static_cast<int>(random() % 11);
    const AnswerKey key = AnswerKeys[random() % AnswerKeys.size()];
    std::string what;
    switch (command) {
      case 0:
      case 1: {  // New
        what = "New";
        if (model.attempts == 0 || model.attempts == 128) {
          expected = {"box 16 Error: You haven't tried to name this compound."};
          break;
        }
        bool yes = true;
        if (model.attempts != 255) {
          yes = random() % 2 == 0;
          host.replies.push_back(yes ? IDYES : IDNO);
          expected.push_back("box 36 New Compound?: Do you wish to abandon this compound?");
          if (yes) expected.push_back("box 64 The Correct Answer: " + name);
        }
        if (yes) model.Reset(expected);
        expected.push_back("focus");
        break;
      }
      case 2:
      case 3:
      case 4: {  // OK, with an answer of some kind
        auto kind = static_cast<Kind>(random() % 6);
        what = "OK " + std::to_string(static_cast<int>(kind));
        host.selection_start = host.selection_end = 0;
        switch (kind) {
          case Kind::Right:
            host.answer = name;
            break;
          case Kind::SelectedRight:
            host.answer = "zz" + name + "q";
            host.selection_start = 2;
            host.selection_end = 2 + name.size();
            break;
          case Kind::Wrong:
            host.answer = name + "e";
            break;
          case Kind::Overlong:
            host.answer = name + std::string(200, 'x');
            break;
          case Kind::NotAscii:
            host.answer = "\xC3\xA9" + name;
            break;
          case Kind::Empty:
            host.answer.clear();
            break;
        }
        if (!model.ready) {
          expected = {"focus"};
          break;
        }
        model.attempts = static_cast<std::uint8_t>(model.attempts + 1);
        bool match = (kind == Kind::Right || kind == Kind::SelectedRight) && !name.empty();
        if (match) {
          expected.push_back("box 48 Congratulations: The name you entered is correct.");
          model.Reset(expected);
        } else {
          expected.push_back("box 16 Error: The name you entered is incorrect.");
          if (model.Tries() >= 3) {
            bool again = random() % 3 != 0;
            host.replies.push_back(again ? IDYES : IDNO);
            expected.push_back(
                "box 20 Error: You have tried this name three times. Do you wish to try again?");
            if (!again) {
              expected.push_back("box 64 Correct Answer: " + name);
              model.Reset(expected);
            }
          }
        }
        expected.push_back("focus");
        break;
      }
      case 5:
        what = "Cancel";
        expected = {"clear", "focus"};
        break;
      case 6:
      case 7:
        what = "Redraw";
        if (model.ready) {
          expected = {"erase draw=0", "focus"};
          model.attempts = static_cast<std::uint8_t>(model.attempts + 128);
          model.locants = true;
        }
        break;
      case 8:
        what = "Help";
        if (!model.ready) {
          expected = {"help 257 UseProg"};
        } else if (model.attempts == 0) {
          expected = {"help 3 "};
        } else if (model.locants) {
          expected = {"help 257 Redraw"};
        } else {
          expected = {"help 257 Name"};
        }
        break;
      case 9:
        what = "About";
        expected = {"about"};
        break;
      case 10:
        what = "answer key " + std::string(AnswerKeyName(key));
        if (model.ready && model.locants && key != CurrentAnswerKey()) expected = {"erase draw=0"};
        break;
    }
    switch (command) {
      case 0:
      case 1:
        OnNew();
        break;
      case 2:
      case 3:
      case 4:
        OnCheck();
        break;
      case 5:
        OnCancel();
        break;
      case 6:
      case 7:
        OnRedraw();
        break;
      case 8:
        OnHelp();
        break;
      case 9:
        OnAbout();
        break;
      case 10:
        SetAnswerKey(key);
        break;
    }
    Log got = host.TakeLog();
    ASSERT_EQ(got, expected) << "step " << step << ": " << what;
    ASSERT_EQ(QuizState.Attempts, model.attempts) << "step " << step << ": " << what;
    ASSERT_EQ(QuizState.CompoundReady, model.ready) << "step " << step;
    ASSERT_EQ(QuizState.DrawEnabled, model.ready) << "step " << step;
    ASSERT_EQ(QuizState.LocantsShown, model.locants) << "step " << step;
    ASSERT_TRUE(host.replies.empty()) << "step " << step << ": a reply was not asked for";
    if (model.ready) {
      // The answer is the current key's name of the ring; with the numbers shown, the ring
      // stands in that name's numbering.
      const CompoundRecord shown = Compound;
      PlaceRing(shown.Ring);
      NameCompoundBy(CurrentAnswerKey());
      const CompoundRecord renamed = Compound;
      Compound = shown;
      ASSERT_EQ(shown.CorrectName, renamed.CorrectName) << "step " << step << ": " << what;
      if (model.locants) {
        ASSERT_EQ(shown.Ring, shown.Canonical) << "step " << step << ": " << what;
      }
    }
  }
  SetAnswerKey(AnswerKey::Drill);
}

}  // namespace
}  // namespace cyclonym
