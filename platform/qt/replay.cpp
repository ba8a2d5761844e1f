#include "platform/qt/replay.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPen>
#include <QString>
#include <type_traits>
#include <variant>

namespace cyclonym {
namespace {

QString ToQString(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The cells a text covers: from its origin, its advance wide and one font height high.
QRect TextBox(const TextMark& text, const QFontMetrics& metrics) {
  return QRect(text.origin.x, text.origin.y, metrics.horizontalAdvance(ToQString(text.text)),
               metrics.height());
}

}  // namespace

QColor ToQColor(COLORREF colour) {
  return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

QFont PictureFont() { return QGuiApplication::font(); }

void ReplayPicture(const Picture& picture, QPainter& painter, const QFont& font) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(font);
  const QFontMetrics metrics = painter.fontMetrics();
  for (const Mark& mark : picture.marks) {
    std::visit(
        [&](const auto& m) {
          using T = std::decay_t<decltype(m)>;
          if constexpr (std::is_same_v<T, LineMark>) {
            painter.setPen(QPen(ToQColor(m.colour), 1));
            painter.drawLine(QPoint(m.from.x, m.from.y), QPoint(m.to.x, m.to.y));
          } else {
            if (m.background_mode == OPAQUE) painter.fillRect(TextBox(m, metrics), Qt::white);
            painter.setPen(ToQColor(m.colour));
            painter.drawText(QPoint(m.origin.x, m.origin.y + metrics.ascent()), ToQString(m.text));
          }
        },
        mark);
  }
  painter.restore();
}

QRect PictureBounds(const Picture& picture, const QFont& font) {
  const QFontMetrics metrics(font);
  QRect box;
  for (const Mark& mark : picture.marks) {
    std::visit(
        [&](const auto& m) {
          using T = std::decay_t<decltype(m)>;
          if constexpr (std::is_same_v<T, LineMark>) {
            // A one-pixel line inks the pixels of its end points.
            box |= QRect(QPoint(m.from.x, m.from.y), QPoint(m.to.x, m.to.y)).normalized();
          } else {
            box |= TextBox(m, metrics);
          }
        },
        mark);
  }
  return box;
}

}  // namespace cyclonym
