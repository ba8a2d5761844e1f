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
#include <vector>

#include "drawing/locants.h"
#include "drawing/structure.h"
#include "model/generator.h"
#include "naming/naming.h"
#include "platform/qt/replay.h"
#include "platform/window.h"
#include "tools/common/ring_notation.h"
#include "tools/common/run_options.h"
#include "tools/draw/sheet_layout.h"
#include "tools/draw/sheet_painter.h"
#include "tools/draw/svg_writer.h"
#include "version.h"

namespace cyclonym {
namespace {

// The help, around the ring notation's own description.
constexpr std::string_view HelpBefore =
    "Usage: cyclonym-draw [--locants] [--scale K] -o FILE RING\n"
    "       cyclonym-draw --sheet N [--seed S] [--paper a4|letter] [--title TEXT]\n"
    "                     [--no-key | --key-only] -o FILE\n"
    "\n"
    "Draws a substituted benzene ring as the Cyclonym drill program shows it, on white,\n"
    "into FILE: a PNG, SVG or PDF picture, chosen by the ending of FILE.\n"
    "\n";
constexpr std::string_view HelpAfter =
    "\n"
    "With --sheet, makes a printable worksheet instead: N random compounds made as the\n"
    "drill program makes them, in a numbered grid with two answer lines each (twelve to\n"
    "a page), then an answer key that gives each number its name and its structure in\n"
    "the numbering of the name, with the red position numbers. The footer of every page\n"
    "shows the seed, so that the same sheet can be made again.\n"
    "\n"
    "Examples:\n"
    "\n"
    "  cyclonym-draw \"NH2,Br,H,CH3,NO2,H\" --locants -o ring.png\n"
    "  cyclonym-draw --sheet 24 -o worksheet.pdf\n"
    "\n"
    "Options:\n"
    "  -o, --output FILE  the file to write; an existing file is replaced only once the\n"
    "                     new one is complete. A ring: .png, .svg or .pdf. A sheet: .pdf\n"
    "                     for every page, or .png for its first page\n"
    "  --locants          turn the ring into the numbering of its name and add the red\n"
    "                     position numbers 1 to 6, as the program's Redraw shows it\n"
    "  --scale K          draw K times as large, K from 1 to 8 (default 1)\n"
    "  --sheet N          a worksheet of N compounds, N from 1 to 60\n"
    "  --seed S           with --sheet: start the random source from S (0 to 2^64-1);\n"
    "                     the same S gives the same compounds as cyclonym-name --random\n"
    "                     with that seed. By default it starts from the time of day\n"
    "  --paper PAPER      with --sheet: a4 (the default) or letter\n"
    "  --title TEXT       with --sheet: the title line (default \"Name these compounds\")\n"
    "  --no-key           with --sheet: leave the answer key out\n"
    "  --key-only         with --sheet: only the answer key\n"
    "  --help             show this text\n"
    "  --version          print the version\n"
    "\n"
    "Exit status: 0 when the file was written, 1 when the ring could not be read,\n"
    "2 for a wrong command line or a file that could not be written.\n";

enum class Format { Png, Svg, Pdf };

struct Options {
  std::string_view ring;
  std::size_t ring_argument = 0;  // its place on the command line, counting from 1
  std::string_view output;
  bool locants = false;
  int scale = 1;
  Format format = Format::Png;
  // A worksheet: sheet > 0.
  int sheet = 0;
  std::optional<std::uint64_t> seed;
  Paper paper = Paper::A4;
  std::string title = std::string(DefaultSheetTitle);
  bool no_key = false;
  bool key_only = false;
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

bool EqualsNoCase(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() && EndsWithNoCase(text, lower);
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
  std::vector<std::string_view> sheet_only;  // options given that need --sheet
  std::vector<std::string_view> ring_only;   // options given that need a RING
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
      ring_only.push_back(arg);
    } else if (arg == "--no-key" || arg == "--key-only") {
      (arg == "--no-key" ? options.no_key : options.key_only) = true;
      sheet_only.push_back(arg);
    } else if (arg == "-o" || arg == "--output" || arg == "--scale" || arg == "--sheet" ||
               arg == "--seed" || arg == "--paper" || arg == "--title") {
      if (i + 1 == args.size()) return usage_error(std::string(arg) + " needs a value");
      std::string_view value = args[++i];
      std::uint64_t number = 0;
      const bool whole = ParseWholeNumber(value, number);
      if (arg == "--scale") {
        std::optional<int> scale = ScaleOf(value);
        if (!scale) {
          return usage_error("--scale takes a whole number from 1 to " +
                             std::to_string(MaxDrawScale) + ", not " + QuoteForMessage(value));
        }
        options.scale = *scale;
        ring_only.push_back(arg);
      } else if (arg == "--sheet") {
        if (!whole || number < 1 || number > MaxSheetCompounds) {
          return usage_error("--sheet takes a whole number from 1 to " +
                             std::to_string(MaxSheetCompounds) + ", not " + QuoteForMessage(value));
        }
        options.sheet = static_cast<int>(number);
      } else if (arg == "--seed") {
        if (!whole) {
          return usage_error("--seed takes a whole number from 0 to " + std::to_string(UINT64_MAX) +
                             ", not " + QuoteForMessage(value));
        }
        options.seed = number;
        sheet_only.push_back(arg);
      } else if (arg == "--paper") {
        if (EqualsNoCase(value, "a4")) {
          options.paper = Paper::A4;
        } else if (EqualsNoCase(value, "letter")) {
          options.paper = Paper::Letter;
        } else {
          return usage_error("--paper is a4 or letter, not " + QuoteForMessage(value));
        }
        sheet_only.push_back(arg);
      } else if (arg == "--title") {
        options.title = std::string(value);
        sheet_only.push_back(arg);
      } else {
        options.output = value;
      }
    } else {
      return usage_error("unknown option " + QuoteForMessage(arg));
    }
  }
  if (options.sheet > 0) {
    if (rings > 0) return usage_error("--sheet makes its own compounds and takes no RING");
    if (!ring_only.empty()) {
      return usage_error(std::string(ring_only.front()) +
                         " draws a RING and does not go with --sheet");
    }
    if (options.no_key && options.key_only) {
      return usage_error("--no-key and --key-only do not go together");
    }
  } else {
    if (!sheet_only.empty()) {
      return usage_error(std::string(sheet_only.front()) + " goes with --sheet");
    }
    if (rings != 1) {
      return usage_error(rings == 0 ? "no RING given"
                                    : "one RING at a time, " + std::to_string(rings) + " given");
    }
  }
  if (options.output.empty()) return usage_error("no output file given (-o FILE)");
  std::optional<Format> format = FormatOf(options.output);
  if (options.sheet > 0 && format == Format::Svg) format.reset();
  if (!format) {
    return usage_error("cannot tell the " +
                       std::string(options.sheet > 0 ? "sheet's" : "picture's") + " format from " +
                       QuoteForMessage(options.output, 200) +
                       (options.sheet > 0 ? "; end the file name in .pdf or .png"
                                          : "; end the file name in .png, .svg or .pdf"));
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

Picture PictureOfCompound(bool locants) {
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

Picture PictureOfRing(const RingCodes& ring, bool locants) {
  PlaceRing(ring);
  if (locants) {
    NameCompound();
    AdoptCanonical();
  }
  return PictureOfCompound(locants);
}

namespace {

// Writes through write into a file beside the target, renamed over it only when complete,
// so that a failure never leaves half a file, nor destroys the one that was there.
template <typename Write>
int WriteFile(std::string_view output, std::ostream& err, Write write) {
  const QString path = QString::fromUtf8(output.data(), static_cast<qsizetype>(output.size()));
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) && write(file) && file.commit();
  if (!written) {
    QString why = file.errorString();
    file.cancelWriting();
    err << "cyclonym-draw: cannot write " << QuoteForMessage(output, 200);
    if (!why.isEmpty()) err << ": " << why.toStdString();
    err << '\n';
    return DrawExitUsage;
  }
  return DrawExitDrawn;
}

int WriteSheet(const Options& options, std::ostream& err) {
  SheetRequest request;
  request.count = options.sheet;
  request.paper = options.paper;
  request.title = options.title;
  request.questions = !options.key_only;
  request.key = !options.no_key;
  request.seed = SeedRun(options.seed);
  request.frame = SheetStructureFrame();
  const std::vector<SheetCompound> compounds = MakeSheetCompounds(request.count);
  const SheetLayout layout = LayOutSheet(request);
  return WriteFile(options.output, err, [&](QSaveFile& file) {
    if (options.format == Format::Pdf) {
      return WriteSheetPdf(layout, compounds, QString::fromStdString(options.title), file);
    }
    return SheetPageImage(layout, compounds, 0).save(&file, "PNG");
  });
}

}  // namespace

int RunDrawTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  for (std::string_view arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") {
      out << HelpBefore << RingNotationHelp << HelpAfter;
      out.flush();
      return out ? DrawExitDrawn : DrawExitUsage;
    }
    if (arg == "--version") {
      out << VersionLine << '\n';
      out.flush();
      return out ? DrawExitDrawn : DrawExitUsage;
    }
  }
  Options options;
  if (!ReadOptions(args, options, err)) return DrawExitUsage;
  if (options.sheet > 0) return WriteSheet(options, err);

  RingCodes ring{};
  std::string error;
  if (!ParseRing(options.ring, ring, error)) {
    err << "argument " << options.ring_argument << ": " << error << '\n';
    return DrawExitRefused;
  }

  const Picture picture = PictureOfRing(ring, options.locants);
  const QRect box = PictureBounds(picture, PictureFont())
                        .adjusted(-DrawMargin, -DrawMargin, DrawMargin, DrawMargin);

  return WriteFile(options.output, err,
                   [&](QSaveFile& file) { return WritePicture(picture, box, options, file); });
}

}  // namespace cyclonym
