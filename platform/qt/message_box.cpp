#include "platform/qt/message_box.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>

#include "platform/user_constants.h"

namespace cyclonym {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A box without a Cancel button has nothing for Escape or the close button to mean: on a
// Yes/No box they do nothing.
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

QMessageBox::Icon IconOf(unsigned style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

int MessageBox(QWidget* owner, std::string_view text, std::string_view caption, unsigned style) {
  const bool yes_no = (style & MB_TYPEMASK) == MB_YESNO;
  QuizMessageBox box(owner);
  if (yes_no) {
    // The title bar offers no close button, as on a box that cannot be cancelled.
    box.setWindowFlags((box.windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                       ~Qt::WindowCloseButtonHint);
  }
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  box.setWindowTitle(FromUtf8(caption));
  box.setText(FromUtf8(text));
  box.setIcon(IconOf(style));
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

}  // namespace cyclonym
