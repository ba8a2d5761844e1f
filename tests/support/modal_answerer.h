// Answers every modal box that comes up while a window test runs: records message boxes as
// "caption: text" and clicks the reply the test queued (Yes when none is queued for a
// Yes/No box), and closes an about box by the means the test chose. A test that needs to
// do more with a box (send it real keys, try to close it) sets on_box, which is called
// once for each box that opens, in place of the answer.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace cyclonym::testing {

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
  // Called for each box that opens, instead of answering it; the box may be closed by the
  // time it returns, or still open (it is then answered as usual).
  std::function<void(QWidget* box)> on_box;

 private:
  void Answer() {
    if (busy_) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    busy_ = true;
    if (on_box && modal != handed_) {
      handed_ = modal;
      if (auto* box = qobject_cast<QMessageBox*>(modal)) Record(*box);
      QPointer<QWidget> guard(modal);
      on_box(modal);
      if (guard.isNull() || !guard->isVisible()) {
        busy_ = false;
        return;
      }
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (modal != handed_) Record(*box);
      handed_ = nullptr;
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
      handed_ = nullptr;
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
    busy_ = false;
  }
  void Record(const QMessageBox& box) {
    boxes.push_back(box.windowTitle().toStdString() + ": " + box.text().toStdString());
  }

  QTimer timer_;
  bool busy_ = false;         // on_box may wait, and the timer fires meanwhile
  QPointer<QWidget> handed_;  // the box on_box had last, so it gets each box once
};

}  // namespace cyclonym::testing
