// The window framework and the window-manager operations on Qt 6 Widgets.
//
// A top-level window is a ClientAreaWidget of its own (its client area is the widget), its
// controls are QPushButton and QLineEdit children at their pixel places, and every one of
// them is a window of the layer with a native side. The message loop is Qt's; keystrokes
// for the main window pass an application-wide event filter first, which hands them to
// the application's FilterMessage before Qt sees them.
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/dialog_template.h"
#include "platform/framework.h"
#include "platform/icon_image.h"
#include "platform/native_window.h"
#include "platform/qt/client_area_widget.h"
#include "platform/qt/native.h"
#include "platform/user.h"
#include "platform/user_constants.h"
#include "platform/window.h"

namespace cyclonym {
namespace {

// Every native side, by its window, so that tests and the operations below can find the
// widget of a handle.
std::map<HWND, QWidget*>& Widgets() {
  static std::map<HWND, QWidget*> widgets;
  return widgets;
}

void Register(HWND window, QWidget* widget, NativeWindow* native) {
  Widgets()[window] = widget;
  AttachNative(window, native);
}

// Forgets the widget of a window, if it is still that widget's: a handle of a destroyed
// window may be given to a new one while an old widget waits for its deletion.
void Unregister(HWND window, const QWidget* widget) {
  auto it = Widgets().find(window);
  if (it == Widgets().end() || it->second != widget) return;
  Widgets().erase(it);
  AttachNative(window, nullptr);
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A control on the screen: a Qt widget that is also the native side of its window.
template <typename Widget>
class NativeControl : public Widget, public NativeWindow {
 public:
  NativeControl(HWND window, QWidget* parent) : Widget(parent), window_(window) {}
  ~NativeControl() override { Unregister(window_, this); }
  std::string Text() const override { return this->text().toStdString(); }
  std::string TextRange(std::size_t start, std::size_t end) const override {
    return this->text()
        .mid(static_cast<qsizetype>(start), static_cast<qsizetype>(end - start))
        .toStdString();
  }
  void SetText(std::string_view value) override { this->setText(FromUtf8(value)); }
  void Focus() override { this->setFocus(Qt::OtherFocusReason); }
  bool HasFocus() const override { return this->hasFocus(); }
  std::uint32_t Selection() const override { return 0; }
  void Place(int left, int top, int width, int height) override {
    this->setGeometry(left, top, width, height);
  }

 private:
  HWND window_;
};

// A button's caption keeps its "&" for the underline, but the button takes no shortcut:
// keyboard commands come from the keyboard table alone, once each.
class NativeButton : public NativeControl<QPushButton> {
 public:
  NativeButton(HWND window, QWidget* parent) : NativeControl(window, parent) {
    setAutoDefault(false);
    setDefault(false);
    // A button never takes the focus, not even from a click: the answer box keeps it and
    // its selection, so OK judges what was selected, typing goes on into the answer, and
    // neither Space nor an arrow key can reach a button.
    setFocusPolicy(Qt::NoFocus);
  }
  void SetText(std::string_view value) override {
    NativeControl::SetText(value);
    setShortcut(QKeySequence());
  }
};

class NativeEdit : public NativeControl<QLineEdit> {
 public:
  using NativeControl::NativeControl;
  std::uint32_t Selection() const override {
    // Positions count the text's UTF-16 units, the units TextRange takes; an edit holds
    // at most 32767 of them, so both fit the 16 bits the selection query gives each.
    if (!hasSelectedText()) {
      auto caret = static_cast<std::uint32_t>(cursorPosition()) & 0xFFFF;
      return caret | caret << 16;
    }
    auto start = static_cast<std::uint32_t>(selectionStart()) & 0xFFFF;
    auto end = static_cast<std::uint32_t>(selectionEnd()) & 0xFFFF;
    return start | end << 16;
  }
};

// The icon's first image. Decoded here rather than by the toolkit's icon reader, which is
// a plugin: finding and loading it made up a tenth of the time to the window's first paint.
QImage IconPicture(HICON icon) {
  IconImage decoded;
  if (!DecodeIcon(icon->bytes, decoded)) return {};
  QImage image;
  if (!decoded.png.empty()) {
    image.loadFromData(decoded.png.data(), static_cast<int>(decoded.png.size()), "PNG");
    return image;
  }
  return QImage(reinterpret_cast<const uchar*>(decoded.pixels.data()), decoded.width,
                decoded.height, decoded.width * 4, QImage::Format_ARGB32)
      .copy();  // the pixels are the decoder's, gone when it returns
}

}  // namespace

QWidget* WidgetOf(HWND window) {
  auto it = Widgets().find(window);
  return it != Widgets().end() ? it->second : nullptr;
}

// What the framework's classes do to each other behind their public faces.
struct FrameworkAccess {
  static void Destroyed(TopLevelWindow* window);
  static Application* running;
};
Application* FrameworkAccess::running = nullptr;

// The top-level window on the screen: the widget is the client area.
struct TopLevelWindow::Native : public ClientAreaWidget, public NativeWindow {
  Native(TopLevelWindow* owner, HWND window) : ClientAreaWidget(window), owner(owner) {}
  ~Native() override { Unregister(window(), this); }

  std::string Text() const override { return windowTitle().toStdString(); }
  std::string TextRange(std::size_t start, std::size_t end) const override {
    return windowTitle()
        .mid(static_cast<qsizetype>(start), static_cast<qsizetype>(end - start))
        .toStdString();
  }
  void SetText(std::string_view value) override { setWindowTitle(FromUtf8(value)); }
  void Focus() override {
    activateWindow();
    setFocus(Qt::OtherFocusReason);
  }
  bool HasFocus() const override { return hasFocus(); }
  std::uint32_t Selection() const override { return 0; }

  // The outer frame is placed. The frame's own size is known only once the window manager
  // has framed the window, which it does some time after the window is shown; so the
  // placement is made again whenever the frame's margins change, and only then: a window
  // the user has moved or sized since stays where the user put it.
  void Place(int left, int top, int width, int height) override {
    placement = QRect(left, top, width, height);
    ApplyPlacement();
  }
  QMargins FrameMargins() const {
    if (!isVisible()) return {};
    const QRect frame = frameGeometry(), client = geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
  }
  void ApplyPlacement() {
    if (placement.isNull()) return;
    placed_margins = FrameMargins();
    resize(std::max(1, placement.width() - placed_margins.left() - placed_margins.right()),
           std::max(1, placement.height() - placed_margins.top() - placed_margins.bottom()));
    move(placement.topLeft());
  }
  void PlaceAgainIfFramed() {
    if (!placement.isNull() && isVisible() && FrameMargins() != placed_margins) ApplyPlacement();
  }

  void showEvent(QShowEvent* event) override {
    ClientAreaWidget::showEvent(event);
    if (windowHandle() != nullptr) windowHandle()->installEventFilter(this);
    QTimer::singleShot(0, this, [this] { PlaceAgainIfFramed(); });
  }
  void moveEvent(QMoveEvent* event) override {
    ClientAreaWidget::moveEvent(event);
    PlaceAgainIfFramed();
  }
  void resizeEvent(QResizeEvent* event) override {
    ClientAreaWidget::resizeEvent(event);
    PlaceAgainIfFramed();
  }

  // The window system repaints a window that is uncovered, and Qt does that from its own
  // buffer without running the paint handler. So the handler is run here on what stands
  // for that repaint: the window uncovered (exposed again) or made active again, as when a
  // message box, the about box or another program's window goes away.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) RepaintUncovered();
    return ClientAreaWidget::event(event);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
      RepaintUncovered();
    }
    return ClientAreaWidget::eventFilter(watched, event);
  }
  void RepaintUncovered() {
    if (!IsWindow(window())) return;
    InvalidateRect(window(), nullptr, true);
    UpdateWindow(window());
  }

  // The title bar's close box, Alt+F4 and the framework's close request all come here.
  void closeEvent(QCloseEvent* event) override {
    if (!owner->OnCloseQuery()) {
      event->ignore();
      return;
    }
    event->accept();
    // Destroyed once the command that asked for it has returned; not at all if the window
    // object goes first, which takes this widget with it.
    QTimer::singleShot(0, this, [owner = owner] { FrameworkAccess::Destroyed(owner); });
  }

  TopLevelWindow* owner;
  QRect placement;
  QMargins placed_margins;  // the frame's margins when the placement was last made
};

void FrameworkAccess::Destroyed(TopLevelWindow* window) {
  if (window->native_ == nullptr) return;
  window->native_->hide();
  // The widgets go once the events now under way are done with them; the windows of the
  // layer go now, their widgets forgotten first.
  for (auto& child : window->children_) {
    Unregister(child->handle_, WidgetOf(child->handle_));
    child->handle_ = nullptr;
  }
  Unregister(window->handle_, window->native_.get());
  window->native_.release()->deleteLater();
  DestroyWindow(window->handle_);
  window->handle_ = nullptr;
  // The main window's destruction ends the message loop.
  if (running != nullptr && running->MainWindow.get() == window) QCoreApplication::quit();
}

PushButton::PushButton(int id, std::string_view text, int left, int top, int width, int height)
    : Control({Kind::PushButton, id, std::string(text), left, top, width, height,
               WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON}) {}

EditControl::EditControl(int id, std::string_view text, int left, int top, int width, int height)
    : Control(
          {Kind::Edit, id, std::string(text), left, top, width, height,
           WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL}) {}

TopLevelWindow::TopLevelWindow(TopLevelWindow* /*parent*/, std::string_view title)
    : attributes_{std::string(title), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                  CW_USEDEFAULT,      CW_USEDEFAULT,       CW_USEDEFAULT} {}

TopLevelWindow::~TopLevelWindow() {
  native_.reset();  // the widgets of the controls go with it
  if (handle_ != nullptr) DestroyWindow(handle_);
}

bool TopLevelWindow::Create() {
  if (handle_ != nullptr) return true;
  handle_ = CreateWindowObject([this](HWND) { OnPaint(); });
  if (handle_ == nullptr) return false;
  SetCommandHandler(handle_, [this](std::uint16_t id, HWND control) { Command(id, control); });

  WindowClassAttributes window_class;
  GetWindowClass(window_class);

  native_ = std::make_unique<Native>(this, handle_);
  Register(handle_, native_.get(), native_.get());
  native_->setWindowTitle(QString::fromStdString(attributes_.title));
  native_->setAttribute(Qt::WA_DeleteOnClose, false);
  if (window_class.icon != nullptr) {
    const QImage image = IconPicture(window_class.icon);
    // The program's icon, for every window it opens: the help viewer and the boxes too.
    if (!image.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
  }
  if (attributes_.left != CW_USEDEFAULT && attributes_.width != CW_USEDEFAULT) {
    native_->Place(attributes_.left, attributes_.top, attributes_.width, attributes_.height);
  }

  for (auto& child : children_) {
    const Control::Attributes& a = child->attributes();
    HWND control = CreateChildWindowObject(handle_, a.id);
    child->handle_ = control;
    if (a.kind == Control::Kind::PushButton) {
      auto* button = new NativeButton(control, native_.get());
      Register(control, button, button);
      button->SetText(a.text);
      const auto id = static_cast<std::uint16_t>(a.id);
      QObject::connect(button, &QPushButton::clicked,
                       [window = handle_, id, control] { SendCommand(window, id, control); });
    } else {
      auto* edit = new NativeEdit(control, native_.get());
      Register(control, edit, edit);
      edit->SetText(a.text);
    }
    NativeOf(control)->Place(a.left, a.top, a.width, a.height);
  }
  OnCreated();
  return true;
}

void TopLevelWindow::Show(int /*show_command*/) {
  if (native_ != nullptr) native_->show();
}

void TopLevelWindow::CloseWindow() {
  if (native_ != nullptr) native_->close();
}

void TopLevelWindow::OnKeyCommand(std::uint16_t) {}

void TopLevelWindow::GetWindowClass(WindowClassAttributes& attributes) {
  attributes = WindowClassAttributes{};
}

void TopLevelWindow::OnCreated() {}

bool TopLevelWindow::OnCloseQuery() { return true; }

void TopLevelWindow::OnPaint() {}

void TopLevelWindow::BindControl(int id, std::function<void()> handler) {
  control_handlers_[id] = std::move(handler);
}

void TopLevelWindow::Command(std::uint16_t id, HWND control) {
  if (control == nullptr) {
    OnKeyCommand(id);
    return;
  }
  // A control's command goes to the handler bound to its id; others (the edit's
  // notifications) get no handling.
  auto handler = control_handlers_.find(GetWindowId(control));
  if (handler != control_handlers_.end()) {
    std::function<void()> call = handler->second;
    call();
  }
}

namespace {

// True when the platform can open windows at all; says why on standard error if not.
bool DisplayAvailable(std::string_view program) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return true;
  }
  std::fprintf(stderr,
               "%.*s: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY "
               "is set)\n",
               static_cast<int>(program.size()), program.data());
  return false;
}

std::string program_name_for_messages = "cyclonym";

// Qt ends the process with an abort, and so a core dump, when it cannot reach the display
// it was given; one clear line and a plain exit serve a user better.
void MessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: cannot open the window: %s\n", program_name_for_messages.c_str(),
                 message.toLocal8Bit().constData());
    std::_Exit(1);
  }
  if (type != QtDebugMsg && type != QtInfoMsg) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  }
}

// Virtual-key codes for the keys the keyboard tables can name.
std::uint16_t VirtualKey(int key) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    return static_cast<std::uint16_t>(0x70 + key - Qt::Key_F1);
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return static_cast<std::uint16_t>(key);  // the same codes as the letters and digits
  }
  return 0;
}

// The character a key press types, as the keyboard tables match it: with Alt held, Qt
// gives the key rather than the text, so letters are made lower or upper case by Shift.
std::uint16_t Character(const QKeyEvent& event) {
  const int key = event.key();
  const bool shift = event.modifiers() & Qt::ShiftModifier;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    return static_cast<std::uint16_t>(shift ? key : key - Qt::Key_A + 'a');
  }
  const QString text = event.text();
  if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7F) {
    return text[0].unicode();
  }
  return 0;
}

}  // namespace

struct Application::Native : public QObject {
  explicit Native(Application* app) : app(app) {}

  // Keystrokes for the main window go to the keyboard table before anything else, as a
  // key-down and then as the character typed; Tab moves no focus; nothing happens while
  // a modal box is open.
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(target);
    TopLevelWindow* main = app->MainWindow.get();
    if (widget == nullptr || main == nullptr || main->handle() == nullptr) return false;
    if (QApplication::activeModalWidget() != nullptr) return false;
    QWidget* main_widget = WidgetOf(main->handle());
    if (main_widget == nullptr || widget->window() != main_widget) return false;

    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return true;
    const auto modifiers = key->modifiers();
    const bool alt = modifiers & Qt::AltModifier;
    KeyMessage message;
    message.window = main->handle();
    message.shift = modifiers & Qt::ShiftModifier;
    message.control = modifiers & Qt::ControlModifier;
    if (std::uint16_t vk = VirtualKey(key->key())) {
      message.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
      message.key = vk;
      if (app->FilterMessage(message)) return true;
    }
    if (message.control) return false;
    if (std::uint16_t c = Character(*key)) {
      message.message = alt ? WM_SYSCHAR : WM_CHAR;
      message.key = c;
      if (app->FilterMessage(message)) return true;
      // A character typed with Alt is a command key or nothing; it types no text.
      if (alt) return true;
    }
    return false;
  }

  Application* app;
  std::unique_ptr<QApplication> qt;
  bool display = true;
};

Application::Application(std::string_view name, int& argc, char** argv)
    : name_(name), native_(std::make_unique<Native>(this)) {
  if (QCoreApplication::instance() == nullptr) {
    program_name_for_messages = argc > 0 && argv[0] != nullptr ? argv[0] : "cyclonym";
    if (auto slash = program_name_for_messages.rfind('/'); slash != std::string::npos) {
      program_name_for_messages.erase(0, slash + 1);
    }
    native_->display = DisplayAvailable(program_name_for_messages);
    if (native_->display) {
      qInstallMessageHandler(MessageHandler);
      native_->qt = std::make_unique<QApplication>(argc, argv);
    }
  }
  if (!native_->display) Status = 1;
  if (QCoreApplication::instance() != nullptr) {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // No display name: Qt would add it to every title, and a box's title is its caption.
    qApp->installEventFilter(native_.get());
  }
}

Application::~Application() {
  if (QCoreApplication::instance() != nullptr) qApp->removeEventFilter(native_.get());
  if (FrameworkAccess::running == this) FrameworkAccess::running = nullptr;
  MainWindow.reset();  // the windows go before the toolkit
  native_->qt.reset();
}

bool Application::Start() {
  FrameworkAccess::running = this;
  if (Status == 0) StartInstance();
  return Status == 0;
}

int Application::Run() {
  if (!Start()) {
    if (native_->display) {
      QMessageBox::critical(nullptr, QString::fromStdString(name_),
                            QStringLiteral("The program could not start (error %1).").arg(Status));
    }
    return Status;
  }
  QApplication::exec();
  return Status;
}

void Application::StartInstance() {
  BuildMainWindow();
  if (MainWindow == nullptr || !MainWindow->Create()) {
    Status = 2;
    return;
  }
  MainWindow->Show(SW_SHOWNORMAL);
}

bool Application::FilterMessage(const KeyMessage&) { return false; }

HICON LoadIcon(HINSTANCE instance, std::string_view name) {
  const Resource* icon = FindResource(instance, ResourceKind::Icon, name);
  // An icon file starts with a reserved zero word and the type 1.
  if (icon == nullptr || icon->bytes.size() < 6 || icon->bytes[0] != 0 || icon->bytes[1] != 0 ||
      icon->bytes[2] != 1 || icon->bytes[3] != 0) {
    return nullptr;
  }
  return icon;
}

namespace {

// A message box as the program's boxes behave: a Yes/No box is answered by Yes or No
// only, so Escape and the title bar's close button do nothing on it (a box without a
// Cancel button has nothing for them to mean); on an OK box both mean OK.
class QuizMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool answers_only = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (answers_only && event->key() == Qt::Key_Escape) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (answers_only && clickedButton() == nullptr) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }
};

// Makes the box wide enough for the window manager to print its whole caption in the
// title bar, in a bolder font than the box's, beside the title bar's buttons: the box
// sizes itself to its layout, so the layout gets a row of that width. Run once the box
// has its icon and buttons, which make its layout anew.
void WidenForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  QFont title_font = box.font();
  title_font.setBold(true);
  const int title = QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) * 5 / 4 + 96;
  grid->addItem(new QSpacerItem(title, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

int MessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned style) {
  const bool yes_no = (style & MB_TYPEMASK) == MB_YESNO;
  QuizMessageBox box(WidgetOf(owner));
  if (yes_no) {
    // The title bar offers no close button, as on a box that cannot be cancelled.
    box.setWindowFlags((box.windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                       ~Qt::WindowCloseButtonHint);
  }
  box.setTextFormat(Qt::PlainText);
  // Modal to its owner only: the help viewer, a window of its own, stays usable.
  box.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  box.setWindowTitle(FromUtf8(caption));
  box.setText(FromUtf8(text));
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
      box.setIcon(QMessageBox::Critical);
      break;
    case MB_ICONQUESTION:
      box.setIcon(QMessageBox::Question);
      break;
    case MB_ICONEXCLAMATION:
      box.setIcon(QMessageBox::Warning);
      break;
    case MB_ICONINFORMATION:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  if (yes_no) {
    box.answers_only = true;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    WidenForTitle(box);
    return box.exec() == QMessageBox::No ? IDNO : IDYES;
  }
  box.setStandardButtons(QMessageBox::Ok);
  WidenForTitle(box);
  box.exec();
  return IDOK;
}

namespace {

// The width of the modal frame a dialog draws around itself: a dark line, a band in the
// colour of an active title bar, and a dark line again.
constexpr int ModalFrameWidth = 4;

// A dialog made from a template; the keys the dialog manager turns into commands come to
// the dialog procedure as WM_COMMAND with IDOK (Enter) and IDCANCEL (Escape). It has a
// modal frame and no title bar: the window manager is asked for no decoration at all, and
// the dialog draws the frame itself, so that it looks the same under any window manager.
class TemplateDialog : public QDialog, public NativeWindow {
 public:
  TemplateDialog(HWND window, DLGPROC procedure, QWidget* owner)
      : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
        window_(window),
        procedure_(procedure) {}
  ~TemplateDialog() override { Unregister(window_, this); }

  void Command(int id) { procedure_(window_, WM_COMMAND, static_cast<std::uintptr_t>(id), 0); }

  std::string Text() const override { return windowTitle().toStdString(); }
  std::string TextRange(std::size_t, std::size_t) const override { return {}; }
  void SetText(std::string_view value) override { setWindowTitle(FromUtf8(value)); }
  void Focus() override { setFocus(); }
  bool HasFocus() const override { return hasFocus(); }
  std::uint32_t Selection() const override { return 0; }
  void Place(int left, int top, int width, int height) override {
    setGeometry(left, top, width, height);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
      if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return Command(IDOK);
      if (event->key() == Qt::Key_Escape) return Command(IDCANCEL);
    }
    QDialog::keyPressEvent(event);
  }
  // A close request of the window manager (Alt+F4) cancels like Escape.
  void reject() override { Command(IDCANCEL); }

  void paintEvent(QPaintEvent* event) override {
    QDialog::paintEvent(event);
    QPainter painter(this);
    const QColor line = palette().color(QPalette::Shadow);
    const QColor band = palette().color(QPalette::Active, QPalette::Highlight);
    const QRect outer = rect();
    painter.fillRect(outer, line);
    painter.fillRect(outer.adjusted(1, 1, -1, -1), band);
    painter.fillRect(outer.adjusted(ModalFrameWidth - 1, ModalFrameWidth - 1, 1 - ModalFrameWidth,
                                    1 - ModalFrameWidth),
                     line);
    painter.fillRect(
        outer.adjusted(ModalFrameWidth, ModalFrameWidth, -ModalFrameWidth, -ModalFrameWidth),
        palette().color(QPalette::Window));
  }

 private:
  HWND window_;
  DLGPROC procedure_;
};

}  // namespace

DLGPROC MakeProcInstance(DLGPROC procedure, HINSTANCE) { return procedure; }

void FreeProcInstance(DLGPROC) {}

int DialogBox(HINSTANCE instance, std::string_view template_name, HWND owner, DLGPROC procedure) {
  const Resource* resource = FindResource(instance, ResourceKind::Dialog, template_name);
  DialogTemplate layout;
  if (resource == nullptr || procedure == nullptr ||
      !ParseDialogTemplate(resource->bytes, layout)) {
    return -1;
  }
  HWND window = CreateWindowObject();
  QWidget* owner_widget = WidgetOf(owner);
  TemplateDialog dialog(window, procedure, owner_widget);
  Register(window, &dialog, &dialog);
  // Modal to its owner only: the help viewer, a window of its own, stays usable.
  dialog.setWindowModality(owner_widget != nullptr ? Qt::WindowModal : Qt::ApplicationModal);

  // Dialog units: a quarter of the font's average character width across, an eighth of
  // its height down.
  const QFontMetrics metrics(dialog.font());
  const int base_x = std::max(1, (metrics.horizontalAdvance(QStringLiteral(
                                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) +
                                  26) /
                                     52);
  const int base_y = std::max(1, metrics.height());
  auto x = [base_x](int units) { return units * base_x / 4; };
  auto y = [base_y](int units) { return units * base_y / 8; };

  QWidget* first_stop = nullptr;
  for (const DialogItem& item : layout.items) {
    QWidget* widget = nullptr;
    if (item.item_class == ItemClass::Button) {
      auto* button = new QPushButton(QString::fromStdString(item.text), &dialog);
      button->setAutoDefault(false);
      const int id = item.id;
      QObject::connect(button, &QPushButton::clicked, &dialog,
                       [&dialog, id] { dialog.Command(id); });
      widget = button;
    } else {
      auto* label = new QLabel(&dialog);
      label->setTextFormat(Qt::PlainText);
      label->setText(QString::fromStdString(item.text));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      widget = label;
    }
    int width = x(item.width);
    if (item.item_class == ItemClass::Static) {
      // Dialog units were made for a narrower system font: a text keeps its place but may
      // run on to the box's edge rather than lose its end.
      const int room = x(layout.width) - ModalFrameWidth - x(item.left);
      width = std::min(
          std::max(width, metrics.horizontalAdvance(widget->property("text").toString()) + 2),
          room);
    }
    widget->setGeometry(x(item.left), y(item.top), width, y(item.height));
    if ((item.style & WS_TABSTOP) && first_stop == nullptr) first_stop = widget;
  }
  dialog.setFixedSize(x(layout.width), y(layout.height));
  QPoint origin = owner_widget != nullptr ? owner_widget->mapToGlobal(QPoint(0, 0)) : QPoint();
  dialog.move(origin + QPoint(x(layout.left), y(layout.top)));

  if (procedure(window, WM_INITDIALOG, 0, 0) && first_stop != nullptr) {
    first_stop->setFocus(Qt::OtherFocusReason);
  }
  int result = dialog.exec();
  Unregister(window, &dialog);
  DestroyWindow(window);
  return result;
}

bool EndDialog(HWND dialog, int result) {
  auto* widget = qobject_cast<QDialog*>(WidgetOf(dialog));
  if (widget == nullptr) return false;
  widget->done(result);
  return true;
}

// Qt's xcb platform names the windows' class after the application name, and its Wayland
// platform gives compositors the desktop file name as the application id.
void SetDesktopIdentity(std::string_view window_class, std::string_view desktop_file_id) {
  QCoreApplication::setApplicationName(
      QString::fromUtf8(window_class.data(), static_cast<qsizetype>(window_class.size())));
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(desktop_file_id.data(), static_cast<qsizetype>(desktop_file_id.size())));
}

}  // namespace cyclonym
