#include "platform/qt/help.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <string_view>
#include <utility>

#include "platform/help_file.h"
#include "platform/qt/help_viewer.h"

namespace cyclonym {
namespace {

QPointer<HelpViewer> the_viewer;
std::vector<std::string> test_folders;

// Top-level widgets are not deleted by QApplication; the viewer goes just before it.
void DeleteViewer() { delete the_viewer.data(); }

HelpViewer& Viewer() {
  if (the_viewer) return *the_viewer;
  static const bool cleanup_added = [] {
    qAddPostRoutine(DeleteViewer);
    return true;
  }();
  (void)cleanup_added;
  QWidget* beside = QApplication::activeWindow();
  the_viewer = new HelpViewer;
  if (beside != nullptr) {
    // To the right of the window that asked, where it covers none of the drill, when the
    // screen has room for it there.
    const QRect frame = beside->frameGeometry();
    const QRect wanted(frame.topRight() + QPoint(8, 0), the_viewer->size());
    const QScreen* screen = beside->screen();
    if (screen != nullptr && screen->availableGeometry().contains(wanted)) {
      the_viewer->move(wanted.topLeft());
    }
  }
  return *the_viewer;
}

bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Reads and parses the named help file into the viewer, or shows there why it cannot.
bool Load(HelpViewer& viewer, const char* file) {
  const QString name = QString::fromUtf8(file == nullptr ? "" : file);
  if (!IsPlainFileName(name)) {
    viewer.ShowProblem("\"" + name.toStdString() + "\" is not the name of a help file.");
    return false;
  }
  QStringList searched;
  for (const std::string& folder : HelpSearchPaths()) {
    const QString directory = QString::fromStdString(folder);
    // Only absolute folders, so that the current folder is never searched.
    if (!QDir::isAbsolutePath(directory)) continue;
    searched << QDir::toNativeSeparators(directory);
    const QFileInfo info(QDir(directory), name);
    if (!info.exists() || info.isDir()) continue;
    const std::string where = QDir::toNativeSeparators(info.filePath()).toStdString();
    QFile input(info.filePath());
    if (!input.open(QIODevice::ReadOnly)) {
      viewer.ShowProblem(where + " cannot be read: " + input.errorString().toStdString());
      return false;
    }
    // One byte more than a help file may have, so that a larger file is refused as such.
    const QByteArray bytes = input.read(static_cast<qint64>(MaxHelpFileSize) + 1);
    if (input.error() != QFileDevice::NoError) {
      viewer.ShowProblem(where + " cannot be read: " + input.errorString().toStdString());
      return false;
    }
    HelpFile help;
    std::string error;
    if (!ParseHelpFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                       help, error)) {
      viewer.ShowProblem(where + " is damaged: " + error);
      return false;
    }
    viewer.SetHelpFile(std::move(help));
    return true;
  }
  viewer.ShowProblem(
      name.toStdString() + " was not found in " +
      (searched.isEmpty() ? QStringLiteral("any folder") : searched.join(QStringLiteral(" or ")))
          .toStdString() +
      ".");
  return false;
}

void Raise(HelpViewer& viewer) {
  viewer.setWindowState(viewer.windowState() & ~Qt::WindowMinimized);
  viewer.show();
  viewer.raise();
  viewer.activateWindow();
}

}  // namespace

bool WinHelp(HWND /*window*/, const char* file, unsigned command, const char* key) {
  if (command == HELP_QUIT) {
    delete the_viewer.data();
    return true;
  }
  if (command != HELP_KEY && command != HELP_INDEX) return false;
  HelpViewer& viewer = Viewer();
  bool shown = Load(viewer, file);
  if (shown) {
    shown = command == HELP_KEY ? viewer.ShowTopic(key == nullptr ? "" : key) : viewer.ShowIndex();
  }
  Raise(viewer);
  return shown;
}

std::vector<std::string> HelpSearchPaths() {
  if (!test_folders.empty()) return test_folders;
  const QString program = QCoreApplication::applicationDirPath();
  return {program.toStdString(),
          QDir::cleanPath(program + QStringLiteral("/../share/cyclonym")).toStdString()};
}

void SetHelpSearchPathsForTesting(std::vector<std::string> folders) {
  test_folders = std::move(folders);
}

HelpViewer* OpenHelpViewer() {
  return the_viewer && the_viewer->isVisible() ? the_viewer.data() : nullptr;
}

}  // namespace cyclonym
