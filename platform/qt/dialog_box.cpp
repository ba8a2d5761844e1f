#include "platform/qt/dialog_box.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "platform/user_constants.h"

namespace cyclonym {
namespace {

// The width of the modal frame a dialog draws around itself: a dark line, a band in the
// colour of an active title bar, and a dark line again.
constexpr int ModalFrameWidth = 4;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class ResourceDialog : public QDialog {
 public:
  ResourceDialog(DLGPROC procedure, QWidget* owner)
      : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), procedure_(procedure) {}

  void Command(int id) { procedure_(this, WM_COMMAND, static_cast<std::uintptr_t>(id), 0); }
  bool Init() { return procedure_(this, WM_INITDIALOG, 0, 0); }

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
    const int inner = ModalFrameWidth - 1;
    painter.fillRect(outer.adjusted(inner, inner, -inner, -inner), line);
    painter.fillRect(
        outer.adjusted(ModalFrameWidth, ModalFrameWidth, -ModalFrameWidth, -ModalFrameWidth),
        palette().color(QPalette::Window));
  }

 private:
  DLGPROC procedure_;
};

}  // namespace

int DialogBox(HINSTANCE instance, std::string_view name, QWidget* owner, DLGPROC procedure) {
  const NamedDialog* resource = instance != nullptr ? FindNamed(instance->dialogs, name) : nullptr;
  if (resource == nullptr || procedure == nullptr) return -1;
  ResourceDialog dialog(procedure, owner);
  dialog.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);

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

  // The items from the top down, whatever their order in the resource.
  std::vector<const DialogItem*> items;
  for (const DialogItem& item : resource->items) items.push_back(&item);
  std::stable_sort(items.begin(), items.end(),
                   [](const DialogItem* a, const DialogItem* b) { return a->top < b->top; });

  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(ModalFrameWidth + x(4), 0, ModalFrameWidth + x(4), 0);
  layout->setSpacing(0);
  int bottom = 0;  // of the item above, in dialog units
  QPushButton* first_button = nullptr;
  for (const DialogItem* item : items) {
    layout->addSpacing(std::max(0, y(item->top - bottom)));
    bottom = item->top + item->height;
    QWidget* widget = nullptr;
    if (item->kind == DialogItem::Kind::Button) {
      auto* button = new QPushButton(FromUtf8(item->text), &dialog);
      button->setAutoDefault(false);
      button->setMinimumSize(x(item->width), y(item->height));
      const int id = item->id;
      QObject::connect(button, &QPushButton::clicked, &dialog,
                       [&dialog, id] { dialog.Command(id); });
      if (first_button == nullptr) first_button = button;
      widget = button;
    } else {
      auto* label = new QLabel(&dialog);
      label->setTextFormat(Qt::PlainText);
      label->setText(FromUtf8(item->text));
      label->setMinimumHeight(y(item->height));
      widget = label;
    }
    layout->addWidget(widget, 0, Qt::AlignHCenter);
  }
  layout->addStretch();
  const QSize needed = layout->sizeHint();
  dialog.setFixedSize(std::max(x(resource->width), needed.width()),
                      std::max(y(resource->height), needed.height()));
  const QPoint origin = owner != nullptr ? owner->mapToGlobal(QPoint(0, 0)) : QPoint();
  dialog.move(origin + QPoint(x(resource->left), y(resource->top)));

  if (dialog.Init() && first_button != nullptr) first_button->setFocus(Qt::OtherFocusReason);
  return dialog.exec();
}

bool EndDialog(QDialog* dialog, int result) {
  if (dialog == nullptr) return false;
  dialog->done(result);
  return true;
}

}  // namespace cyclonym
