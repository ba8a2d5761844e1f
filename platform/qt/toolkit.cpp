#include "platform/qt/toolkit.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace cyclonym {
namespace {

std::string program_name_for_messages = "cyclonym";

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

}  // namespace

std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv) {
  program_name_for_messages = argc > 0 && argv[0] != nullptr ? argv[0] : "cyclonym";
  if (auto slash = program_name_for_messages.rfind('/'); slash != std::string::npos) {
    program_name_for_messages.erase(0, slash + 1);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "%s: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY "
                 "is set)\n",
                 program_name_for_messages.c_str());
    return nullptr;
  }
  qInstallMessageHandler(MessageHandler);
  return std::make_unique<QApplication>(argc, argv);
}

// Qt's xcb platform names the windows' class after the application name, and its Wayland
// platform gives compositors the desktop file name as the application id. No application
// display name is set: Qt would add it to every title, and a box's title is its caption.
void SetDesktopIdentity(std::string_view window_class, std::string_view desktop_file_id) {
  QCoreApplication::setApplicationName(FromUtf8(window_class));
  QGuiApplication::setDesktopFileName(FromUtf8(desktop_file_id));
}

QIcon LoadIcon(HINSTANCE instance, std::string_view name) {
  const NamedIcon* icon = instance != nullptr ? FindNamed(instance->icons, name) : nullptr;
  if (icon == nullptr) return {};
  // A PNG from the program's own resources, read by Qt's built-in reader. Told the format
  // and not to guess it, the reader loads no image plugin; asked to guess, or even given
  // the format by QImage or QPixmap, Qt loads every image plugin there is first.
  QImageReader reader(FromUtf8(icon->picture), "png");
  reader.setAutoDetectImageFormat(false);
  const QImage picture = reader.read();
  return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

}  // namespace cyclonym
