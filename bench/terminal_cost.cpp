// What the real program costs on a terminal: it starts the built `horalis` on a
// pseudo-terminal of 80 x 25 (TERM=xterm-256color, LANG=C.UTF-8) in a fresh temporary
// directory, plays keys like a user, and for each step counts the bytes the program
// writes to the terminal, the cells those bytes write (and how many of them already
// showed the same), the CPU time the program uses and how often it wakes up. It prints a
// table of the figures against their targets.
//
//   terminal_cost [--smoke] [--strict] [--trace] <path of the horalis binary>
//
// --smoke measures the idle mask for two seconds instead of ten and leaves out the screen
// saver (which starts only after a minute without a key), so that it ends within seconds.
// --strict makes a missed target an error (exit code 1); without it only a step that
// could not be carried out is (exit code 2). --trace shows the bytes of every step.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "support/terminal_model.h"

namespace horalis::bench {
namespace {

using testing::TerminalModel;
using testing::WriteCounts;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kColumns = 80;
constexpr int kRows = 25;
// Output has ended for a step once nothing came for this long.
constexpr milliseconds kQuiet{250};
// The longest any single step may take, the screen saver's minute aside.
constexpr milliseconds kStepTimeout{10000};

// Key sequences of xterm (the cursor keys in their application form; the decoder reads
// both forms).
const std::string kEnter = "\r";
const std::string kEsc = "\x1b";
const std::string kDown = "\x1bOB";
const std::string kF5 = "\x1b[15~";
const std::string kF10 = "\x1b[21~";

double Seconds(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// The watchdog: the program is killed and the tool ends when the whole run takes too long.
volatile sig_atomic_t gChild = 0;
extern "C" void OnWatchdog(int) {
  if (gChild > 0) kill(gChild, SIGKILL);
  const char message[] = "terminal_cost: the run took too long and was stopped\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
  _exit(2);
}

class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the kernel knows about the program's use of the machine.
struct Usage {
  double cpuSeconds = 0;
  long wakeups = 0;  // voluntary context switches: each time it went to sleep
};

// The program on the pseudo-terminal, with the model of the terminal it draws on.
class Program {
 public:
  Program(const std::string& binary, const std::filesystem::path& directory) {
    winsize size{};
    size.ws_col = kColumns;
    size.ws_row = kRows;
    const pid_t pid = forkpty(&master_, nullptr, nullptr, &size);
    if (pid < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
    if (pid == 0) {
      if (chdir(directory.c_str()) != 0) _exit(126);
      for (const char* name : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE",
                               "ESCDELAY", "COLUMNS", "LINES", "TERMINFO", "TERMINFO_DIRS"})
        unsetenv(name);
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    pid_ = pid;
    gChild = pid;
    if (clock_getcpuclockid(pid_, &cpuClock_) != 0) cpuClock_ = -1;
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  }

  ~Program() {
    if (!reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    gChild = 0;
    close(master_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  TerminalModel& Model() { return model_; }
  long BytesWritten() const { return bytes_; }
  const std::string& Output() const { return output_; }
  const std::vector<std::pair<Clock::time_point, long>>& Chunks() const { return chunks_; }
  void ClearChunks() { chunks_.clear(); }
  std::optional<Clock::time_point> FirstOutputSinceSend() const { return firstAfterSend_; }
  Clock::time_point LastOutput() const { return lastOutput_; }
  Clock::time_point LastSend() const { return lastSend_; }
  bool Ended() const { return ended_; }

  // Gives the terminal a new size; the kernel tells the program with SIGWINCH.
  void Resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    lastSend_ = Clock::now();
    firstAfterSend_.reset();
    if (ioctl(master_, TIOCSWINSZ, &size) != 0) throw StepFailed("could not resize the terminal");
  }

  void Send(const std::string& keys) {
    lastSend_ = Clock::now();
    firstAfterSend_.reset();
    if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
      throw StepFailed("could not send keys to the program");
  }

  // Reads what the program writes until `deadline`.
  void PumpUntil(Clock::time_point deadline) {
    while (!ended_) {
      const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return;
      pollfd descriptor{master_, POLLIN, 0};
      if (poll(&descriptor, 1, static_cast<int>(left)) <= 0) continue;
      ReadAvailable();
    }
  }

  // Reads until `shown` holds and then nothing more comes for kQuiet.
  void WaitFor(const std::function<bool()>& shown, const std::string& what,
               milliseconds timeout = kStepTimeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
      if (ended_) throw StepFailed("the program ended while waiting for " + what);
      const auto now = Clock::now();
      if (now > deadline) throw StepFailed("timed out waiting for " + what + "\n" + Screen());
      if (shown() && now - lastOutput_ >= kQuiet) return;
      PumpUntil(std::min(deadline, std::max(now, lastOutput_) + kQuiet));
    }
  }
  void WaitForText(const std::string& text) {
    WaitFor([this, text] { return model_.Shows(text); }, "\"" + text + "\"");
  }
  // Any output after the last keys, then quiet.
  void WaitForAnswer(const std::string& what) {
    WaitFor([this] { return firstAfterSend_.has_value(); }, what);
  }

  Usage Sample() const {
    Usage usage;
    timespec cpu{};
    if (cpuClock_ != -1 && clock_gettime(cpuClock_, &cpu) == 0) {
      usage.cpuSeconds = static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
    } else {
      // Clock ticks only: too coarse for a single key, good enough for the idle figure.
      std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
      std::string content((std::istreambuf_iterator<char>(stat)), {});
      std::istringstream fields(content.substr(content.rfind(')') + 2));
      std::string field;
      long ticks = 0;
      for (int index = 3; fields >> field; ++index) {
        if (index == 14 || index == 15) ticks += std::stol(field);
      }
      usage.cpuSeconds = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
        usage.wakeups = std::stol(line.substr(line.find(':') + 1));
    }
    return usage;
  }

  // Waits for the end of the program; its exit code, CPU time and peak memory.
  struct Exit {
    int code = -1;
    rusage usage{};
  };
  Exit WaitForExit(milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!ended_ && Clock::now() < deadline)
      PumpUntil(std::min(deadline, Clock::now() + milliseconds(100)));
    Exit result;
    for (;;) {
      int status = 0;
      const pid_t done = wait4(pid_, &status, WNOHANG, &result.usage);
      if (done == pid_) {
        reaped_ = true;
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return result;
      }
      if (Clock::now() > deadline) throw StepFailed("the program did not end");
      usleep(10000);
    }
  }

  std::string Screen() const {
    std::string text = "--- screen ---\n";
    for (int row = 1; row <= kRows; ++row)
      text += model_.RowText(row) + "\n";
    return text;
  }

 private:
  void ReadAvailable() {
    char buffer[65536];
    for (;;) {
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got > 0) {
        const auto now = Clock::now();
        bytes_ += got;
        output_.append(buffer, static_cast<std::size_t>(got));
        chunks_.emplace_back(now, got);
        lastOutput_ = now;
        if (!firstAfterSend_) firstAfterSend_ = now;
        model_.Feed(std::string_view(buffer, static_cast<std::size_t>(got)));
        const std::string replies = model_.TakeReplies();
        if (!replies.empty() &&
            write(master_, replies.data(), replies.size()) != static_cast<ssize_t>(replies.size()))
          throw StepFailed("could not answer the program's query");
        continue;
      }
      if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
      ended_ = true;  // EIO: the program has closed the terminal
      return;
    }
  }

  pid_t pid_ = -1;
  int master_ = -1;
  clockid_t cpuClock_ = -1;
  bool ended_ = false;
  bool reaped_ = false;
  TerminalModel model_{kColumns, kRows};
  long bytes_ = 0;
  std::string output_;  // everything the program wrote, for --trace
  std::vector<std::pair<Clock::time_point, long>> chunks_;
  Clock::time_point lastOutput_ = Clock::now();
  Clock::time_point lastSend_ = Clock::now();
  std::optional<Clock::time_point> firstAfterSend_;
};

// The cost of one step: what the program wrote and used between Begin and End.
struct Cost {
  long bytes = 0;
  WriteCounts cells;
  double cpuSeconds = 0;
  long wakeups = 0;
  double seconds = 0;
  double answerMilliseconds = 0;  // from the keys to the first byte of the answer
  std::string output;             // what the program wrote
};

class Meter {
 public:
  explicit Meter(Program& program) : program_(program) {}
  void Begin() {
    program_.Model().ResetCounts();
    bytes_ = program_.BytesWritten();
    usage_ = program_.Sample();
    start_ = Clock::now();
  }
  Cost End() const {
    const Usage now = program_.Sample();
    Cost cost;
    cost.bytes = program_.BytesWritten() - bytes_;
    cost.output =
        program_.Output().substr(program_.Output().size() - static_cast<std::size_t>(cost.bytes));
    cost.cells = program_.Model().Counts();
    cost.cpuSeconds = now.cpuSeconds - usage_.cpuSeconds;
    cost.wakeups = now.wakeups - usage_.wakeups;
    cost.seconds = Seconds(Clock::now() - start_);
    if (const auto first = program_.FirstOutputSinceSend())
      cost.answerMilliseconds = Milliseconds(*first - program_.LastSend());
    return cost;
  }

 private:
  Program& program_;
  long bytes_ = 0;
  Usage usage_;
  Clock::time_point start_;
};

struct Row {
  std::string figure;
  std::string target;
  std::string measured;
  std::optional<bool> met;  // nothing: no target
};

class Table {
 public:
  void Add(std::string figure, std::string target, std::string measured,
           std::optional<bool> met = std::nullopt) {
    rows_.push_back({std::move(figure), std::move(target), std::move(measured), met});
  }
  void Print() const {
    std::size_t widths[3] = {6, 6, 8};
    for (const Row& row : rows_) {
      widths[0] = std::max(widths[0], Width(row.figure));
      widths[1] = std::max(widths[1], Width(row.target));
      widths[2] = std::max(widths[2], Width(row.measured));
    }
    const auto line = [&](const std::string& a, const std::string& b, const std::string& c,
                          const std::string& d) {
      std::printf("%s%*s  %s%*s  %s%*s  %s\n", a.c_str(), static_cast<int>(widths[0] - Width(a)),
                  "", b.c_str(), static_cast<int>(widths[1] - Width(b)), "", c.c_str(),
                  static_cast<int>(widths[2] - Width(c)), "", d.c_str());
    };
    line("figure", "target", "measured", "");
    for (const Row& row : rows_)
      line(row.figure, row.target, row.measured, !row.met ? "" : *row.met ? "ok" : "MISSED");
  }
  bool AllMet() const {
    return std::all_of(rows_.begin(), rows_.end(),
                       [](const Row& row) { return !row.met || *row.met; });
  }

 private:
  static std::size_t Width(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
  }
  std::vector<Row> rows_;
};

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The bytes of a step on stderr, controls escaped, and where cells were written unchanged.
void Trace(const Cost& cost) {
  std::string text;
  for (const char c : cost.output) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0x1B) {
      text += "\\e";
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      text += escaped;
    } else {
      text += c;
    }
  }
  std::string cells;
  for (const auto& [column, row] : cost.cells.unchangedAt)
    cells += " " + std::to_string(column) + "," + std::to_string(row);
  std::fprintf(stderr, "--- %ld bytes, unchanged cells:%s\n%s\n", cost.bytes, cells.c_str(),
               text.c_str());
}

std::string Bytes(long bytes) {
  return std::to_string(bytes) + " B";
}

// "703 B, 327 cells written, 0 unchanged": the bytes of a frame, the cells they wrote and
// how many of those already showed the same.
std::string FrameCost(const Cost& cost) {
  return Bytes(cost.bytes) + ", " + std::to_string(cost.cells.glyphWrites) + " cells written, " +
         std::to_string(cost.cells.unchangedWrites) + " unchanged";
}

struct Options {
  bool smoke = false;
  bool strict = false;
  bool trace = false;
  std::string binary;
};

// A fresh directory for the program's files, removed at the end.
class Directory {
 public:
  Directory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "horalis-cost-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~Directory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  Directory(const Directory&) = delete;
  Directory& operator=(const Directory&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The month files of 1995 for the year overview, written where the program will run.
void WriteYearFiles(const std::filesystem::path& directory) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  WriteFullYear(kBenchYear);
  std::filesystem::current_path(previous);
}

int Run(const Options& options) {
  Table table;
  std::vector<std::string> notes;
  Directory directory;
  WriteYearFiles(directory.Path());
  Program program(options.binary, directory.Path());
  Meter meter(program);
  const auto step = [&](const std::function<void()>& act) {
    meter.Begin();
    act();
    Cost cost = meter.End();
    if (options.trace) Trace(cost);
    return cost;
  };

  // The first frame: the first start asks for the password to create.
  const Cost firstFrame = step([&] { program.WaitForText("Bitte erstellen Sie Ihr Passwort"); });
  table.Add("first frame: first-start password screen", "<= 2560 B", FrameCost(firstFrame),
            firstFrame.bytes <= 2560);
  const Cost passwordFrame = step([&] {
    program.Send(kEnter);
    program.WaitForText("Passwort    :");
  });
  table.Add("frame: password screen (after Enter)", "<= 2560 B", FrameCost(passwordFrame),
            passwordFrame.bytes <= 2560);
  program.Send("8073");
  program.WaitForAnswer("the password digits");
  const Cost maskFrame = step([&] {
    program.Send("6");
    program.WaitFor(
        [&] { return program.Model().Shows("KOMMTZEIT") && program.Model().Shows("F10ENDE"); },
        "the main mask");
  });
  table.Add("frame: main mask (after the last password key)", "<= 2560 B", FrameCost(maskFrame),
            maskFrame.bytes <= 2560);

  // The mask starts in the month field. A move, a typed character, the legend.
  const Cost move = step([&] {
    program.Send(kDown);
    program.WaitForAnswer("the move to the year field");
  });
  table.Add("one move to the next field (month to year)", "<= 200 B", FrameCost(move),
            move.bytes <= 200);
  const Cost typed = step([&] {
    program.Send("1");
    program.WaitForAnswer("the typed character");
  });
  table.Add("one character typed (year field)", "<= 20 B", FrameCost(typed), typed.bytes <= 20);
  program.Send(kDown);
  program.WaitForAnswer("the move to the arrival field");
  const Cost move2 = step([&] {
    program.Send(kDown);
    program.WaitForAnswer("the move to the leave field");
  });
  table.Add("one move to the next field (arrival to leave)", "<= 200 B", FrameCost(move2),
            move2.bytes <= 200);
  const Cost legend = step([&] {
    program.Send(kDown);
    program.WaitForText("0 Normaler Tag");
  });
  table.Add("status legend appearing (leave to status)", "", FrameCost(legend));
  const Cost leaveStatus = step([&] {
    program.Send(kEsc);
    program.WaitFor([&] { return !program.Model().Shows("0 Normaler Tag"); }, "the legend to go");
  });
  std::vector<double> escAnswers = {leaveStatus.answerMilliseconds};
  table.Add("Esc in the status field (legend cleared)", "", FrameCost(leaveStatus));
  const Cost typedRemark = step([&] {
    program.Send("A");
    program.WaitForAnswer("the typed remark character");
  });
  table.Add("one character typed (remark field)", "<= 20 B", FrameCost(typedRemark),
            typedRemark.bytes <= 20);
  long remarkMoveBytes = 0;
  for (int field = 1; field <= 3; ++field) {
    const Cost esc = step([&] {
      program.Send(kEsc);
      program.WaitForAnswer("the answer to Esc");
    });
    escAnswers.push_back(esc.answerMilliseconds);
    remarkMoveBytes = std::max(remarkMoveBytes, esc.bytes);
  }
  table.Add("one move to the next field (Esc in a remark field)", "<= 200 B",
            Bytes(remarkMoveBytes), remarkMoveBytes <= 200);

  // The year overview over twelve full month files, on the real terminal.
  program.Send(kF5);
  program.WaitForText("BILDSCHIRMAUSGABE");
  program.Send(kDown + kEnter);
  program.WaitForText("Welches Jahr");
  program.Send(std::to_string(kBenchYear));
  program.WaitForAnswer("the typed year");
  const Cost year = step([&] {
    program.Send(kEnter);
    program.WaitForText("Weiter mit Tastendruck");
  });
  table.Add("year overview, 12 full month files: CPU incl. drawing", "< 5 ms",
            Format("%.2f ms", year.cpuSeconds * 1000) + ", " + Bytes(year.bytes),
            year.cpuSeconds < 0.005);
  const Cost back = step([&] {
    program.Send(kEnter);
    program.WaitForText("F10ENDE");
  });
  table.Add("back from the output menu to the mask", "", FrameCost(back));

  // A full redraw of the mask: the terminal grows by a column and shrinks back.
  program.Resize(kColumns + 1, kRows);
  program.WaitForAnswer("the redraw after growing");
  const Cost redraw = step([&] {
    program.Resize(kColumns, kRows);
    program.WaitFor(
        [&] {
          return program.FirstOutputSinceSend().has_value() && program.Model().Shows("F10ENDE");
        },
        "the redraw after shrinking");
  });
  table.Add("full redraw of the main mask (after a resize)", "<= 2560 B", FrameCost(redraw),
            redraw.bytes <= 2560);

  // Idle in the main mask, from a key that the mask itself read (a key read by a report
  // does not count for the screen saver).
  const Cost idleStart = step([&] {
    program.Send(kEsc);
    program.WaitForAnswer("the move before idling");
  });
  escAnswers.push_back(idleStart.answerMilliseconds);
  const auto lastKey = program.LastSend();
  const double idleSeconds = options.smoke ? 2 : 10;
  const Cost idle = step([&] {
    program.PumpUntil(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(idleSeconds)));
  });
  const double slowestEsc = *std::max_element(escAnswers.begin(), escAnswers.end());
  std::string escText;
  for (const double answer : escAnswers)
    escText += (escText.empty() ? "" : " ") + Format("%.1f", answer);
  table.Add("Esc answered (first byte of the answer)", "<= 50 ms", escText + " ms",
            slowestEsc <= 50);
  const double idleCpuPer10 = idle.cpuSeconds * 10 / idle.seconds;
  const double wakeupsPerSecond = static_cast<double>(idle.wakeups) / idle.seconds;
  table.Add("idle in the main mask: CPU per 10 s", "< 0.05 s",
            Format("%.4f s", idleCpuPer10) + Format(" (over %.0f s)", idle.seconds),
            idleCpuPer10 < 0.05);
  table.Add("idle in the main mask: wake-ups", "<= 4 /s", Format("%.2f /s", wakeupsPerSecond),
            wakeupsPerSecond <= 4);
  table.Add("idle in the main mask: output", "0 B", Bytes(idle.bytes), idle.bytes == 0);

  if (options.smoke) {
    notes.push_back("smoke run: the screen saver (after 60 idle seconds) was left out");
  } else {
    // The saver starts after the 60th change of the seconds value since the last key.
    program.ClearChunks();
    const long before = program.BytesWritten();
    const auto deadline = lastKey + std::chrono::seconds(75);
    while (program.BytesWritten() == before && Clock::now() < deadline && !program.Ended())
      program.PumpUntil(std::min(deadline, Clock::now() + milliseconds(50)));
    if (program.BytesWritten() == before) throw StepFailed("the screen saver did not start");
    const double startedAfter = Seconds(program.Chunks().front().first - lastKey);
    table.Add("screen saver starts after the last key", "59-61 s", Format("%.2f s", startedAfter),
              startedAfter >= 59 && startedAfter < 61);
    const Cost saver = step([&] { program.PumpUntil(Clock::now() + std::chrono::seconds(4)); });
    const double stepMs =
        saver.wakeups > 0 ? saver.seconds * 1000 / static_cast<double>(saver.wakeups) : 0;
    table.Add("screen saver: time per step (from wake-ups)", "25 ms", Format("%.2f ms", stepMs),
              stepMs > 24 && stepMs < 26.5);
    table.Add(
        "screen saver: one step", "",
        Format("%.0f B", static_cast<double>(saver.bytes) / std::max(1.0, saver.seconds * 40)) +
            Format(", CPU %.3f ms", saver.cpuSeconds * 1000 / std::max(1.0, saver.seconds * 40)));
    table.Add("screen saver: unchanged cells written again", "",
              std::to_string(saver.cells.unchangedWrites));
    const Cost restore = step([&] {
      program.Send("x");
      program.WaitForAnswer("the end of the screen saver");
    });
    table.Add("screen saver ended by a key (screen restored)", "", FrameCost(restore));
  }

  // The end: F10, no save, the dissolve.
  program.Send(kF10);
  program.WaitForText("Sichern ?");
  const Usage beforeEnd = program.Sample();
  program.ClearChunks();
  program.Send("n");
  const Program::Exit exit = program.WaitForExit(milliseconds(10000));
  const auto& chunks = program.Chunks();
  if (chunks.empty()) throw StepFailed("the dissolve wrote nothing");
  long dissolveBytes = 0;
  for (const auto& chunk : chunks)
    dissolveBytes += chunk.second;
  const double dissolveSeconds = Seconds(chunks.back().first - chunks.front().first);
  const double totalCpu =
      static_cast<double>(exit.usage.ru_utime.tv_sec + exit.usage.ru_stime.tv_sec) +
      static_cast<double>(exit.usage.ru_utime.tv_usec + exit.usage.ru_stime.tv_usec) * 1e-6;
  table.Add("dissolve: visible for", "about 1 s", Format("%.3f s", dissolveSeconds),
            dissolveSeconds > 0.9 && dissolveSeconds < 1.15);
  table.Add("dissolve: output, CPU, wake-ups", "",
            Bytes(dissolveBytes) + Format(", %.1f ms", (totalCpu - beforeEnd.cpuSeconds) * 1000) +
                ", " + std::to_string(exit.usage.ru_nvcsw - beforeEnd.wakeups));
  // Every byte of the run went through the model, the steps in between included.
  // An unchanged cell is written again only where that is shorter than the cursor move over
  // it (the encoder's tests hold that rule); the figure says how often that paid off.
  const long unchangedCells = program.Model().UnchangedWritesInAll();
  table.Add("unchanged cells written again, where shorter than a move (whole run)", "",
            std::to_string(unchangedCells));
  table.Add("output of the whole run", "", Bytes(program.BytesWritten()));
  const double peakMiB = static_cast<double>(exit.usage.ru_maxrss) / 1024;
  table.Add("peak resident memory (maxrss)", "< 8 MiB", Format("%.2f MiB", peakMiB), peakMiB < 8);
  table.Add("exit code", "0", std::to_string(exit.code), exit.code == 0);
  table.Add("CPU of the whole run", "", Format("%.3f s", totalCpu));

  table.Print();
  for (const std::string& note : notes)
    std::printf("note: %s\n", note.c_str());
  if (exit.code != 0) return 2;
  return options.strict && !table.AllMet() ? 1 : 0;
}

}  // namespace
}  // namespace horalis::bench

int main(int argc, char** argv) {
  horalis::bench::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--smoke") {
      options.smoke = true;
    } else if (argument == "--trace") {
      options.trace = true;
    } else if (argument == "--strict") {
      options.strict = true;
    } else if (!argument.empty() && argument[0] != '-' && options.binary.empty()) {
      // The program is started in a directory of its own: a relative path must not change.
      options.binary = std::filesystem::absolute(argument).string();
    } else {
      std::fprintf(stderr,
                   "usage: terminal_cost [--smoke] [--strict] [--trace] <horalis binary>\n");
      return 2;
    }
  }
  if (options.binary.empty() || access(options.binary.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "terminal_cost: no program to run at \"%s\"\n", options.binary.c_str());
    return 2;
  }
  signal(SIGALRM, horalis::bench::OnWatchdog);
  alarm(options.smoke ? 40 : 180);
  try {
    return horalis::bench::Run(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "terminal_cost: %s\n", error.what());
    return 2;
  }
}
