#include "tools/name/name_tool.h"

#include <array>
#include <cassert>
#include <cerrno>
#include <ios>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "model/compound.h"
#include "model/generation_outcomes.h"
#include "model/generator.h"
#include "model/one_based.h"
#include "model/ring_notation.h"
#include "naming/accepted_names.h"
#include "naming/answer_key.h"
#include "naming/naming.h"
#include "text/text.h"
#include "tools/common/blocks_in_order.h"
#include "tools/common/input_lines.h"
#include "tools/common/run_options.h"
#include "tools/common/sheet_compounds.h"
#include "tools/name/answer_lines.h"
#include "tools/name/progress_summary.h"
#include "tools/name/sheet_grading.h"
#include "version.h"

namespace cyclonym {
namespace {

// The help, around the ring notation's own description.
constexpr std::string_view HelpBefore =
    "Usage: cyclonym-name [--canonical] [--format F] [--rules KEY] [RING...]\n"
    "       cyclonym-name --all [--format F] [--rules KEY]\n"
    "       cyclonym-name --accepted [--canonical | --all | --random N ...] [--rules KEY]\n"
    "                     [RING...]\n"
    "       cyclonym-name --random N [--seed S] [--groups MIN-MAX] [--with G,...]\n"
    "                     [--without G,...] [--parents MIN-MAX] [--verbose]\n"
    "                     [--format F] [--rules KEY]\n"
    "       cyclonym-name --read [NAME...]\n"
    "       cyclonym-name --check [--rules KEY] [RING NAME]\n"
    "       cyclonym-name --progress FILE...\n"
    "       cyclonym-name --check --sheet N --seed S [--groups MIN-MAX] [--with G,...]\n"
    "                     [--without G,...] [--rules KEY] [--format tsv|csv|jsonl]\n"
    "\n"
    "Names substituted benzene rings by the rules of the Cyclonym drill program, or\n"
    "with --rules by IUPAC's.\n"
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
    "  --accepted   print every name the answer key accepts, separated by tabs, the\n"
    "               name the key prints first: NAME<TAB>NAME..., after the ring and a\n"
    "               tab with --canonical, --all or --random. The drill's key and pin\n"
    "               accept one name each; iupac also the preferred IUPAC name and the\n"
    "               other names the general rules allow (1-chloro-4-vinylbenzene and\n"
    "               1-chloro-4-ethenylbenzene beside 4-chlorostyrene, o-xylene beside\n"
    "               1,2-xylene and 1,2-dimethylbenzene). Lines only, no --format\n"
    "  --seed S     with --random: start the random source from S (0 to 2^64-1), so\n"
    "               that the same S gives the same compounds; by default it starts\n"
    "               from the time of day\n"
    "  --groups MIN-MAX\n"
    "               with --random: keep only compounds of MIN to MAX groups (the drill\n"
    "               makes 1 to 4), or of exactly N with --groups N\n"
    "  --with G,... with --random: keep only compounds that carry each of these\n"
    "               groups, written as in a RING and separated by commas\n"
    "  --without G,...\n"
    "               with --random: keep only compounds that carry none of these groups\n"
    "  --parents MIN-MAX\n"
    "               with --random: keep only compounds with MIN to MAX groups that\n"
    "               give a parent name of their own (COOH, CHO, OH, OCH3, NH2, CN,\n"
    "               CH=CH2, CH3), or exactly N with --parents N\n"
    "  --verbose    with --random: print on standard error the seed, the chance that a\n"
    "               compound drawn passes the filters, and how many were drawn\n"
    "  --format F   write each ring in the form F: tsv, the lines above (the default);\n"
    "               smi, its SMILES, a tab and its name; sdf, an SD file of MOL\n"
    "               records with 2-D coordinates standing as drawn, the name as the\n"
    "               title and as the data item NAME, the ring as RING; jsonl, one\n"
    "               JSON object a line with \"ring\", \"name\" and \"smiles\". With\n"
    "               --canonical the ring and its structure are in the numbering of\n"
    "               the name, as the drill program's Redraw shows it\n"
    "  --read       read names back to rings: each NAME (or line), in the drill's\n"
    "               form or another (benzene-1,3-diol, p-nitrophenol, m-cresol,\n"
    "               catechol, \"Phenol, 4-nitro-\", 4-nitrochlorobenzene; the manual\n"
    "               page lists them), gives its ring numbered as the name numbers it\n"
    "               (locant 1 first)\n"
    "  --check      judge answers: RING NAME (or several pairs), or with none the\n"
    "               lines RING<TAB>NAME of standard input; prints the verdict\n"
    "               (correct, typing, order, numbering, other-name, other-compound,\n"
    "               incomplete, unreadable), a tab, and a sentence for the student; a\n"
    "               line that cannot be judged gives \"error\", a tab and why\n"
    "  --sheet N    with --check and --seed: grade the answers to the sheet that\n"
    "               cyclonym-draw --sheet N --seed S makes with the same filters and\n"
    "               --rules (its footer gives the command); see Grading a sheet below\n"
    "  --progress   summarise a class: each FILE is one student's record of answers\n"
    "               as the program's Progress window exports it (CSV); prints a line\n"
    "               for each student (the file's name) and one for the class, with\n"
    "               the compounds done, right on the first try, the answers by\n"
    "               verdict and the compounds whose answer was shown or abandoned\n"
    "  --rules KEY  the answer key: the rules that the names follow, --canonical\n"
    "               numbers the ring by and --check judges by. drill, the drill\n"
    "               program's own (the default); iupac, IUPAC names of 2013 as\n"
    "               introductory courses write them (4-chloroanisole); pin, the\n"
    "               preferred IUPAC names of 2013 (1-chloro-4-methoxybenzene).\n"
    "               --random makes the same compounds whatever the key\n"
    "  --help       show this text\n"
    "  --version    print the version\n"
    "\n"
    "With --groups, --with, --without or --parents, compounds are made as the drill makes them "
    "and\n"
    "only those that pass are kept, so the same seed and filters give the same\n"
    "compounds, and without them the set is the drill's own. Filters that no compound\n"
    "of the drill can pass are refused.\n"
    "\n"
    "With --read, a name that cannot be read, or leaves places open, is refused like\n"
    "a ring, with the character where reading stopped; with --check, a line without\n"
    "a tab or with a ring that cannot be read, which also gives its line of output,\n"
    "\"error\", so that every verdict stays beside its answer; with --progress, a\n"
    "file that is not an export, with the line where it goes wrong, and the other\n"
    "files are summed.\n"
    "\n"
    "Grading a sheet: --check --sheet N --seed S reads standard input in one of three\n"
    "forms: a class file in CSV with the header student,1,2,...,N and a row per\n"
    "student (a field with a comma, quote or line break in double quotes); lines\n"
    "QUESTION<TAB>ANSWER, when the first line is so; or else one answer a line in\n"
    "question order. It writes three tables, each under a header line and parted by\n"
    "a blank line, every line starting with its table's name:\n"
    "  answer    student, question, ring, answer, verdict, sentence: one for each\n"
    "            line or cell, in its place; \"error\" and why for one not judged\n"
    "  student   student, right, questions, and how many answers were each kind of\n"
    "            miss (typing ... unreadable), unanswered and error\n"
    "  question  question, ring, name, answered, right, commonest-miss and its count\n"
    "--format tsv (the default) writes a tab, newline, carriage return and backslash\n"
    "of a field as \\t, \\n, \\r and \\\\, other control characters as \\xNN; csv is\n"
    "for a spreadsheet (a UTF-8 mark, CRLF, quotes where needed, and a student's text\n"
    "that starts with = + - @ behind a ' so that it is not taken for a formula);\n"
    "jsonl gives each line as an object with those keys. A row of a class file with\n"
    "another number of fields than the header is not judged, since its answers would\n"
    "stand under the wrong questions.\n"
    "\n"
    "A ring that cannot be read is reported on standard error with its line or\n"
    "argument number, and the others are still named. Exit status: 0 when every ring\n"
    "was named, 1 when any was refused (with --check: some line could not be judged),\n"
    "2 for a wrong command line or filters that no compound of the drill can pass (or\n"
    "too few for the sheet), or when standard input could not be read or the output\n"
    "could not be written.\n";

// Where the run's output failed: the first failed write's errno (0 when the system gave
// none, as for a test's string stream), kept once the stream has gone bad. A stream gone
// bad writes nothing more, so errno still holds the failed write's reason when this runs
// right after it; the caller clears errno before writing.
struct OutputState {
  bool failed = false;
  int error = 0;

  bool Failed(const std::ostream& out) {
    if (!failed && !out) {
      failed = true;
      error = errno;
    }
    return failed;
  }
};

// The names the key accepts for the ring, separated by tabs, its printed name first.
std::string AcceptedLine(const RingCodes& ring, AnswerKey key) {
  std::string line;
  for (const AcceptedName& accepted : AcceptedNames(ring, key)) {
    if (!line.empty()) line += '\t';
    line += accepted.name.view();
  }
  return line;
}

class Namer {
 public:
  Namer(const NameOptions& options, std::ostream& out, std::ostream& err, OutputState& output)
      : options_(options), out_(out), err_(err), output_(output) {}

  // Names one ring, or reports why it cannot; where says which input it came from. Returns
  // false once the output has failed.
  bool Name(std::string_view text, std::string_view where) {
    if (options_.read || options_.check) {
      if (text.size() > MaxLineLength) {
        error_ = "line too long (more than " + std::to_string(MaxLineLength) + " characters)";
        return Answer(false, where);
      }
      const bool taken = options_.read ? ReadNameLine(text, line_, error_)
                                       : CheckAnswerLine(text, options_.answer_key, line_, error_);
      return Answer(taken, where);
    }
    RingCodes ring{};
    if (!ParseRing(text, ring, error_)) {
      Refuse(where, error_);
      return true;
    }
    const RingName named = NameRing(ring, options_.answer_key);
    errno = 0;
    if (options_.accepted) {
      if (options_.canonical) out_ << FormatRing(named.numbering) << '\t';
      out_ << AcceptedLine(ring, options_.answer_key) << '\n';
    } else if (options_.format != NameFormat::Tsv) {
      WriteRecord(ring, named);
    } else {
      if (options_.canonical) out_ << FormatRing(named.numbering) << '\t';
      out_ << named.name << '\n';
    }
    return !output_.Failed(out_);
  }

  // --check on the command line: a ring and a name.
  bool Check(std::string_view ring, std::string_view name, std::string_view where) {
    return Answer(CheckAnswer(ring, name, options_.answer_key, line_, error_), where);
  }

  void Refuse(std::string_view where, std::string_view why) {
    err_ << where << ": " << why << '\n';
    refused_ = true;
  }

  bool refused() const { return refused_; }

  // Whether a line that cannot be taken gives a line of output: --check's "error".
  bool Judges() const { return options_.check; }

 private:
  // The named compound in a chemistry format: the ring as given, or with --canonical in the
  // numbering of its name, the structure drawn as the program's Redraw draws it.
  void WriteRecord(const RingCodes& ring, const RingName& named) {
    record_.clear();
    AppendNameRecord(options_.format, options_.canonical ? named.numbering : ring,
                     named.name.view(), record_);
    out_ << record_;
  }

  // Writes the line of --read or --check, or reports why there is none. A --check line
  // that cannot be judged still gives its line, the verdict "error" and the reason, so
  // that every verdict after it stays beside its answer.
  bool Answer(bool taken, std::string_view where) {
    if (!taken) {
      Refuse(where, error_);
      if (!options_.check) return true;
      line_ = "error\t" + std::string(where) + ": " + error_;
    }
    errno = 0;
    out_ << line_ << '\n';
    return !output_.Failed(out_);
  }

  const NameOptions& options_;
  std::ostream& out_;
  std::ostream& err_;
  OutputState& output_;
  std::string error_;
  std::string record_;
  std::string line_;
  bool refused_ = false;
};

// Names the lines of in until its end or the first failed write. Returns false, having
// reported it, when in could not be read.
bool NameLines(std::istream& in, Namer& namer, std::ostream& err) {
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) return true;
  InputLines lines(*buffer);
  std::string line;
  bool too_long = false;
  try {
    while (lines.Next(line, too_long)) {
      std::string where = "line " + std::to_string(lines.number());
      if (too_long && namer.Judges()) {
        if (!namer.Name(line, where)) return true;
      } else if (too_long) {
        namer.Refuse(where,
                     "line too long (more than " + std::to_string(MaxLineLength) + " characters)");
      } else if (!TrimBlanks(line).empty() && !namer.Name(line, where)) {
        return true;  // the output is gone; the caller reports it
      }
    }
  } catch (const std::ios_base::failure& failure) {
    err << "cyclonym-name: cannot read standard input: " << ReadFailureText(failure) << '\n';
    return false;
  }
  return true;
}

// The key's line of a compound: the ring as drawn, a tab, its name and the end of the
// line. Every piece is copied as a block of one size, whatever its length, and the end
// moved on by its length: a copy of a length that changes from line to line costs a call
// and a mispredicted branch for each. So a line needs LongestKeyLine characters free.
constexpr std::size_t LongestKeyLine = RingSize * LabelLength + (RingSize - 1) + 1 + NameLength + 1;

// A group's formula and a comma, padded to 8 characters, and the length of the two.
struct KeyLabel {
  char text[8] = {};
  std::size_t length = 0;
};
using KeyLabels = OneBased<KeyLabel, SubstituentKinds>;

const KeyLabels& KeyLabelsOf() {
  static const KeyLabels labels = [] {
    KeyLabels made;
    for (SubstituentCode code = 1; code <= SubstituentKinds; ++code) {
      const std::string_view formula = SubstituentTable[code].Formula;
      static_assert(LabelLength + 1 <= sizeof(KeyLabel::text));
      std::char_traits<char>::copy(made[code].text, formula.data(), formula.size());
      made[code].text[formula.size()] = ',';
      made[code].length = formula.size() + 1;
    }
    return made;
  }();
  return labels;
}

// Puts the key's line of the ring at `at`, which has LongestKeyLine characters free, and
// returns its end.
char* PutKeyLine(char* at, const RingCodes& ring, const NameText& name) {
  const KeyLabels& labels = KeyLabelsOf();
  for (std::size_t p = 1; p <= RingSize; ++p) {
    const KeyLabel& label = labels[ring[p]];
    std::char_traits<char>::copy(at, label.text, sizeof label.text);
    at += label.length;
  }
  at[-1] = '\t';  // for the comma after the last group
  // The name's whole array, NameLength characters and its end, whatever its length.
  std::char_traits<char>::copy(at, name.view().data(), NameLength + 1);
  at += name.size();
  *at++ = '\n';
  return at;
}

// The lines of --random, one for each compound, in the key's form or a chemistry format.
// They are gathered into blocks, and the stream is written once for every block rather
// than a dozen times for every line.
class KeyLines {
 public:
  KeyLines(std::ostream& out, OutputState& output, NameFormat format)
      : out_(out), output_(output), format_(format), block_(new char[BlockSize]) {
    if (format_ != NameFormat::Tsv) records_.reserve(BlockSize);
  }

  // Adds the line of the ring, as drawn, and its name. Returns false once the output has
  // failed.
  bool Add(const RingCodes& ring, const NameText& name) {
    if (format_ != NameFormat::Tsv) return AddRecord(ring, name.view());
    // The block keeps LongestKeyLine free for the line.
    size_ = static_cast<std::size_t>(PutKeyLine(block_.get() + size_, ring, name) - block_.get());
    return BlockSize - size_ >= LongestKeyLine || Write();
  }

  // Writes the lines gathered so far. Returns false once the output has failed.
  bool Write() {
    errno = 0;
    if (format_ == NameFormat::Tsv) {
      out_.write(block_.get(), static_cast<std::streamsize>(size_));
    } else {
      out_.write(records_.data(), static_cast<std::streamsize>(records_.size()));
      records_.clear();
    }
    size_ = 0;
    return !output_.Failed(out_);
  }

 private:
  static constexpr std::size_t BlockSize = std::size_t{1} << 16;

  // The compound as drawn in a chemistry format.
  // The records are appended straight to a block of their own, a string.
  bool AddRecord(const RingCodes& ring, std::string_view name) {
    const std::size_t before = records_.size();
    AppendNameRecord(format_, ring, name, records_);
    assert(records_.size() - before <= LongestNameRecord);
    static_cast<void>(before);
    return BlockSize - records_.size() >= LongestNameRecord || Write();
  }

  std::ostream& out_;
  OutputState& output_;
  NameFormat format_;
  std::string records_;
  std::unique_ptr<char[]> block_;
  std::size_t size_ = 0;
};

// The line of --accepted with --all or --random: the ring, a tab and its accepted names.
void AppendAcceptedLine(const RingCodes& ring, AnswerKey key, std::string& out) {
  out += FormatRing(ring);
  out += '\t';
  out += AcceptedLine(ring, key);
  out += '\n';
}

bool WriteAcceptedLine(const RingCodes& ring, AnswerKey key, std::ostream& out,
                       OutputState& output) {
  errno = 0;
  std::string line;
  AppendAcceptedLine(ring, key, line);
  out << line;
  return !output.Failed(out);
}

// The answer key, --all: every ring the generator makes, in its order. The rings are
// listed and named in blocks on the machine's cores, and the blocks written in order, so
// the output is the same as one thread's.
void WriteAnswerKey(NameFormat format, AnswerKey key, bool accepted, std::ostream& out,
                    OutputState& output) {
  // A block of lines of the key is about 25 kB, of records up to 40 times that: fewer
  // records go into a block.
  constexpr std::size_t RingsInBlock = 512;
  const bool records = accepted || format != NameFormat::Tsv;
  const std::size_t rings_in_block = records ? RingsInBlock / 4 : RingsInBlock;
  const std::size_t blocks = (GenerableRingCount() + rings_in_block - 1) / rings_in_block;
  const MakeBlock make = [&](std::size_t index, std::string& buffer) -> std::size_t {
    std::array<RingCodes, RingsInBlock> rings;
    const std::size_t count = GenerableRingsFrom(
        index * rings_in_block, std::span<RingCodes>(rings.data(), rings_in_block));
    if (records) {
      buffer.clear();
      for (std::size_t i = 0; i < count; ++i) {
        if (accepted) {
          AppendAcceptedLine(rings[i], key, buffer);
        } else {
          AppendNameRecord(format, rings[i], NameRing(rings[i], key).name.view(), buffer);
        }
      }
      return buffer.size();
    }
    // The buffer keeps LongestKeyLine free for every line; its room is made once.
    if (buffer.size() < RingsInBlock * LongestKeyLine) buffer.resize(RingsInBlock * LongestKeyLine);
    char* at = buffer.data();
    for (std::size_t i = 0; i < count; ++i) {
      at = PutKeyLine(at, rings[i], NameRing(rings[i], key).name);
    }
    return static_cast<std::size_t>(at - buffer.data());
  };
  const WriteBlock write = [&](std::string_view block) {
    errno = 0;
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    return !output.Failed(out);
  };
  WriteBlocksInOrder(blocks, make, write);
}

// A run that must draw many compounds for each one its filters keep says how far it has
// come: a line on standard error each time another this many have been drawn, when it
// expects to draw more than that in all.
constexpr std::uint64_t ProgressEvery = std::uint64_t{1} << 27;

void WriteRandomCompounds(const NameOptions& options, std::ostream& out, std::ostream& err,
                          OutputState& output) {
  const std::uint64_t seed =
      SeedRun(options.seeded ? std::optional<std::uint64_t>(options.seed) : std::nullopt);
  if (options.verbose) {
    err << "cyclonym-name: seed " << seed
        << "\ncyclonym-name: " << PassingChanceText(options.filter) << '\n';
  }
  const double expected = static_cast<double>(options.random) *
                          static_cast<double>(OutcomeWeightTotal) /
                          static_cast<double>(PassingWeight(options.filter));
  const bool progress = expected > static_cast<double>(ProgressEvery);
  if (progress) {
    err << "cyclonym-name: about " << static_cast<std::uint64_t>(expected)
        << " compounds must be drawn to keep " << options.random << "; a line for every "
        << ProgressEvery << " drawn follows\n";
  }
  std::uint64_t drawn = 0;
  KeyLines lines(out, output, options.format);
  for (std::uint64_t i = 0; i < options.random; ++i) {
    const std::uint64_t before = drawn;
    drawn += GeneratePassingCompound(options.filter);
    // The generator leaves its compound in the record, as it does for the drill.
    const RingCodes ring = Compound.Ring;
    if (options.accepted ? !WriteAcceptedLine(ring, options.answer_key, out, output)
                         : !lines.Add(ring, NameRing(ring, options.answer_key).name)) {
      return;
    }
    if (progress && drawn / ProgressEvery > before / ProgressEvery) {
      err << "cyclonym-name: " << i + 1 << " of " << options.random << " compounds kept, " << drawn
          << " drawn\n";
    }
  }
  if (!lines.Write()) return;
  if (options.verbose) {
    err << "cyclonym-name: " << drawn << " compounds drawn, " << options.random << " kept\n";
  }
}

// Flushes out and reports a failed write, of this flush or before. Returns whether the
// output is whole.
bool FinishOutput(std::ostream& out, std::ostream& err, OutputState& output) {
  if (!output.failed) {
    errno = 0;
    out.flush();
  }
  if (!output.Failed(out)) return true;
  err << "cyclonym-name: cannot write the output";
  if (output.error != 0) err << ": " << SystemMessage(output.error);
  err << '\n';
  return false;
}

// --read, --check and --progress go with no other way of working, nor with each other;
// --check takes its rings and names in pairs, --progress at least one file.
bool CheckAnswerOptions(const NameOptions& options, std::string& error) {
  if (options.accepted) {
    if (options.read || options.check || options.progress) {
      error = "--accepted goes with no --read, --check or --progress";
      return false;
    }
    if (options.format != NameFormat::Tsv) {
      error = "--accepted writes lines of names, and takes no --format";
      return false;
    }
  }
  if (options.progress) {
    if (options.read || options.check) {
      error = "--progress goes with no --read or --check";
    } else if (options.rings.empty()) {
      error = "--progress needs one FILE or more: the exports of the program's Progress window";
    } else if (options.all || options.random > 0 || options.canonical ||
               options.format != NameFormat::Tsv || options.sheet > 0) {
      error = "--progress takes no --all, --random, --canonical, --format or --sheet";
    } else {
      return true;
    }
    return false;
  }
  if (options.sheet > 0 && !options.check) {
    error =
        "--sheet goes with --check, which grades the answers to a sheet; cyclonym-draw "
        "--sheet prints one";
    return false;
  }
  if (options.format == NameFormat::Csv && options.sheet == 0) {
    error = "--format csv goes with --check --sheet";
    return false;
  }
  if (!options.read && !options.check) return true;
  const std::string_view mode = options.read ? "--read" : "--check";
  const bool sheet_format = options.format == NameFormat::Tsv ||
                            options.format == NameFormat::Csv ||
                            options.format == NameFormat::Jsonl;
  if (options.read && options.check) {
    error = "--read and --check do not go together";
  } else if (options.all || options.random > 0 || options.canonical) {
    error = std::string(mode) + " takes no --all, --random or --canonical";
  } else if (options.sheet == 0 && options.format != NameFormat::Tsv) {
    error = std::string(mode) + " takes no --format; --check --sheet writes tsv, csv or jsonl";
  } else if (options.sheet > 0 && !sheet_format) {
    error = "--check --sheet writes --format tsv, csv or jsonl";
  } else if (options.sheet > 0 && !options.seeded) {
    error = "--check --sheet needs the sheet's --seed, which its footer gives";
  } else if (options.sheet > 0 && !options.rings.empty()) {
    error = "--check --sheet reads the answers from standard input and takes no arguments";
  } else if (options.check && options.rings.size() % 2 != 0) {
    error = "--check takes a RING and a NAME";
  } else {
    return true;
  }
  return false;
}

// Reads the whole of in into text, at most MaxGradingInput bytes. Returns false, having
// reported it, when in could not be read or holds more.
bool ReadWholeInput(std::istream& in, std::string& text, std::ostream& err) {
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) return true;
  try {
    char block[1 << 14];
    while (true) {
      const std::streamsize got = buffer->sgetn(block, sizeof block);
      if (got <= 0) break;
      text.append(block, static_cast<std::size_t>(got));
      if (text.size() > MaxGradingInput) {
        err << "cyclonym-name: standard input holds more than " << MaxGradingInput / (1 << 20)
            << " MiB, more than the answers of any class\n";
        return false;
      }
    }
  } catch (const std::ios_base::failure& failure) {
    err << "cyclonym-name: cannot read standard input: " << ReadFailureText(failure) << '\n';
    return false;
  }
  return true;
}

// --check --sheet: the answers of standard input judged by the questions of the sheet that
// cyclonym-draw makes with the same options.
int GradeSheetAnswers(const NameOptions& options, std::istream& in, std::ostream& out,
                      std::ostream& err, OutputState& output) {
  std::string input;
  if (!ReadWholeInput(in, input, err)) return ExitUsage;
  SeedRun(options.seed);
  const std::vector<SheetCompound> sheet =
      MakeSheetCompounds(options.sheet, options.filter, options.answer_key);
  errno = 0;
  const bool all_judged = GradeSheet(sheet, input, options.format, out);
  output.Failed(out);
  if (!FinishOutput(out, err, output)) return ExitUsage;
  if (!all_judged) {
    err << "cyclonym-name: some lines could not be judged; their verdict is \"error\"\n";
    return ExitRefused;
  }
  return ExitDone;
}

int UsageError(std::ostream& err, std::string_view message) {
  err << "cyclonym-name: " << message << "; see cyclonym-name --help\n";
  return ExitUsage;
}

// Reads the value of --format, the argument after args[i], and moves i onto it.
bool ReadFormat(std::span<const std::string_view> args, std::size_t& i, NameOptions& options,
                std::string& error) {
  if (i + 1 == args.size()) {
    error = "--format needs a format: tsv, smi, sdf, jsonl or csv";
    return false;
  }
  std::string_view value = args[++i];
  std::optional<NameFormat> format = NameFormatOf(value);
  if (!format) {
    error = "--format is tsv, smi, sdf, jsonl or csv, not " + QuoteForMessage(value);
    return false;
  }
  options.format = *format;
  return true;
}

}  // namespace

bool ReadNameOptions(std::span<const std::string_view> args, NameOptions& options,
                     std::string& error) {
  bool options_done = false;
  std::string_view filter;   // the first filter option given: with --random or --sheet
  std::string_view verbose;  // --verbose, if given: with --random only
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (!options_done && arg.starts_with("-")) {
      if (arg == "--") {
        options_done = true;
      } else if (arg == "--help" || arg == "-h") {
        options.help = true;
        return true;
      } else if (arg == "--version") {
        options.version = true;
        return true;
      } else if (arg == "--canonical") {
        options.canonical = true;
      } else if (arg == "--all") {
        options.all = true;
      } else if (arg == "--accepted") {
        options.accepted = true;
      } else if (arg == "--format") {
        if (!ReadFormat(args, i, options, error)) return false;
      } else if (arg == "--rules") {
        if (i + 1 == args.size()) {
          error = AnswerKeyMissing();
          return false;
        }
        if (!ReadAnswerKeyOption(args[++i], options.answer_key, error)) return false;
      } else if (IsFilterOption(arg) || arg == "--verbose") {
        if (arg == "--verbose" ? verbose.empty() : filter.empty()) {
          (arg == "--verbose" ? verbose : filter) = arg;
        }
        if (arg == "--verbose") {
          options.verbose = true;
        } else if (i + 1 == args.size()) {
          error = std::string(arg) + " needs a value";
          return false;
        } else if (!ReadFilterOption(arg, args[++i], options.filter, error)) {
          return false;
        }
      } else if (arg == "--read") {
        options.read = true;
      } else if (arg == "--check") {
        options.check = true;
      } else if (arg == "--progress") {
        options.progress = true;
      } else if (arg == "--sheet") {
        std::uint64_t value = 0;
        if (i + 1 == args.size()) {
          error = "--sheet needs a number";
          return false;
        }
        std::string_view number = args[++i];
        if (!ParseWholeNumber(number, value) || value < 1 || value > MaxSheetCompounds) {
          error = "--sheet takes a whole number from 1 to " + std::to_string(MaxSheetCompounds) +
                  ", not " + QuoteForMessage(number);
          return false;
        }
        options.sheet = static_cast<int>(value);
      } else if (arg == "--random" || arg == "--seed") {
        if (i + 1 == args.size()) {
          error = std::string(arg) + " needs a number";
          return false;
        }
        std::string_view number = args[++i];
        std::uint64_t value = 0;
        bool whole = ParseWholeNumber(number, value);
        if (arg == "--random") {
          if (!whole || value < 1 || value > MaxRandomCompounds) {
            error =
                "--random takes a whole number from 1 to 10000000, not " + QuoteForMessage(number);
            return false;
          }
          options.random = value;
        } else {
          if (!whole) {
            error = "--seed takes a whole number from 0 to " + std::to_string(UINT64_MAX) +
                    ", not " + QuoteForMessage(number);
            return false;
          }
          options.seeded = true;
          options.seed = value;
        }
      } else {
        error = "unknown option " + QuoteForMessage(arg);
        return false;
      }
    } else {
      options.rings.push_back({arg, i + 1});
    }
  }

  const bool generating = options.all || options.random > 0;
  if (options.all && options.random > 0) {
    error = "--all and --random do not go together";
    return false;
  }
  if (generating && (options.canonical || !options.rings.empty())) {
    error = std::string(options.all ? "--all" : "--random") + " takes no rings and no --canonical";
    return false;
  }
  if (options.seeded && options.random == 0 && options.sheet == 0) {
    error = "--seed goes with --random or --check --sheet";
    return false;
  }
  if (!filter.empty() && options.random == 0 && options.sheet == 0) {
    error = std::string(filter) + " goes with --random or --check --sheet";
    return false;
  }
  if (!verbose.empty() && options.random == 0) {
    error = "--verbose goes with --random";
    return false;
  }
  return CheckAnswerOptions(options, error);
}

int RunNameTool(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  NameOptions options;
  std::string error;
  if (!ReadNameOptions(args, options, error)) return UsageError(err, error);

  if ((options.random > 0 || options.sheet > 0) && !options.help && !options.version) {
    const std::string why = options.sheet > 0 ? WhyNoSheet(options.sheet, options.filter)
                                              : WhyNoCompoundPasses(options.filter);
    if (!why.empty()) {
      err << "cyclonym-name: " << why << '\n';
      return ExitUsage;
    }
  }

  OutputState output;
  if (options.help || options.version) {
    errno = 0;
    if (options.help) {
      out << HelpBefore << RingNotationHelp << HelpAfter;
    } else {
      out << VersionLine << '\n';
    }
    output.Failed(out);
    return FinishOutput(out, err, output) ? ExitDone : ExitUsage;
  }

  if (options.progress) {
    std::vector<std::string_view> files;
    for (const NameOptions::Ring& file : options.rings) files.push_back(file.text);
    std::string table;
    std::vector<std::string> errors;
    SummariseProgress(files, table, errors);
    for (const std::string& e : errors) err << "cyclonym-name: " << e << '\n';
    errno = 0;
    out << table;
    output.Failed(out);
    if (!FinishOutput(out, err, output)) return ExitUsage;
    return errors.empty() ? ExitDone : ExitRefused;
  }
  if (options.sheet > 0) return GradeSheetAnswers(options, in, out, err, output);

  Namer namer(options, out, err, output);
  bool read = true;
  if (options.all) {
    WriteAnswerKey(options.format, options.answer_key, options.accepted, out, output);
  } else if (options.random > 0) {
    WriteRandomCompounds(options, out, err, output);
  } else if (options.rings.empty()) {
    read = NameLines(in, namer, err);
  } else if (options.check) {
    for (std::size_t i = 0; i + 1 < options.rings.size(); i += 2) {
      const NameOptions::Ring& ring = options.rings[i];
      const std::string where = "argument " + std::to_string(ring.argument);
      if (!namer.Check(ring.text, options.rings[i + 1].text, where)) break;
    }
  } else {
    for (const NameOptions::Ring& ring : options.rings) {
      if (!namer.Name(ring.text, "argument " + std::to_string(ring.argument))) break;
    }
  }

  if (!FinishOutput(out, err, output) || !read) return ExitUsage;
  return namer.refused() ? ExitRefused : ExitDone;
}

}  // namespace cyclonym
