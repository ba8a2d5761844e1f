#include "shell/main_window.h"

#include "platform/qt/help.h"
#include "platform/user.h"
#include "platform/user_constants.h"
#include "platform/window.h"
#include "quiz/commands.h"
#include "resources/program_resources.h"
#include "shell/about_box.h"

namespace cyclonym {

MainWindow::MainWindow(TopLevelWindow* parent, std::string_view title)
    : TopLevelWindow(parent, title) {
  attributes().style = WS_OVERLAPPEDWINDOW;
  // The controls, in the order they are created; positions are client-area pixels.
  AddChild<PushButton>(IdNew, "&New", 50, 300, 70, 24);
  AddChild<PushButton>(IdOk, "&OK", 140, 300, 70, 24);
  AddChild<PushButton>(IdCancel, "&Cancel", 230, 300, 70, 24);
  AddChild<PushButton>(IdRedraw, "&Redraw", 320, 300, 70, 24);
  AddChild<PushButton>(IdAbout, "&About", 80, 335, 70, 24);
  AddChild<PushButton>(IdHelp, "&Help", 180, 335, 70, 24);
  AddChild<PushButton>(IdExit, "&Exit", 280, 335, 70, 24);
  AnswerEdit = AddChild<EditControl>(IdAnswer, "", 30, 265, 380, 24);

  BindControl(IdNew, OnNew);
  BindControl(IdOk, OnCheck);
  BindControl(IdCancel, OnCancel);
  BindControl(IdRedraw, OnRedraw);
  BindControl(IdAbout, OnAbout);
  BindControl(IdHelp, OnHelp);
  BindControl(IdExit, OnExit);
}

MainWindow::~MainWindow() = default;

void MainWindow::OnKeyCommand(std::uint16_t command) {
  // Keyboard ids are characters, told apart from control ids by their source: 0x65 is Exit
  // here although the New button's id is 101, which is 0x65 too.
  if ((command >> 8) != 0) return;
  switch (command & 0xFF) {
    case 0x61:
      OnAbout();
      break;
    case 0x63:
      OnCancel();
      break;
    case 0x65:
      OnExit();
      break;
    case 0x67:
      OnHelp();
      break;
    case 0x6D:
      OnNew();
      break;
    case 0x6E:
      OnCheck();
      break;
    case 0x71:
      OnRedraw();
      break;
    case 0x8D:
      OnHelp();
      break;
    default:
      break;
  }
}

void MainWindow::GetWindowClass(WindowClassAttributes& attributes) {
  TopLevelWindow::GetWindowClass(attributes);
  attributes.icon = LoadIcon(ProgramInstance(), "CyclonymIcon");
}

void MainWindow::OnCreated() {
  TopLevelWindow::OnCreated();
  MoveWindow(handle(), 50, 10, 450, 400, true);
}

bool MainWindow::OnCloseQuery() { return true; }

void MainWindow::OnPaint() { PaintCompound(); }

int MainWindow::ShowMessage(std::string_view text, std::string_view caption, unsigned style) {
  return MessageBox(handle(), text, caption, style);
}

void MainWindow::CallHelp(unsigned command, std::string_view key) {
  std::string key_text(key);
  WinHelp(handle(), std::string(HelpFileName).c_str(), command,
          command == HELP_KEY ? key_text.c_str() : nullptr);
}

void MainWindow::GetAnswerSelection(std::size_t& start, std::size_t& end) {
  std::uint32_t selection = GetEditSelection(AnswerEdit->handle());
  start = selection & 0xFFFF;
  end = selection >> 16;
}

std::size_t MainWindow::GetAnswerText(std::span<char> buffer) {
  return static_cast<std::size_t>(
      GetWindowText(AnswerEdit->handle(), buffer.data(), static_cast<int>(buffer.size())));
}

std::size_t MainWindow::GetAnswerRange(std::size_t start, std::size_t end, std::span<char> buffer) {
  return static_cast<std::size_t>(GetWindowTextRange(
      AnswerEdit->handle(), start, end, buffer.data(), static_cast<int>(buffer.size())));
}

void MainWindow::ClearAnswer() { SetWindowText(AnswerEdit->handle(), ""); }

void MainWindow::FocusAnswer() { SetFocus(GetDlgItem(handle(), IdAnswer)); }

void MainWindow::EraseDisplay() {
  InvalidateRect(handle(), nullptr, true);
  UpdateWindow(handle());
}

void MainWindow::ShowAboutBox() { cyclonym::ShowAboutBox(handle()); }

void MainWindow::CloseMainWindow() { CloseWindow(); }

}  // namespace cyclonym
