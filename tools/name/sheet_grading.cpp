#include "tools/name/sheet_grading.h"

#include <array>
#include <bitset>
#include <optional>

#include "formats/structure_formats.h"
#include "model/ring_notation.h"
#include "naming/judgement.h"
#include "text/text.h"
#include "tools/common/run_options.h"

namespace cyclonym {
namespace {

constexpr std::size_t VerdictKinds = VerdictTable.size();

// The kinds of miss, every verdict but correct in the order of the judgement's ladder: the
// score's columns.
constexpr std::array<Verdict, VerdictKinds - 1> Misses = [] {
  std::array<Verdict, VerdictKinds - 1> misses{};
  std::size_t n = 0;
  for (const VerdictRow& row : VerdictTable) {
    if (row.verdict != Verdict::Correct) misses[n++] = row.verdict;
  }
  return misses;
}();

// The text with every byte that is not part of a UTF-8 character as U+FFFD, and so every
// noncharacter (U+FDD0 to U+FDEF, and the last two code points of each plane), which a
// student's text may hold but no text for people does.
std::string ValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    const char32_t code = DecodeCharacter(text, i, length);
    if (code >= NotUtf8 || IsNoncharacter(code)) {
      valid += "\xEF\xBF\xBD";
    } else {
      valid.append(text.substr(i, length));
    }
  }
  return valid;
}

// A field of the output: its text, and whether it comes from the input, not from us.
struct Field {
  std::string text;
  bool outside = false;
};

// The lines of one format, written to a stream in blocks.
class TableWriter {
 public:
  TableWriter(NameFormat format, std::ostream& stream) : format_(format), stream_(stream) {
    if (format_ == NameFormat::Csv) out_ = "\xEF\xBB\xBF";  // spreadsheets read it as UTF-8
  }

  // A table's header line; in JSON lines there is none, the keys name the fields.
  void Header(const std::vector<std::string>& keys) {
    keys_ = keys;
    if (format_ == NameFormat::Jsonl) return;
    if (tables_++ > 0) out_ += format_ == NameFormat::Csv ? "\r\n" : "\n";
    std::vector<Field> fields;
    for (const std::string& key : keys) fields.push_back({key, false});
    Row(fields, {});
  }

  // A line of the table; numbers_ marks the fields that JSON writes as numbers (an empty
  // one as null).
  void Row(const std::vector<Field>& fields, const std::vector<bool>& numbers) {
    if (format_ == NameFormat::Jsonl) {
      out_ += '{';
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out_ += ',';
        AppendJsonString(keys_[i], out_);
        out_ += ':';
        if (i < numbers.size() && numbers[i]) {
          out_ += fields[i].text.empty() ? "null" : fields[i].text;
        } else {
          AppendJsonString(ValidUtf8(fields[i].text), out_);
        }
      }
      out_ += "}\n";
      FlushFull();
      return;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) out_ += format_ == NameFormat::Csv ? ',' : '\t';
      const std::string text = ValidUtf8(fields[i].text);
      if (format_ == NameFormat::Csv) {
        AppendCsvField(text, fields[i].outside);
      } else {
        AppendTsvField(text);
      }
    }
    out_ += format_ == NameFormat::Csv ? "\r\n" : "\n";
    FlushFull();
  }

  // Writes what is left to the stream.
  void Flush() {
    stream_.write(out_.data(), static_cast<std::streamsize>(out_.size()));
    out_.clear();
  }

 private:
  // A field of TSV: a tab, newline, carriage return or backslash as \t, \n, \r, \\, and
  // every other control character (U+0000 to U+001F, U+007F to U+009F) as \xNN for each of
  // its bytes, so that none reaches a terminal that shows the file. REQUIRES: valid UTF-8.
  void AppendTsvField(std::string_view text) {
    auto escape = [this](unsigned char byte) {
      constexpr std::string_view Hex = "0123456789ABCDEF";
      out_ += "\\x";
      out_ += Hex[byte >> 4];
      out_ += Hex[byte & 0xF];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      if (byte == '\t') {
        out_ += "\\t";
      } else if (byte == '\n') {
        out_ += "\\n";
      } else if (byte == '\r') {
        out_ += "\\r";
      } else if (byte == '\\') {
        out_ += "\\\\";
      } else if (byte < 0x20 || byte == 0x7F) {
        escape(byte);
      } else if (byte == 0xC2 && i + 1 < text.size() &&
                 static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
        escape(byte);  // U+0080 to U+009F, the C1 controls
        escape(static_cast<unsigned char>(text[++i]));
      } else {
        out_ += text[i];
      }
    }
  }

  void AppendCsvField(std::string text, bool outside) {
    // A cell that starts like a formula is one to a spreadsheet, which would compute it
    // (or fetch or run what it names); a student's text is kept as text behind an
    // apostrophe. No name of a compound starts so, nor does any text of ours.
    if (outside && !text.empty() &&
        std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos) {
      text.insert(0, "'");
    }
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
      out_ += text;
      return;
    }
    out_ += '"';
    for (char c : text) {
      if (c == '"') out_ += '"';
      out_ += c;
    }
    out_ += '"';
  }

  void FlushFull() {
    if (out_.size() >= BlockSize) Flush();
  }

  static constexpr std::size_t BlockSize = std::size_t{1} << 16;
  NameFormat format_;
  std::ostream& stream_;
  std::vector<std::string> keys_;
  int tables_ = 0;
  std::string out_;
};

// The student of a line that is no student's: a class file's header.
constexpr std::size_t NoStudent = static_cast<std::size_t>(-1);

struct Student {
  std::string name;
  std::array<int, VerdictKinds> verdicts{};
  int errors = 0;
  std::bitset<MaxSheetCompounds + 1> answered;  // the questions with an answer judged
};

// Writes the answers' table line by line as the answers come, and keeps only the counts
// that the students' and the questions' tables need.
class Grader {
 public:
  Grader(const std::vector<SheetCompound>& sheet, NameFormat format, std::ostream& out)
      : sheet_(sheet), table_(format, out), questions_(sheet.size() + 1) {
    table_.Header({"record", "student", "question", "ring", "answer", "verdict", "sentence"});
  }

  std::size_t AddStudent(std::string name) {
    students_.push_back({std::move(name), {}, 0, {}});
    return students_.size() - 1;
  }

  int Questions() const { return static_cast<int>(sheet_.size()); }

  void Judge(std::size_t student, int question, std::string_view answer) {
    const SheetCompound& compound = sheet_[static_cast<std::size_t>(question - 1)];
    const Judgement judgement = JudgeAnswer(compound.ring, answer, compound.answer_key);
    const auto verdict = static_cast<std::size_t>(judgement.verdict);
    students_[student].verdicts[verdict] += 1;
    students_[student].answered.set(static_cast<std::size_t>(question));
    questions_[static_cast<std::size_t>(question)][verdict] += 1;
    WriteAnswer(student, question, answer, VerdictName(judgement.verdict), judgement.sentence);
  }

  // An answer that could not be judged; question is 0 when the line names none.
  void Refuse(std::size_t student, int question, std::string_view answer, const std::string& why) {
    if (student != NoStudent) students_[student].errors += 1;
    all_judged_ = false;
    WriteAnswer(student, question, answer, "error", why);
  }

  // Judges the answer to question, or refuses an answer too long to judge.
  void JudgeOrRefuse(std::size_t student, int question, std::string_view answer,
                     const std::string& where) {
    if (answer.size() > MaxAnswerLength) {
      Refuse(
          student, question, answer.substr(0, MaxAnswerLength),
          where + ": the answer is longer than " + std::to_string(MaxAnswerLength) + " characters");
    } else {
      Judge(student, question, answer);
    }
  }

  // Writes the students' and the questions' tables. Returns whether every line was judged.
  bool Finish();

 private:
  void WriteAnswer(std::size_t student, int question, std::string_view answer,
                   std::string_view verdict, const std::string& sentence) {
    const bool on_sheet = question != 0;
    table_.Row({{"answer"},
                {student == NoStudent ? "" : students_[student].name, true},
                {on_sheet ? std::to_string(question) : ""},
                {on_sheet ? FormatRing(sheet_[static_cast<std::size_t>(question - 1)].ring) : ""},
                {std::string(answer), true},
                {std::string(verdict)},
                {sentence}},
               {false, false, true});
  }

  const std::vector<SheetCompound>& sheet_;
  TableWriter table_;
  std::vector<Student> students_;
  std::vector<std::array<int, VerdictKinds>> questions_;  // each question's verdicts, from 1
  bool all_judged_ = true;
};

// The lines of the text, without their line ends ("\n", or "\r\n"); a last line without
// a newline is a line too.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The question a text names, 1 to questions, or why it names none.
std::optional<int> QuestionOf(std::string_view text, int questions, std::string& why) {
  std::uint64_t number = 0;
  const std::string_view trimmed = TrimBlanks(text);
  if (!ParseWholeNumber(trimmed, number)) {
    why = QuoteForMessage(trimmed) + " is not a question number";
    return std::nullopt;
  }
  if (number < 1 || number > static_cast<std::uint64_t>(questions)) {
    why = "the sheet has no question " + std::string(trimmed) + "; it has 1 to " +
          std::to_string(questions);
    return std::nullopt;
  }
  return static_cast<int>(number);
}

std::string LongLine(std::size_t number) {
  return "line " + std::to_string(number) + ": line too long (more than " +
         std::to_string(MaxAnswerLength) + " characters)";
}

// One answer a line in question order: line k answers question k. Blank lines past the
// last question hold nothing and are passed over.
void GradeAnswersInOrder(const std::vector<std::string_view>& lines, Grader& grader) {
  const std::size_t student = grader.AddStudent("");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t number = i + 1;
    const std::string where = "line " + std::to_string(number);
    const std::string_view line = lines[i];
    const int question =
        number <= static_cast<std::size_t>(grader.Questions()) ? static_cast<int>(number) : 0;
    if (question == 0) {
      if (TrimBlanks(line).empty()) continue;
      grader.Refuse(student, 0, line.substr(0, MaxAnswerLength),
                    where + ": the sheet has " + std::to_string(grader.Questions()) +
                        " questions, and the answers are one a line in question order");
    } else if (line.size() > MaxAnswerLength) {
      grader.Refuse(student, question, line.substr(0, MaxAnswerLength), LongLine(number));
    } else if (line.find('\t') != std::string_view::npos) {
      grader.Refuse(student, question, line,
                    where +
                        ": a tab in an answer; the answers are one a line in question order, "
                        "or QUESTION<TAB>ANSWER on every line");
    } else {
      grader.Judge(student, question, line);
    }
  }
}

// Lines "QUESTION<TAB>ANSWER" in any order; blank lines are passed over.
void GradeNumberedAnswers(const std::vector<std::string_view>& lines, Grader& grader) {
  const std::size_t student = grader.AddStudent("");
  std::vector<std::size_t> answered_on(static_cast<std::size_t>(grader.Questions()) + 1, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t number = i + 1;
    const std::string where = "line " + std::to_string(number);
    const std::string_view line = lines[i];
    if (TrimBlanks(line).empty()) continue;
    if (line.size() > MaxAnswerLength) {
      grader.Refuse(student, 0, line.substr(0, MaxAnswerLength), LongLine(number));
      continue;
    }
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      grader.Refuse(student, 0, line, where + ": not QUESTION<TAB>ANSWER: the line has no tab");
      continue;
    }
    std::string why;
    const std::optional<int> question = QuestionOf(line.substr(0, tab), grader.Questions(), why);
    const std::string_view answer = line.substr(tab + 1);
    if (!question) {
      grader.Refuse(student, 0, answer, where + ": " + why);
    } else if (std::size_t& first = answered_on[static_cast<std::size_t>(*question)]; first != 0) {
      grader.Refuse(student, *question, answer,
                    where + ": question " + std::to_string(*question) +
                        " is answered already, on line " + std::to_string(first));
    } else {
      first = number;
      grader.Judge(student, *question, answer);
    }
  }
}

// One record of a CSV file as RFC 4180 writes it.
struct CsvRecord {
  std::vector<std::string> fields;
  std::size_t line = 0;  // where it starts
  bool blank = false;    // an empty line
  std::string error;     // why the record is not CSV; its fields are those read before
};

// Reads the records of the text: fields separated by commas, records by "\r\n" or "\n",
// a field in double quotes holding commas, line breaks and quotes written twice. A record
// that breaks the rules (a quote inside a field that does not start with one, text after a
// field's closing quote) ends at the end of its line; a quote never closed takes the rest
// of the text.
std::vector<CsvRecord> ReadCsv(std::string_view text) {
  std::vector<CsvRecord> records;
  std::size_t pos = 0;
  std::size_t line = 1;
  auto skip_line = [&] {
    while (pos < text.size() && text[pos] != '\n') ++pos;
    if (pos < text.size()) {
      ++pos;
      ++line;
    }
  };
  while (pos < text.size()) {
    CsvRecord& record = records.emplace_back();
    record.line = line;
    bool quoted_any = false;
    while (true) {
      std::string field;
      if (text[pos] == '"') {
        quoted_any = true;
        ++pos;
        bool closed = false;
        while (pos < text.size()) {
          const char c = text[pos++];
          if (c == '"') {
            if (pos < text.size() && text[pos] == '"') {
              field += '"';
              ++pos;
            } else {
              closed = true;
              break;
            }
          } else {
            if (c == '\n') ++line;
            field += c;
          }
        }
        if (!closed) {
          record.error = "a field in quotes is never closed";
          record.fields.push_back(std::move(field));
          return records;
        }
        if (pos < text.size() && text[pos] != ',' && text[pos] != '\n' &&
            !(text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')) {
          record.error = "text after the closing quote of a field";
        }
      } else {
        while (pos < text.size() && text[pos] != ',' && text[pos] != '\n') {
          if (text[pos] == '"')
            record.error = "a quote inside a field that does not start with one";
          field += text[pos++];
        }
        if ((pos == text.size() || text[pos] == '\n') && field.ends_with('\r')) field.pop_back();
      }
      record.fields.push_back(std::move(field));
      if (!record.error.empty()) {
        skip_line();
        break;
      }
      if (pos < text.size() && text[pos] == ',') {
        ++pos;
        if (pos == text.size()) {
          record.fields.emplace_back();
          break;
        }
        continue;
      }
      if (pos < text.size() && text[pos] == '\r') ++pos;
      if (pos < text.size()) {
        ++pos;  // the newline
        ++line;
      }
      break;
    }
    record.blank = !quoted_any && record.fields.size() == 1 && record.fields[0].empty();
  }
  return records;
}

bool IsClassFileHeader(const CsvRecord& record) {
  return record.error.empty() && !record.fields.empty() &&
         EqualsIgnoringAsciiCase(TrimBlanks(record.fields[0]), "student");
}

// A class file: a header "student,1,2,...,N", a row per student.
void GradeClassFile(const std::vector<CsvRecord>& records, Grader& grader) {
  const CsvRecord& header = records.front();
  const std::size_t columns = header.fields.size();
  // The question of each column, or why its heading names none.
  std::vector<int> column_question(columns, 0);
  std::vector<std::string> column_error(columns);
  std::vector<std::size_t> column_of(static_cast<std::size_t>(grader.Questions()) + 1, 0);
  // A spreadsheet may save empty columns after the last: a column without a heading holds
  // no question, and only a cell with text under it is reported.
  std::vector<bool> unheaded(columns, false);
  for (std::size_t c = 1; c < columns; ++c) {
    if (TrimBlanks(header.fields[c]).empty()) {
      unheaded[c] = true;
      column_error[c] = "column " + std::to_string(c + 1) + " has no heading, and no question";
      continue;
    }
    std::string why;
    const std::optional<int> question = QuestionOf(header.fields[c], grader.Questions(), why);
    const std::string where =
        "line " + std::to_string(header.line) + ", column " + std::to_string(c + 1);
    if (question && column_of[static_cast<std::size_t>(*question)] != 0) {
      why = "question " + std::to_string(*question) + " heads column " +
            std::to_string(column_of[static_cast<std::size_t>(*question)] + 1) + " already";
    } else if (question) {
      column_question[c] = *question;
      column_of[static_cast<std::size_t>(*question)] = c;
      continue;
    }
    column_error[c] = "column " + std::to_string(c + 1) + " of the header names no question";
    // The heading is reported in the header's place, under no student.
    grader.Refuse(NoStudent, 0, header.fields[c], where + ": " + why);
  }

  for (std::size_t r = 1; r < records.size(); ++r) {
    const CsvRecord& record = records[r];
    if (record.blank) continue;
    const std::string where = "line " + std::to_string(record.line);
    const std::size_t student =
        grader.AddStudent(record.fields.empty() ? std::string() : record.fields.front());
    if (!record.error.empty()) {
      grader.Refuse(student, 0, "", where + ": not CSV: " + record.error);
      continue;
    }
    // A row of another length has lost or gained a column, most often at an answer with a
    // comma that is not in quotes: its cells would answer the wrong questions.
    if (record.fields.size() != columns) {
      grader.Refuse(student, 0, "",
                    where + ": " + std::to_string(record.fields.size()) +
                        " fields, and the header has " + std::to_string(columns) +
                        "; an answer that holds a comma must be in double quotes");
      continue;
    }
    for (std::size_t c = 1; c < columns; ++c) {
      if (unheaded[c] && TrimBlanks(record.fields[c]).empty()) continue;
      if (column_question[c] == 0) {
        grader.Refuse(student, 0, record.fields[c], where + ": " + column_error[c]);
      } else {
        grader.JudgeOrRefuse(student, column_question[c], record.fields[c],
                             where + ", column " + std::to_string(c + 1));
      }
    }
  }
}

bool Grader::Finish() {
  std::vector<std::string> score_keys = {"record", "student", "right", "questions"};
  for (Verdict miss : Misses) score_keys.emplace_back(VerdictName(miss));
  score_keys.push_back("unanswered");
  score_keys.push_back("error");
  table_.Header(score_keys);
  for (const Student& student : students_) {
    std::vector<Field> fields = {
        {"student"},
        {student.name, true},
        {std::to_string(student.verdicts[static_cast<std::size_t>(Verdict::Correct)])},
        {std::to_string(Questions())}};
    for (Verdict miss : Misses) {
      fields.push_back({std::to_string(student.verdicts[static_cast<std::size_t>(miss)])});
    }
    fields.push_back({std::to_string(Questions() - static_cast<int>(student.answered.count()))});
    fields.push_back({std::to_string(student.errors)});
    std::vector<bool> numbers(fields.size(), true);
    numbers[0] = numbers[1] = false;
    table_.Row(fields, numbers);
  }

  table_.Header({"record", "question", "ring", "name", "answered", "right", "commonest-miss",
                 "commonest-miss-count"});
  for (int q = 1; q <= Questions(); ++q) {
    const std::array<int, VerdictKinds>& verdicts = questions_[static_cast<std::size_t>(q)];
    int answered = 0;
    for (int count : verdicts) answered += count;
    // The commonest miss; of two as common, the one higher on the judgement's ladder.
    std::optional<Verdict> commonest;
    for (Verdict miss : Misses) {
      const int count = verdicts[static_cast<std::size_t>(miss)];
      if (count > 0 && (!commonest || count > verdicts[static_cast<std::size_t>(*commonest)])) {
        commonest = miss;
      }
    }
    const SheetCompound& compound = sheet_[static_cast<std::size_t>(q - 1)];
    table_.Row({{"question"},
                {std::to_string(q)},
                {FormatRing(compound.ring)},
                {compound.name},
                {std::to_string(answered)},
                {std::to_string(verdicts[static_cast<std::size_t>(Verdict::Correct)])},
                {commonest ? std::string(VerdictName(*commonest)) : ""},
                {commonest ? std::to_string(verdicts[static_cast<std::size_t>(*commonest)]) : "0"}},
               {false, true, false, false, true, true, false, true});
  }
  table_.Flush();
  return all_judged_;
}

}  // namespace

bool GradeSheet(const std::vector<SheetCompound>& sheet, std::string_view input, NameFormat format,
                std::ostream& out) {
  if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
  Grader grader(sheet, format, out);
  const std::vector<CsvRecord> records = ReadCsv(input);
  if (!records.empty() && IsClassFileHeader(records.front())) {
    GradeClassFile(records, grader);
    return grader.Finish();
  }
  const std::vector<std::string_view> lines = LinesOf(input);
  // Numbered answers when the first line that is not blank starts with a number and a tab.
  bool numbered = false;
  for (std::string_view line : lines) {
    if (TrimBlanks(line).empty()) continue;
    std::uint64_t number = 0;
    const std::size_t tab = line.find('\t');
    numbered =
        tab != std::string_view::npos && ParseWholeNumber(TrimBlanks(line.substr(0, tab)), number);
    break;
  }
  if (numbered) {
    GradeNumberedAnswers(lines, grader);
  } else {
    GradeAnswersInOrder(lines, grader);
  }
  return grader.Finish();
}

}  // namespace cyclonym
