// The program's one window: the drawing area above, the answer box and two rows of
// buttons below. It turns clicks and keyboard commands into the quiz's commands and gives
// the quiz its message boxes, help calls and answer box.
#pragma once

#include <cstdint>

#include "platform/framework.h"
#include "quiz/quiz_host.h"

namespace cyclonym {

// Control ids: the buttons' clicks reach the handlers bound to these.
inline constexpr int IdNew = 101, IdOk = 102, IdCancel = 103, IdRedraw = 104, IdAbout = 105,
                     IdHelp = 106, IdExit = 107, IdAnswer = 201;

class MainWindow : public TopLevelWindow, public QuizHost {
 public:
  MainWindow(TopLevelWindow* parent, std::string_view title);
  ~MainWindow() override;

  // Keyboard commands, by the low byte of their id; any other id does nothing.
  void OnKeyCommand(std::uint16_t command) override;
  void GetWindowClass(WindowClassAttributes& attributes) override;
  void OnCreated() override;
  bool OnCloseQuery() override;
  void OnPaint() override;

  // The quiz host.
  int ShowMessage(std::string_view text, std::string_view caption, unsigned style) override;
  void CallHelp(unsigned command, std::string_view key) override;
  void GetAnswerSelection(std::size_t& start, std::size_t& end) override;
  std::size_t GetAnswerText(std::span<char> buffer) override;
  std::size_t GetAnswerRange(std::size_t start, std::size_t end, std::span<char> buffer) override;
  void ClearAnswer() override;
  void FocusAnswer() override;
  void EraseDisplay() override;
  void ShowAboutBox() override;
  void CloseMainWindow() override;
  HWND DrawingWindow() override { return handle(); }

 private:
  EditControl* AnswerEdit;
};

}  // namespace cyclonym
