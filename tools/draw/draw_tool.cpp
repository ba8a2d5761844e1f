#include "tools/draw/draw_tool.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <optional>
#include <string>

#include "drawing/locants.h"
#include "drawing/structure.h"
#include "model/generator.h"
#include "naming/naming.h"
#include "platform/qt/replay.h"
#include "platform/window.h"
#include "tools/common/ring_notation.h"
#include "tools/draw/svg_writer.h"

namespace cyclonym {
namespace {

constexpr std::string_view HelpText =
    "Usage: cyclonym-draw [--locants] [--scale K] -o FILE RING\n"
    "\n"
    "Draws a substituted benzene ring as the Cyclonym drill program shows it, on white,\n"
    "into FILE: a PNG, SVG or PDF picture, chosen by the ending of FILE.\n"
    "\n"
    "A RING is six groups, one for each ring atom as the program draws it: position 1\n"
    "at the upper right, then clockwise (2 lower right, 3 bottom, 4 lower left,\n"
    "5 upper left, 6 top). Groups are separated by commas and written as formulas:\n"
    "\n"
    "  COOH  CHO  OH  OCH3  NH2  CN  CH=CH2  CH3  NO2  Br  Cl  F  I   and H for none\n"
    "\n"
    "Example:\n"
    "\n"
    "  cyclonym-draw \"NH2,Br,H,CH3,NO2,H\" --locants -o ring.png\n"
    "\n"
    "Options:\n"
    "  -o, --output FILE  the picture to write (.png, .svg or .pdf); an existing file\n"
    "                     is replaced only once the new picture is complete\n"
    "  --locants          turn the ring into the numbering of its name and add the red\n"
    "                     position numbers 1 to 6, as the program's Redraw shows it\n"
    "  --scale K          draw K times as large, K from 1 to 8 (default 1)\n"
    "  --help             show this text\n"
    "\n"
    "Exit status: 0 when the picture was written, 1 when the ring could not be read,\n"
    "2 for a wrong command line or a file that could not be written.\n";

enum class Format { Png, Svg, Pdf };

struct Options {
  std::string_view ring;
  std::size_t ring_argument = 0;  // its place on the command line, counting from 1
  std::string_view output;
  bool locants = false;
  int scale = 1;
  Format format = Format::Png;
};

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  text.remove_prefix(text.size() - ending.size());
  for (std::size_t i = 0; i < ending.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != ending[i]) return false;
  }
  return true;
}

std::optional<Format> FormatOf(std::string_view path) {
  if (EndsWithNoCase(path, ".png")) return Format::Png;
  if (EndsWithNoCase(path, ".svg")) return Format::Svg;
  if (EndsWithNoCase(path, ".pdf")) return Format::Pdf;
  return std::nullopt;
}

std::optional<int> ScaleOf(std::string_view text) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '0' + MaxDrawScale) return std::nullopt;
  return text[0] - '0';
}

// Reads the command line into options; on a mistake reports it and returns false.
bool ReadOptions(std::span<const std::string_view> args, Options& options, std::ostream& err) {
  auto usage_error = [&err](const std::string& why) {
    err << "cyclonym-draw: " << why << "; see cyclonym-draw --help\n";
    return false;
  };
  bool options_done = false;
  std::size_t rings = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (options_done || !arg.starts_with("-")) {
      ++rings;
      options.ring = arg;
      options.ring_argument = i + 1;
    } else if (arg == "--") {
      options_done = true;
    } else if (arg == "--locants") {
      options.locants = true;
    } else if (arg == "-o" || arg == "--output" || arg == "--scale") {
      if (i + 1 == args.size()) return usage_error(std::string(arg) + " needs a value");
      std::string_view value = args[++i];
      if (arg == "--scale") {
        std::optional<int> scale = ScaleOf(value);
        if (!scale) {
          return usage_error("--scale takes a whole number from 1 to " +
                             std::to_string(MaxDrawScale) + ", not " + QuoteForMessage(value));
        }
        options.scale = *scale;
      } else {
        options.output = value;
      }
    } else {
      return usage_error("unknown option " + QuoteForMessage(arg));
    }
  }
  if (rings != 1) {
    return usage_error(rings == 0 ? "no RING given"
                                  : "one RING at a time, " + std::to_string(rings) + " given");
  }
  if (options.output.empty()) return usage_error("no output file given (-o FILE)");
  std::optional<Format> format = FormatOf(options.output);
  if (!format) {
    return usage_error("cannot tell the picture's format from " +
                       QuoteForMessage(options.output, 200) +
                       "; end the file name in .png, .svg or .pdf");
  }
  options.format = *format;
  return true;
}

// Writes the picture into the open file; false if the painter or the encoder failed.
bool WritePicture(const Picture& picture, const QRect& box, const Options& options,
                  QSaveFile& file) {
  const QFont font = PictureFont();
  const int scale = options.scale;
  const QSize size = box.size() * scale;
  auto paint = [&](QPainter& painter) {
    painter.scale(scale, scale);
    painter.translate(-box.topLeft());
    painter.fillRect(box, Qt::white);
    ReplayPicture(picture, painter, font);
  };
  switch (options.format) {
    case Format::Png: {
      QImage image(size, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      paint(painter);
      painter.end();
      return image.save(&file, "PNG");
    }
    case Format::Svg: {
      std::string svg = PictureSvg(picture, font, box, scale);
      return file.write(svg.data(), static_cast<qint64>(svg.size())) ==
             static_cast<qint64>(svg.size());
    }
    case Format::Pdf: {
      // One page the size of the picture, a client pixel being a 96th of an inch.
      constexpr int PixelsPerInch = 96;
      QPdfWriter pdf(&file);
      pdf.setCreator("cyclonym-draw");
      pdf.setResolution(PixelsPerInch);
      pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
      pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / PixelsPerInch, QPageSize::Point, QString(),
                                QPageSize::ExactMatch));
      QPainter painter;
      if (!painter.begin(&pdf)) return false;
      paint(painter);
      return painter.end();
    }
  }
  return false;
}

}  // namespace

Picture PictureOfRing(const RingCodes& ring, bool locants) {
  PlaceRing(ring);
  if (locants) {
    NameCompound();
    AdoptCanonical();
  }
  // The same paint cycle as the program's window: erase, then the paint handler.
  HWND window = CreateWindowObject([locants](HWND w) {
    DrawStructure(w);
    if (locants) DrawLocants(w);
  });
  InvalidateRect(window, nullptr, true);
  UpdateWindow(window);
  Picture picture = PictureOf(window);
  DestroyWindow(window);
  return picture;
}

int RunDrawTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  for (std::string_view arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") {
      out << HelpText;
      out.flush();
      return out ? DrawExitDrawn : DrawExitUsage;
    }
  }
  Options options;
  if (!ReadOptions(args, options, err)) return DrawExitUsage;

  RingCodes ring{};
  std::string error;
  if (!ParseRing(options.ring, ring, error)) {
    err << "argument " << options.ring_argument << ": " << error << '\n';
    return DrawExitRefused;
  }

  const Picture picture = PictureOfRing(ring, options.locants);
  const QRect box = PictureBounds(picture, PictureFont())
                        .adjusted(-DrawMargin, -DrawMargin, DrawMargin, DrawMargin);

  // Written beside the target and renamed over it only when complete, so that a failure
  // never leaves half a picture, nor destroys the one that was there.
  const QString path =
      QString::fromUtf8(options.output.data(), static_cast<qsizetype>(options.output.size()));
  QSaveFile file(path);
  const bool written =
      file.open(QIODevice::WriteOnly) && WritePicture(picture, box, options, file) && file.commit();
  if (!written) {
    QString why = file.errorString();
    file.cancelWriting();
    err << "cyclonym-draw: cannot write " << QuoteForMessage(options.output, 200);
    if (!why.isEmpty()) err << ": " << why.toStdString();
    err << '\n';
    return DrawExitUsage;
  }
  return DrawExitDrawn;
}

}  // namespace cyclonym
