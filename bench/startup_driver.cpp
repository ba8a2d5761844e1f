// Start-up and memory of the program beside the minimal Qt program, as a user meets them.
//
//   bench_startup [--runs N] [--command-runs M] PROGRAM_PROBE MINIMAL_PROBE
//
// Starts each probe N times, and M more times with --commands (the program's probe gives a
// few commands, three of them with message boxes; the minimal program shows the same
// boxes), the two in turn so that both meet the same state of the machine, after one
// unmeasured start of each that warms the file cache. The start-up time of a run is from just
// before the process is started to the end of its first paint, as the probe reports it (probe.h).
// Prints the medians beside their aims: start-up and memory at most 1.1 times the minimal
// program's. The platform is whatever QT_QPA_PLATFORM and DISPLAY say.
//
// Private_Clean counts the pages of the shared libraries that no other process has mapped
// at that moment, so the private figure falls while other Qt programs run on the machine;
// the two programs meet the same machine in turn, and Private_Dirty (the heap and written
// data) is shown apart as the steadier figure.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/probe.h"

extern char** environ;

namespace cyclonym::bench {
namespace {

constexpr double Aim = 1.10;

struct Run {
  double startup_ms = 0;
  double peak_mb = 0;
  double private_mb = 0;
  double private_dirty_mb = 0;
};

// Where the probes' standard error goes; shown only when a probe fails.
std::string error_log;

std::string ReadFile(const std::string& path) {
  std::string text;
  if (FILE* file = std::fopen(path.c_str(), "r")) {
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
      text.append(buffer, n);
    std::fclose(file);
  }
  return text;
}

// Starts the probe, reads the line of figures it prints, and waits for it to end.
bool Measure(const std::string& probe, bool commands, Run& run) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, error_log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::vector<char*> argv = {const_cast<char*>(probe.c_str())};
  std::string flag = "--commands";
  if (commands) argv.push_back(flag.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const std::int64_t started = MonotonicNanoseconds();
  const int spawned = posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    std::fprintf(stderr, "cannot start %s: %s\n", probe.c_str(), std::strerror(spawned));
    return false;
  }
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);

  std::map<std::string, double> fields;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const std::size_t equals = word.find('=');
    if (equals != std::string::npos)
      fields[word.substr(0, equals)] = std::atof(word.c_str() + equals + 1);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || fields.count("first_paint_ns") == 0) {
    std::fprintf(stderr, "%s%s failed (status %d); it printed: %s%s\n", probe.c_str(),
                 commands ? " --commands" : "", status, text.c_str(), ReadFile(error_log).c_str());
    return false;
  }
  run.startup_ms = (fields["first_paint_ns"] - static_cast<double>(started)) / 1e6;
  run.peak_mb = fields["peak_kb"] / 1024.0;
  run.private_mb = fields["private_kb"] / 1024.0;
  run.private_dirty_mb = fields["private_dirty_kb"] / 1024.0;
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename F>
std::vector<double> Pick(const std::vector<Run>& runs, F field) {
  std::vector<double> values;
  for (const Run& r : runs) values.push_back(field(r));
  return values;
}

void Verdict(double ratio) {
  std::printf("  %-36s %7.2f     aim: at most %.2f  %s\n", "ratio", ratio, Aim,
              ratio <= Aim ? "met" : "MISSED");
}

int Main(int argc, char** argv) {
  int runs = 15, command_runs = 5;
  std::vector<std::string> probes;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--command-runs") == 0 && i + 1 < argc) {
      command_runs = std::max(1, std::atoi(argv[++i]));
    } else {
      probes.emplace_back(argv[i]);
    }
  }
  if (probes.size() != 2) {
    std::fprintf(stderr, "usage: %s [--runs N] [--command-runs M] PROGRAM_PROBE MINIMAL_PROBE\n",
                 argv[0]);
    return 2;
  }
  const std::string& program = probes[0];
  const std::string& minimal = probes[1];
  char log_name[] = "/tmp/bench_startup.XXXXXX";
  const int log = mkstemp(log_name);
  if (log < 0) return 1;
  close(log);
  error_log = log_name;
  struct Remove {
    ~Remove() { std::remove(error_log.c_str()); }
  } remove_log;

  Run warm;
  if (!Measure(program, false, warm) || !Measure(minimal, false, warm)) return 1;
  std::vector<Run> program_runs, minimal_runs;
  for (int i = 0; i < runs; ++i) {
    // In turn, and each first every other time.
    const bool program_first = i % 2 == 0;
    Run a, b;
    if (!Measure(program_first ? program : minimal, false, a)) return 1;
    if (!Measure(program_first ? minimal : program, false, b)) return 1;
    program_runs.push_back(program_first ? a : b);
    minimal_runs.push_back(program_first ? b : a);
  }
  std::vector<Run> program_commands, minimal_commands;
  for (int i = 0; i < command_runs; ++i) {
    Run a, b;
    if (!Measure(program, true, a) || !Measure(minimal, true, b)) return 1;
    program_commands.push_back(a);
    minimal_commands.push_back(b);
  }

  auto startup = [](const Run& r) { return r.startup_ms; };
  auto peak = [](const Run& r) { return r.peak_mb; };
  auto priv = [](const Run& r) { return r.private_mb; };
  auto dirty = [](const Run& r) { return r.private_dirty_mb; };
  const std::vector<double> program_startup = Pick(program_runs, startup);
  const std::vector<double> minimal_startup = Pick(minimal_runs, startup);

  std::printf("start-up, process start to the end of the first paint (median of %d runs)\n", runs);
  std::printf("  %-36s %7.1f ms  (fastest %.1f, slowest %.1f)\n", "cyclonym",
              Median(program_startup),
              *std::min_element(program_startup.begin(), program_startup.end()),
              *std::max_element(program_startup.begin(), program_startup.end()));
  std::printf("  %-36s %7.1f ms  (fastest %.1f, slowest %.1f)\n", "minimal Qt program",
              Median(minimal_startup),
              *std::min_element(minimal_startup.begin(), minimal_startup.end()),
              *std::max_element(minimal_startup.begin(), minimal_startup.end()));
  Verdict(Median(program_startup) / Median(minimal_startup));

  struct Figure {
    const char* title;
    double (*field)(const Run&);
  };
  const Figure figures[] = {{"peak resident memory (VmHWM)", +peak},
                            {"private memory (Private_Clean + Private_Dirty)", +priv},
                            {"  of it written (Private_Dirty)", +dirty}};
  for (const Figure& f : figures) {
    std::printf("%s, medians\n", f.title);
    const double program_start = Median(Pick(program_runs, f.field));
    const double minimal_start = Median(Pick(minimal_runs, f.field));
    std::printf("  %-36s %7.1f MB  minimal Qt program %.1f MB\n", "cyclonym after start-up",
                program_start, minimal_start);
    Verdict(program_start / minimal_start);
    const double program_after = Median(Pick(program_commands, f.field));
    const double minimal_after = Median(Pick(minimal_commands, f.field));
    std::printf("  %-36s %7.1f MB  minimal Qt program %.1f MB (%d runs)\n",
                "cyclonym after a few commands", program_after, minimal_after, command_runs);
    Verdict(program_after / minimal_after);
  }
  return 0;
}

}  // namespace
}  // namespace cyclonym::bench

int main(int argc, char** argv) { return cyclonym::bench::Main(argc, argv); }
