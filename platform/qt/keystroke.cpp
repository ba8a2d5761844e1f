#include "platform/qt/keystroke.h"

#include <QKeyEvent>

namespace cyclonym {

Keystroke KeystrokeOf(const QKeyEvent& event) {
  Keystroke stroke;
  const int key = event.key();
  const auto modifiers = event.modifiers();
  stroke.alt = modifiers & Qt::AltModifier;
  stroke.shift = modifiers & Qt::ShiftModifier;
  stroke.control = modifiers & Qt::ControlModifier;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    stroke.virtual_key = static_cast<std::uint16_t>(0x70 + key - Qt::Key_F1);
  } else if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    stroke.virtual_key = static_cast<std::uint16_t>(key);  // the same codes as the characters
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    stroke.character = static_cast<std::uint16_t>(stroke.shift ? key : key - Qt::Key_A + 'a');
  } else if (const QString text = event.text();
             text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7F) {
    stroke.character = text[0].unicode();
  }
  return stroke;
}

}  // namespace cyclonym
