// The real program on the offscreen platform: its window, controls, message boxes, about
// box, keyboard and help viewer, driven with clicks and keys as a student gives them. The
// faults these would catch: a keyboard command that fires twice (a Qt mnemonic besides the
// keyboard table) or not at all, a key that should do nothing doing something, Tab or
// Enter acting like a dialog's, a box that never shows, controls out of place, a repaint
// that loses the picture, and Exit and the close box mixed up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "model/compound.h"
#include "platform/qt/help.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/native.h"
#include "platform/user.h"
#include "platform/user_constants.h"
#include "platform/window.h"
#include "quiz/quiz_state.h"
#include "shell/main_window.h"
#include "shell/quiz_application.h"

namespace cyclonym {
namespace {

// Answers every modal box that comes up while a test runs: records message boxes as
// "caption: text" and clicks the reply the test queued (Yes when none is queued for a
// Yes/No box), and closes an about box by the means the test chose.
class ModalAnswerer {
 public:
  ModalAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start();
  }

  std::vector<std::string> boxes;
  std::deque<QMessageBox::StandardButton> replies;
  int about_boxes = 0;
  std::vector<std::string> about_texts;
  std::vector<std::string> clipped_about_texts;
  enum class CloseAbout { Click, Escape, Enter } close_about = CloseAbout::Click;

 private:
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      boxes.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
      QAbstractButton* button = box->button(QMessageBox::Ok);
      if (button == nullptr) {
        QMessageBox::StandardButton reply = QMessageBox::Yes;
        if (!replies.empty()) {
          reply = replies.front();
          replies.pop_front();
        }
        button = box->button(reply);
      }
      if (button != nullptr) button->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      ++about_boxes;
      about_texts.clear();
      for (QLabel* label : dialog->findChildren<QLabel*>()) {
        about_texts.push_back(label->text().toStdString());
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->width()) {
          clipped_about_texts.push_back(label->text().toStdString());
        }
      }
      switch (close_about) {
        case CloseAbout::Click:
          dialog->findChild<QPushButton*>()->click();
          break;
        case CloseAbout::Escape:
          QTest::keyClick(dialog, Qt::Key_Escape);
          break;
        case CloseAbout::Enter:
          QTest::keyClick(dialog, Qt::Key_Return);
          break;
      }
    }
  }

  QTimer timer_;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetHelpSearchPathsForTesting({CYCLONYM_RESOURCES_DIR});
    app_ = std::make_unique<QuizApplication>(ProgramName, argc_, argv_);
    ASSERT_TRUE(app_->Start());
    window_ = app_->MainWindow->handle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget(window_)));
    QApplication::processEvents();
  }
  void TearDown() override {
    app_.reset();
    WinHelp(nullptr, "Cyclonym.hlp", HELP_QUIT, nullptr);
    SetHelpSearchPathsForTesting({});
    QApplication::processEvents();
  }

  static QWidget* Widget(HWND window) { return WidgetOf(window); }
  QWidget* Control(int id) const { return WidgetOf(GetDlgItem(window_, id)); }
  QLineEdit* Answer() const { return qobject_cast<QLineEdit*>(Control(IdAnswer)); }

  void Click(int id) {
    QTest::mouseClick(Control(id), Qt::LeftButton);
    QApplication::processEvents();
  }
  // A key typed into the answer box, where the focus is while a compound is shown.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier) {
    QTest::keyClick(Answer(), key, modifiers);
    QApplication::processEvents();
  }
  void Type(const std::string& text) {
    Answer()->clear();
    QTest::keyClicks(Answer(), QString::fromStdString(text));
  }
  std::string Name() const { return std::string(Compound.CorrectName.view()); }
  // The focus is in the answer box: the widget that has it, or gets it back when a box
  // that was open over the window has gone.
  bool AnswerFocused() const { return Widget(window_)->focusWidget() == Answer(); }
  const Picture& Shown() const { return PictureOf(window_); }
  int RedTexts() const {
    int red = 0;
    for (const TextMark& t : Shown().Texts()) red += t.colour == RGB(255, 0, 0) ? 1 : 0;
    return red;
  }

  int argc_ = 1;
  char name_[9] = "cyclonym";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QuizApplication> app_;
  HWND window_ = nullptr;
  ModalAnswerer answerer_;
};

TEST_F(MainWindowTest, ControlsStandAtTheirPlacesAndTheAreaStartsBlank) {
  EXPECT_EQ(Widget(window_)->windowTitle().toStdString(), "Cyclonym Naming");
  struct Place {
    int id;
    const char* text;
    QRect rect;
  };
  const Place places[] = {
      {IdNew, "&New", {50, 300, 70, 24}},        {IdOk, "&OK", {140, 300, 70, 24}},
      {IdCancel, "&Cancel", {230, 300, 70, 24}}, {IdRedraw, "&Redraw", {320, 300, 70, 24}},
      {IdAbout, "&About", {80, 335, 70, 24}},    {IdHelp, "&Help", {180, 335, 70, 24}},
      {IdExit, "&Exit", {280, 335, 70, 24}},     {IdAnswer, "", {30, 265, 380, 24}},
  };
  for (const Place& p : places) {
    QWidget* control = Control(p.id);
    ASSERT_NE(control, nullptr) << p.id;
    EXPECT_EQ(control->geometry(), p.rect) << p.id;
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      EXPECT_EQ(button->text().toStdString(), p.text);
      EXPECT_TRUE(button->shortcut().isEmpty()) << p.text << " must take no Qt shortcut";
      EXPECT_FALSE(button->isDefault() || button->autoDefault()) << p.text;
    }
  }
  EXPECT_EQ(Widget(window_)->frameGeometry().topLeft(), QPoint(50, 10));
  EXPECT_EQ(Widget(window_)->frameGeometry().size(), QSize(450, 400));
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(Answer()->text().isEmpty());
  EXPECT_FALSE(Widget(window_)->windowIcon().isNull()) << "the window has its icon";
}

TEST_F(MainWindowTest, FirstNewDrawsACompoundAndFocusesTheAnswer) {
  Click(IdNew);
  EXPECT_TRUE(answerer_.boxes.empty()) << "no question before the first compound";
  EXPECT_EQ(QuizState.Attempts, 0);
  EXPECT_GE(Shown().Lines().size(), 10u) << "ring, inner lines and at least one bond";
  EXPECT_EQ(RedTexts(), 0);
  EXPECT_TRUE(AnswerFocused());
}

TEST_F(MainWindowTest, ThreeWrongAnswersThenNoGivesTheAnswerAndAFreshCompound) {
  Click(IdNew);
  const std::string name = Name();
  for (int i = 0; i < 2; ++i) {
    Type("benzene?");
    Click(IdOk);
  }
  answerer_.replies = {QMessageBox::No};
  Type("wrong again");
  Click(IdOk);
  const std::vector<std::string> expected = {
      "Error: The name you entered is incorrect.",
      "Error: The name you entered is incorrect.",
      "Error: The name you entered is incorrect.",
      "Error: You have tried this name three times. Do you wish to try again?",
      "Correct Answer: " + name,
  };
  EXPECT_EQ(answerer_.boxes, expected);
  EXPECT_EQ(QuizState.Attempts, 0) << "a fresh compound";
  EXPECT_TRUE(Answer()->text().isEmpty());
  EXPECT_TRUE(AnswerFocused());
}

TEST_F(MainWindowTest, RightAnswerTypedIsCongratulated) {
  Click(IdNew);
  Type(Name());
  Click(IdOk);
  EXPECT_EQ(answerer_.boxes,
            (std::vector<std::string>{"Congratulations: The name you entered is correct."}));
  EXPECT_EQ(QuizState.Attempts, 0);
  EXPECT_TRUE(Answer()->text().isEmpty());
}

TEST_F(MainWindowTest, RedrawShowsTheRedNumbersAndAResizeRepaintsThemAll) {
  Click(IdNew);
  Click(IdRedraw);
  EXPECT_EQ(RedTexts(), 6);
  EXPECT_EQ(Compound.Ring, Compound.Canonical);
  const std::size_t marks = Shown().marks.size();

  Widget(window_)->resize(300, 250);
  QApplication::processEvents();
  Widget(window_)->repaint();
  EXPECT_EQ(Shown().marks.size(), marks) << "the whole picture drawn again, once";
  EXPECT_EQ(RedTexts(), 6);
}

TEST_F(MainWindowTest, EveryKeyOfTheTableCallsItsCommandOnce) {
  Key(Qt::Key_N);  // New: twice would show the Untried box
  EXPECT_EQ(QuizState.Attempts, 0);
  EXPECT_TRUE(answerer_.boxes.empty());

  Type("wrong");
  Key(Qt::Key_O);  // OK: one judged answer
  EXPECT_EQ(QuizState.Attempts, 1);
  EXPECT_EQ(answerer_.boxes.size(), 1u);

  Key(Qt::Key_R);  // Redraw: twice would flip the marker back
  EXPECT_EQ(QuizState.Attempts, 129);
  EXPECT_TRUE(QuizState.LocantsShown);

  Key(Qt::Key_C);  // Cancel
  EXPECT_TRUE(Answer()->text().isEmpty());

  Key(Qt::Key_A);  // About
  EXPECT_EQ(answerer_.about_boxes, 1);

  Key(Qt::Key_H);  // Help, at the Redraw topic
  ASSERT_NE(OpenHelpViewer(), nullptr);
  EXPECT_EQ(OpenHelpViewer()->CurrentKeyword(), "Redraw");
  OpenHelpViewer()->ShowIndex();
  Key(Qt::Key_F1, Qt::NoModifier);
  EXPECT_EQ(OpenHelpViewer()->CurrentKeyword(), "Redraw") << "F1 asks for help too";

  answerer_.replies = {QMessageBox::No};
  const std::size_t boxes = answerer_.boxes.size();
  Key(Qt::Key_N);  // New on a tried compound: one Abandon question
  EXPECT_EQ(answerer_.boxes.size(), boxes + 1);
  EXPECT_EQ(answerer_.boxes.back(), "New Compound?: Do you wish to abandon this compound?");

  Key(Qt::Key_E);  // Exit: the help viewer closed first, then the window
  QApplication::processEvents();
  EXPECT_EQ(OpenHelpViewer(), nullptr);
  EXPECT_FALSE(IsWindow(window_));
}

TEST_F(MainWindowTest, KeysOutsideTheTableDoNothing) {
  Click(IdNew);
  const std::uint8_t attempts = QuizState.Attempts;
  const std::string name = Name();
  Type("typed");
  for (Qt::Key key : {Qt::Key_G, Qt::Key_M, Qt::Key_Q, Qt::Key_X}) Key(key);
  Key(Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier);  // Alt with N, not n
  Key(Qt::Key_Tab, Qt::NoModifier);
  EXPECT_TRUE(AnswerFocused()) << "Tab moves no focus";
  Key(Qt::Key_Return, Qt::NoModifier);
  EXPECT_TRUE(answerer_.boxes.empty()) << "Enter presses no button";
  EXPECT_EQ(QuizState.Attempts, attempts);
  EXPECT_EQ(Name(), name);
  EXPECT_EQ(Answer()->text().toStdString(), "typed");
  EXPECT_TRUE(IsWindow(window_));

  // Keyboard commands go by their low byte only while the high byte is 0.
  SendCommand(window_, 0x0165, nullptr);
  SendCommand(window_, 0x0100 | 0x6D, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(IsWindow(window_));
  EXPECT_TRUE(answerer_.boxes.empty());

  // The New button's id is Exit's keyboard id; a click on it is New all the same.
  answerer_.replies = {QMessageBox::No};
  Click(IdNew);
  EXPECT_TRUE(IsWindow(window_));
}

TEST_F(MainWindowTest, HelpByStateAndTheCloseBoxLeavesTheViewer) {
  Click(IdHelp);
  ASSERT_NE(OpenHelpViewer(), nullptr);
  EXPECT_EQ(OpenHelpViewer()->CurrentKeyword(), "UseProg");
  Click(IdNew);
  Click(IdHelp);
  EXPECT_FALSE(OpenHelpViewer()->ShowingProblem());
  const std::string index = OpenHelpViewer()->CurrentKeyword();
  EXPECT_NE(index, "UseProg") << "the index on an untried compound";
  Type("wrong");
  Click(IdOk);
  Click(IdHelp);
  EXPECT_EQ(OpenHelpViewer()->CurrentKeyword(), "Name");

  Widget(window_)->close();  // the title bar's close box: no question, no HELP_QUIT
  QApplication::processEvents();
  EXPECT_FALSE(IsWindow(window_));
  EXPECT_NE(OpenHelpViewer(), nullptr);
  WinHelp(nullptr, "Cyclonym.hlp", HELP_QUIT, nullptr);
}

TEST_F(MainWindowTest, AboutBoxClosesOnOkEscapeAndEnter) {
  Click(IdNew);
  const std::uint8_t attempts = QuizState.Attempts;
  for (auto how : {ModalAnswerer::CloseAbout::Click, ModalAnswerer::CloseAbout::Escape,
                   ModalAnswerer::CloseAbout::Enter}) {
    answerer_.close_about = how;
    const int before = answerer_.about_boxes;
    Click(IdAbout);
    EXPECT_EQ(answerer_.about_boxes, before + 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box closed";
  }
  EXPECT_EQ(QuizState.Attempts, attempts);
  ASSERT_FALSE(answerer_.about_texts.empty());
  EXPECT_EQ(answerer_.about_texts.front(), "Cyclonym Nomenclature");
  EXPECT_EQ(answerer_.clipped_about_texts, std::vector<std::string>{}) << "texts cut off";
}

}  // namespace
}  // namespace cyclonym
