// The small window framework the program is built on: an application class that runs the
// message loop, a top-level window class, and push-button and single-line edit controls.
//
// Classes derive from these and replace a few virtual operations; command handlers are
// bound to control ids in a table. The framework puts the windows on the screen through
// the toolkit (platform/qt/ implements this header); nothing of the toolkit shows here.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/accelerators.h"
#include "platform/resources.h"
#include "platform/types.h"
#include "platform/user_constants.h"

namespace cyclonym {

class TopLevelWindow;

// A loaded icon: the icon resource it came from.
using HICON = const Resource*;

// The named icon of the instance, or nullptr when there is none or it is no icon.
HICON LoadIcon(HINSTANCE instance, std::string_view name);

// A child control of a top-level window: created with it, destroyed with it, and known to
// the rest of the program by its id.
class Control {
 public:
  enum class Kind { PushButton, Edit };
  struct Attributes {
    Kind kind;
    int id;
    std::string text;
    int left, top, width, height;  // client-area pixels of the parent
    std::uint32_t style;
  };

  explicit Control(Attributes attributes) : attributes_(std::move(attributes)) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const Attributes& attributes() const { return attributes_; }
  // The control's window once its parent has been created; nullptr before.
  HWND handle() const { return handle_; }

 private:
  friend class TopLevelWindow;
  friend struct FrameworkAccess;
  Attributes attributes_;
  HWND handle_ = nullptr;
};

// A push button: WS_CHILD, WS_VISIBLE, WS_GROUP, WS_TABSTOP and BS_PUSHBUTTON. The "&" in
// its text underlines the letter after it and makes no keyboard shortcut.
class PushButton : public Control {
 public:
  PushButton(int id, std::string_view text, int left, int top, int width, int height);
};

// A single-line edit that scrolls sideways as its text grows: WS_CHILD, WS_VISIBLE,
// WS_GROUP, WS_TABSTOP, WS_BORDER, ES_LEFT and ES_AUTOHSCROLL.
class EditControl : public Control {
 public:
  EditControl(int id, std::string_view text, int left, int top, int width, int height);
};

// The attributes a window is registered with: its class's style and icon.
struct WindowClassAttributes {
  unsigned style = CS_HREDRAW | CS_VREDRAW;
  HICON icon = nullptr;  // nullptr: the toolkit's default icon
};

class TopLevelWindow {
 public:
  struct Attributes {
    std::string title;
    std::uint32_t style;
    int left, top, width, height;  // the outer frame in screen pixels, or CW_USEDEFAULT
  };

  TopLevelWindow(TopLevelWindow* parent, std::string_view title);
  virtual ~TopLevelWindow();
  TopLevelWindow(const TopLevelWindow&) = delete;
  TopLevelWindow& operator=(const TopLevelWindow&) = delete;

  Attributes& attributes() { return attributes_; }
  HWND handle() const { return handle_; }

  // Creates the window and then its controls in the order they were made, and runs
  // OnCreated. False when the window cannot be made.
  bool Create();
  void Show(int show_command);

  // The framework's close request: closes and destroys the window when the close query
  // agrees. The close box of the title bar asks the same.
  void CloseWindow();

  // Replaceable operations, in this order in the class.
  // Commands that come from no control (the keyboard table) and that no handler claims.
  virtual void OnKeyCommand(std::uint16_t command);
  // The class attributes the window is registered with.
  virtual void GetWindowClass(WindowClassAttributes& attributes);
  // Set-up once the window and its controls exist, before the window is first shown.
  virtual void OnCreated();
  // May the window close?
  virtual bool OnCloseQuery();
  // Paints the whole client area; run by the paint cycle.
  virtual void OnPaint();

 protected:
  // Makes a child control, owned by the window and created with it, in the order made.
  template <typename C, typename... Args>
  C* AddChild(Args&&... args) {
    auto child = std::make_unique<C>(std::forward<Args>(args)...);
    C* raw = child.get();
    children_.push_back(std::move(child));
    return raw;
  }

  // Binds a command handler to the id of a child control: a click on the control calls it.
  void BindControl(int id, std::function<void()> handler);

 private:
  friend struct FrameworkAccess;
  // A command for the window: from a control (control is its window), or from none.
  void Command(std::uint16_t id, HWND control);

  Attributes attributes_;
  HWND handle_ = nullptr;
  std::vector<std::unique_ptr<Control>> children_;
  std::map<int, std::function<void()>> control_handlers_;
  struct Native;
  std::unique_ptr<Native> native_;
};

// How the desktop knows the running program: window_class is the class of its windows on
// X11 (the second string of WM_CLASS, which a desktop entry's StartupWMClass names), and
// desktop_file_id the id of its desktop entry (without ".desktop"), which Wayland
// compositors get as its windows' application id. Either may be set before or after the
// Application starts, but before the first window is made.
void SetDesktopIdentity(std::string_view window_class, std::string_view desktop_file_id);

class Application {
 public:
  // Starts the toolkit (once per process) and records the name; no window yet.
  Application(std::string_view name, int& argc, char** argv);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs StartInstance when the status is still 0, then the message loop until the main
  // window has been destroyed. A main window that cannot be made is reported in a message
  // box and ends the program without a loop. Returns the status.
  int Run();

  // Only the start: StartInstance when the status is still 0. True when the main window is
  // up; Run goes on into the message loop. Tests start the program without a loop of its
  // own and drive it by events.
  bool Start();

  const std::string& name() const { return name_; }

  int Status = 0;
  std::unique_ptr<TopLevelWindow> MainWindow;
  HACCEL KeyboardTable = nullptr;

 protected:
  // The start of this running copy: BuildMainWindow, then the main window is created and
  // shown. A replacement calls this first.
  virtual void StartInstance();
  // Builds the main window object into MainWindow.
  virtual void BuildMainWindow() = 0;
  // Looks at each keystroke for the main window before anything else does; returns true
  // when it has handled it.
  virtual bool FilterMessage(const KeyMessage& message);

 private:
  friend struct FrameworkAccess;
  std::string name_;
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace cyclonym
