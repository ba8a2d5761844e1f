// A quiz host that plays the main window from a script: it records every message box,
// help call, focus move, erase and clearing as one line of a log, answers Yes/No boxes
// from a queue of replies the test gives, and holds the answer text and its selection.
// Its drawing window is a real window of the drawing layer, whose paint handler is
// the quiz's own, so a test sees exactly the picture the main window would show.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/window.h"
#include "quiz/commands.h"

namespace cyclonym::testing {

class ScriptedHost : public QuizHost {
 public:
  ScriptedHost();  // puts itself in place as the quiz host
  ~ScriptedHost() override;
  ScriptedHost(const ScriptedHost&) = delete;
  ScriptedHost& operator=(const ScriptedHost&) = delete;

  // Log lines, in order:
  //   "box <style> <caption>: <text>"  a message box
  //   "help <command> <key>"          a help call (key empty but for HELP_KEY)
  //   "focus", "clear", "about", "close"
  //   "erase draw=<0|1>"              an erase, with DrawEnabled as it was then
  std::vector<std::string> log;

  // Replies for Yes/No boxes, taken from the front; a Yes/No box with none left fails.
  std::deque<int> replies;

  std::string answer;  // the answer box, UTF-8
  std::size_t selection_start = 0, selection_end = 0;

  // The log since the last call, and the log emptied.
  std::vector<std::string> TakeLog();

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
  HWND DrawingWindow() override { return &window_; }

 private:
  Window window_;
};

}  // namespace cyclonym::testing
