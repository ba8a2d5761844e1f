#include "tools/name/name_tool.h"

#include <optional>
#include <string>
#include <vector>

#include "model/compound.h"
#include "model/generation_outcomes.h"
#include "model/generator.h"
#include "naming/naming.h"
#include "tools/common/ring_notation.h"
#include "tools/common/run_options.h"
#include "version.h"

namespace cyclonym {
namespace {

// The help, around the ring notation's own description.
constexpr std::string_view HelpBefore =
    "Usage: cyclonym-name [--canonical] [RING...]\n"
    "       cyclonym-name --all\n"
    "       cyclonym-name --random N [--seed S]\n"
    "\n"
    "Names substituted benzene rings by the rules of the Cyclonym drill program.\n"
    "\n";
constexpr std::string_view HelpAfter =
    "\n"
    "Blanks around a group are allowed; quote a ring that holds them. Example:\n"
    "\n"
    "  cyclonym-name \"NH2,Br,H,CH3,NO2,H\"      prints 2-bromo-4-methyl-5-nitroaniline\n"
    "\n"
    "With no RING, rings are read from standard input, one per line; blank lines are\n"
    "skipped. Each ring gives one line of output, its name.\n"
    "\n"
    "Options:\n"
    "  --canonical  print the ring in the numbering of its name (the group at locant 1\n"
    "               first), a tab, then the name\n"
    "  --all        print every ring the drill program can show, once each (149,812\n"
    "               lines): the ring, a tab, and its name; the complete answer key\n"
    "  --random N   make N compounds (1 to 10000000) as the drill program does, one\n"
    "               line each in the form of --all\n"
    "  --seed S     with --random: start the random source from S (0 to 2^64-1), so\n"
    "               that the same S gives the same compounds; by default it starts\n"
    "               from the time of day\n"
    "  --help       show this text\n"
    "  --version    print the version\n"
    "\n"
    "A ring that cannot be read is reported on standard error with its line or\n"
    "argument number, and the others are still named. Exit status: 0 when every ring\n"
    "was named, 1 when any was refused, 2 for a wrong command line.\n";

constexpr std::uint64_t MaxRandomCompounds = 10'000'000;

struct Options {
  bool canonical = false;
  bool all = false;
  std::uint64_t random = 0;  // compounds to make; 0 when --random is not given
  bool seeded = false;
  std::uint64_t seed = 0;
  struct Ring {
    std::string_view text;
    std::size_t argument;  // its place on the command line, counting from 1
  };
  std::vector<Ring> rings;
};

class Namer {
 public:
  Namer(const Options& options, std::ostream& out, std::ostream& err)
      : options_(options), out_(out), err_(err) {}

  // Names one ring, or reports why it cannot; where says which input it came from.
  void Name(std::string_view text, std::string_view where) {
    RingCodes ring{};
    if (!ParseRing(text, ring, error_)) {
      Refuse(where, error_);
      return;
    }
    PlaceRing(ring);
    NameCompound();
    if (options_.canonical) out_ << FormatRing(Compound.Canonical) << '\t';
    out_ << Compound.CorrectName << '\n';
  }

  void Refuse(std::string_view where, std::string_view why) {
    err_ << where << ": " << why << '\n';
    refused_ = true;
  }

  bool refused() const { return refused_; }

 private:
  const Options& options_;
  std::ostream& out_;
  std::ostream& err_;
  std::string error_;
  bool refused_ = false;
};

// Reads one line into line, at most MaxLineLength characters of it; the rest of a longer
// line is read and dropped, and too_long says so. A "\r" before the newline is dropped.
// Returns false at the end of the input when no line was there.
bool ReadLine(std::streambuf& in, std::string& line, bool& too_long) {
  line.clear();
  too_long = false;
  int c = in.sbumpc();
  if (c == std::char_traits<char>::eof()) return false;
  while (c != std::char_traits<char>::eof() && c != '\n') {
    if (line.size() < MaxLineLength + 1) {
      line.push_back(static_cast<char>(c));
    } else {
      too_long = true;
    }
    c = in.sbumpc();
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > MaxLineLength) too_long = true;
  return true;
}

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

void NameLines(std::istream& in, Namer& namer) {
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) return;
  std::string line;
  bool too_long = false;
  for (std::size_t number = 1; ReadLine(*buffer, line, too_long); ++number) {
    std::string where = "line " + std::to_string(number);
    if (too_long) {
      namer.Refuse(where,
                   "line too long (more than " + std::to_string(MaxLineLength) + " characters)");
    } else if (!IsBlankLine(line)) {
      namer.Name(line, where);
    }
  }
}

void WriteRing(std::ostream& out, const RingCodes& ring) {
  for (std::size_t p = 1; p <= RingSize; ++p) {
    if (p > 1) out << ',';
    out << SubstituentTable[ring[p]].Formula;
  }
}

// One line of --all and --random: the compound in Compound as drawn, a tab, its name.
void WriteKeyLine(std::ostream& out) {
  WriteRing(out, Compound.Ring);
  out << '\t' << Compound.CorrectName << '\n';
}

void WriteAnswerKey(std::ostream& out) {
  for (const RingCodes& ring : GenerableRings()) {
    PlaceRing(ring);
    NameCompound();
    WriteKeyLine(out);
    if (!out) return;
  }
}

void WriteRandomCompounds(const Options& options, std::ostream& out) {
  SeedRun(options.seeded ? std::optional<std::uint64_t>(options.seed) : std::nullopt);
  for (std::uint64_t i = 0; i < options.random && out; ++i) {
    GenerateCompound();
    NameCompound();
    WriteKeyLine(out);
  }
}

int UsageError(std::ostream& err, std::string_view message) {
  err << "cyclonym-name: " << message << "; see cyclonym-name --help\n";
  return ExitUsage;
}

}  // namespace

int RunNameTool(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  Options options;
  bool options_done = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (!options_done && arg.starts_with("-")) {
      if (arg == "--") {
        options_done = true;
      } else if (arg == "--help" || arg == "-h") {
        out << HelpBefore << RingNotationHelp << HelpAfter;
        return out ? ExitNamed : ExitUsage;
      } else if (arg == "--version") {
        out << VersionLine << '\n';
        return out ? ExitNamed : ExitUsage;
      } else if (arg == "--canonical") {
        options.canonical = true;
      } else if (arg == "--all") {
        options.all = true;
      } else if (arg == "--random" || arg == "--seed") {
        if (i + 1 == args.size()) return UsageError(err, std::string(arg) + " needs a number");
        std::string_view number = args[++i];
        std::uint64_t value = 0;
        bool whole = ParseWholeNumber(number, value);
        if (arg == "--random") {
          if (!whole || value < 1 || value > MaxRandomCompounds) {
            return UsageError(err, "--random takes a whole number from 1 to 10000000, not " +
                                       QuoteForMessage(number));
          }
          options.random = value;
        } else {
          if (!whole) {
            return UsageError(err, "--seed takes a whole number from 0 to " +
                                       std::to_string(UINT64_MAX) + ", not " +
                                       QuoteForMessage(number));
          }
          options.seeded = true;
          options.seed = value;
        }
      } else {
        return UsageError(err, "unknown option " + QuoteForMessage(arg));
      }
    } else {
      options.rings.push_back({arg, i + 1});
    }
  }

  const bool generating = options.all || options.random > 0;
  if (options.all && options.random > 0) {
    return UsageError(err, "--all and --random do not go together");
  }
  if (generating && (options.canonical || !options.rings.empty())) {
    return UsageError(err, std::string(options.all ? "--all" : "--random") +
                               " takes no rings and no --canonical");
  }
  if (options.seeded && options.random == 0) return UsageError(err, "--seed goes with --random");

  Namer namer(options, out, err);
  if (options.all) {
    WriteAnswerKey(out);
  } else if (options.random > 0) {
    WriteRandomCompounds(options, out);
  } else if (options.rings.empty()) {
    NameLines(in, namer);
  } else {
    for (const Options::Ring& ring : options.rings) {
      namer.Name(ring.text, "argument " + std::to_string(ring.argument));
    }
  }

  out.flush();
  if (!out) {
    err << "cyclonym-name: cannot write the output\n";
    return ExitUsage;
  }
  return namer.refused() ? ExitRefused : ExitNamed;
}

}  // namespace cyclonym
