// Every file operation of every save path failing once, and the process killed at it, one
// run for each: the driver plays the save path under strace, which makes the n-th call of
// one system call fail with an error number, or kills the process right before it. After
// each run each file is as it was before, or (only when the failing call came after the
// write that completes that file) exactly as after the save; a new file complete or absent;
// no temporary file; and the driver ends with the IoError report naming the injected error
// number. A run in which the program rightly ignored the failure must have saved
// everything; one that refused the change must have changed nothing and named the file.
// Then the next start: the files of one change all as before or all as after, the
// parameter history agreeing with the parameter file, no journal left.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "process.h"
#include "reliability_support.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

// The system calls through which the program opens, writes, flushes, renames and closes
// its files, and the error numbers each is made to fail with.
const std::map<std::string, std::vector<std::string>> kInjected = {
    {"openat", {"EIO", "EACCES"}},
    {"pwrite64", {"ENOSPC", "EIO"}},
    {"write", {"ENOSPC"}},
    {"fsync", {"EIO", "ENOSPC"}},
    {"fchmod", {"EPERM"}},
    {"rename", {"EIO"}},
    {"close", {"EIO"}},
    {"unlink", {"EIO"}},
};

std::string TraceList() {
  std::string list;
  for (const auto& [name, errors] : kInjected)
    list += (list.empty() ? "" : ",") + name;
  return list;
}

// One traced call: its system call, its number among the calls of that system call
// (strace's `when`), and its text with the directory and the random part of a temporary
// name made constant.
struct Call {
  std::string syscall;
  int number = 0;
  std::string text;
  bool program = false;  // a call on the program's directory, not the loader's or the runtime's
  bool injected = false;
};

std::string Normalised(std::string text, const std::string& directory) {
  for (std::size_t at; (at = text.find(directory)) != std::string::npos;)
    text.replace(at, directory.size(), "DIR");
  static const std::regex temporary(R"((\.horalis-[^"<>]*\.)[A-Za-z0-9]{6}(?![A-Za-z0-9]))");
  return std::regex_replace(text, temporary, "$1XXXXXX");
}

std::vector<Call> ParseTrace(const std::string& log, const std::string& directory) {
  std::vector<Call> calls;
  std::map<std::string, int> counts;
  std::size_t start = 0;
  while (start < log.size()) {
    std::size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    std::string line = log.substr(start, end - start);
    start = end + 1;
    // "1234  openat(...)": the process number, padded with blanks.
    const std::size_t pidEnd = line.find_first_not_of("0123456789");
    if (pidEnd != std::string::npos && pidEnd > 0 && line[pidEnd] == ' ')
      line.erase(0, line.find_first_not_of(' ', pidEnd));
    if (line.empty() || line.rfind("+++", 0) == 0 || line.rfind("---", 0) == 0) continue;
    const std::size_t paren = line.find('(');
    if (paren == std::string::npos) continue;
    Call call;
    call.syscall = line.substr(0, paren);
    call.number = ++counts[call.syscall];
    const std::size_t result = line.rfind(" = ");
    call.text = Normalised(line.substr(0, result), directory);
    call.injected = line.find("(INJECTED)") != std::string::npos;
    const bool absoluteName = line.find("\"/") != std::string::npos;
    const bool onDirectory = call.text.find("<DIR>") != std::string::npos ||
                             call.text.find("<DIR/") != std::string::npos;
    const bool nameOnly = call.syscall == "rename" || call.syscall == "unlink";
    call.program = !absoluteName && (onDirectory || nameOnly);
    calls.push_back(call);
  }
  return calls;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Where in the trace a file gets its new content: the rename onto it, or the first write
// into it in place. Before that point a failure must leave it as it was.
std::size_t CompletionPoint(const std::vector<Call>& calls, const std::string& name) {
  for (std::size_t at = 0; at < calls.size(); ++at) {
    const Call& call = calls[at];
    if (!call.program) continue;
    if (call.syscall == "rename" && call.text.ends_with(", \"" + name + "\")")) return at;
    if (call.syscall == "pwrite64" && call.text.find("<DIR/" + name + ">") != std::string::npos)
      return at;
  }
  return calls.size();
}

int ErrorNumberOf(const std::string& name) {
  static const std::map<std::string, int> numbers = {
      {"EIO", EIO}, {"ENOSPC", ENOSPC}, {"EACCES", EACCES}, {"EPERM", EPERM}};
  return numbers.at(name);
}

class InjectedFailure : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (const std::string why = WhyStraceCannotInject(HORALIS_STRACE); !why.empty())
      GTEST_SKIP() << why;
  }

  // A fresh directory for run `n`, with the files of the save path.
  fs::path Prepared(int n) {
    const fs::path directory = base_.Path() / ("run-" + std::to_string(n));
    fs::create_directory(directory);
    const ProcessResult prepared =
        RunProcess({HORALIS_SAVE_DRIVER, directory.string(), GetParam(), "prepare"});
    EXPECT_EQ(prepared.exitCode, 0) << prepared.output;
    return directory;
  }

  // The driver under strace; the trace goes to `log`.
  ProcessResult Traced(const fs::path& directory, const fs::path& log,
                       const std::vector<std::string>& injection) {
    std::vector<std::string> command = {HORALIS_STRACE, "-f", "-y", "-o", log.string()};
    command.insert(command.end(), injection.begin(), injection.end());
    command.insert(command.end(), {HORALIS_SAVE_DRIVER, directory.string(), GetParam(), "run"});
    // LeakSanitizer cannot work in a traced process.
    return RunProcess(command, {"ASAN_OPTIONS=" + AsanOptions() + "detect_leaks=0"});
  }

  static std::string AsanOptions() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return options != nullptr && *options != '\0' ? std::string(options) + ":" : "";
  }

  TemporaryDirectory base_;
};

// The kill that strace can send at a call instead of an error: the process dies before the
// call is made, as a crash at that very point.
const std::string kKill = "KILL";

std::string State(const DirectoryContent& content, const std::string& file) {
  const auto found = content.find(file);
  return found == content.end() ? std::string("<absent>") : found->second;
}

TEST_P(InjectedFailure, EveryFailingCallLeavesTheFilesAllOrNothing) {
  const SavePath& path = SavePathNamed(GetParam());
  // The run without a fault: the calls, the files before and after.
  const fs::path clean = Prepared(0);
  const DirectoryContent before = ContentOf(clean);
  const fs::path cleanLog = base_.Path() / "clean.log";
  const ProcessResult cleanRun = Traced(clean, cleanLog, {"-e", "trace=" + TraceList()});
  ASSERT_EQ(cleanRun.exitCode, 0) << cleanRun.output;
  const DirectoryContent after = ContentOf(clean);
  ASSERT_NE(Differences(before, after), "") << "the save path wrote nothing";
  const std::vector<Call> calls = ParseTrace(ReadFile(cleanLog), clean.string());

  std::set<std::string> names;
  for (const auto& [name, bytes] : before)
    names.insert(name);
  for (const auto& [name, bytes] : after)
    names.insert(name);

  // Right after the run that failed: each file as before, or as after the save when the
  // write that completes it came before the failing call.
  const auto expectNothingLater = [&](const DirectoryContent& now, std::size_t position) {
    for (const std::string& name : names) {
      const bool completed = CompletionPoint(calls, name) < position;
      const std::string current = State(now, name);
      const bool asBefore = current == State(before, name);
      const bool asAfter = current == State(after, name);
      EXPECT_TRUE(asBefore || (completed && asAfter))
          << name << " is "
          << (asAfter ? "as after the save, before its write was complete"
                      : "neither as before nor as after the save")
          << "\n"
          << Differences(DirectoryContent{{name, State(before, name)}},
                         DirectoryContent{{name, current}});
    }
  };
  // After the next start: every file as before or as after, the files of one change all
  // as before or all as after, and the parameter history agreeing with the parameter file.
  const auto expectAllOrNothing = [&](const DirectoryContent& now) {
    for (const auto& [name, bytes] : now)
      EXPECT_FALSE(IsTemporaryName(name)) << "temporary file left after the start: " << name;
    EXPECT_EQ(now.count("horalis.jnl"), 0u) << "the start left the journal";
    for (const std::string& name : names) {
      const std::string current = State(now, name);
      EXPECT_TRUE(current == State(before, name) || current == State(after, name))
          << name << " is neither as before nor as after the save after the next start";
    }
    int asBefore = 0, asAfter = 0;
    for (const std::string& name : path.together) {
      const std::string current = State(now, name);
      if (current == State(before, name)) ++asBefore;
      if (current == State(after, name)) ++asAfter;
    }
    const int together = static_cast<int>(path.together.size());
    EXPECT_TRUE(asBefore == together || asAfter == together)
        << "after the next start some of the files of one change are new, others old";
    EXPECT_EQ(HistoryDisagreement(now), "");
  };

  int runs = 0, reported = 0, killed = 0;
  std::vector<std::string> ignored, refused;
  for (std::size_t position = 0; position < calls.size(); ++position) {
    const Call& target = calls[position];
    if (!target.program) continue;
    std::vector<std::string> faults = kInjected.at(target.syscall);
    faults.push_back(kKill);
    for (const std::string& fault : faults) {
      ++runs;
      const bool kill = fault == kKill;
      const std::string what = target.text + (kill ? " killed" : " failing with " + fault);
      SCOPED_TRACE(what);
      const fs::path directory = Prepared(runs);
      ASSERT_EQ(Differences(before, ContentOf(directory)), "");
      const fs::path log = base_.Path() / ("run-" + std::to_string(runs) + ".log");
      const std::string injection = "inject=" + target.syscall +
                                    (kill ? ":signal=KILL" : ":error=" + fault) +
                                    ":when=" + std::to_string(target.number);
      const ProcessResult run =
          Traced(directory, log, {"-e", "trace=" + target.syscall, "-e", injection});
      ASSERT_FALSE(run.timedOut);

      if (!kill) {
        // The failure hit the call it was meant for.
        const std::vector<Call> injectedCalls = ParseTrace(ReadFile(log), directory.string());
        std::vector<std::string> hit;
        for (const Call& call : injectedCalls) {
          if (call.injected) hit.push_back(call.text);
        }
        ASSERT_EQ(hit, std::vector<std::string>{target.text});
      }

      const DirectoryContent now = ContentOf(directory);
      // A killed process cannot clean up: the next start removes what it left.
      for (const auto& [name, bytes] : now)
        EXPECT_TRUE(kill || !IsTemporaryName(name)) << "temporary file left: " << name;
      if (kill) {
        ++killed;
        EXPECT_EQ(run.exitCode, 128 + SIGKILL) << run.output;
        expectNothingLater(now, position);
      } else if (run.exitCode == 0) {
        if (Differences(after, now).empty()) {
          ignored.push_back(what);
        } else {
          // A fault of one of the account's files (or of the journal that changes the
          // history together with the parameter file) refuses the change as a whole, names
          // the file on the screen and lets the program go on.
          refused.push_back(what);
          EXPECT_EQ(Differences(before, now), "")
              << "the failure was ignored, yet the save is incomplete";
          EXPECT_TRUE(run.output.find("horalis.hst") != std::string::npos ||
                      run.output.find("horalis.kto") != std::string::npos ||
                      run.output.find("horalis.cfg") != std::string::npos ||
                      run.output.find("horalis.jnl") != std::string::npos)
              << "a refused save does not name its file:\n"
              << run.output;
        }
      } else {
        ++reported;
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(
            run.output.find("horalis: E/A-Fehler " + std::to_string(ErrorNumberOf(fault)) + " "),
            std::string::npos)
            << run.output;
        expectNothingLater(now, position);
      }

      const ProcessResult next =
          RunProcess({HORALIS_SAVE_DRIVER, directory.string(), GetParam(), "start"});
      EXPECT_EQ(next.exitCode, 0) << "the next start: " << next.output;
      expectAllOrNothing(ContentOf(directory));
    }
  }
  std::cout << GetParam() << ": " << runs << " runs with one failing call, " << reported
            << " ended with the report, " << killed << " killed, " << refused.size()
            << " refused the change and went on, " << ignored.size()
            << " went on with everything saved:\n";
  for (const std::string& call : ignored)
    std::cout << "  " << call << "\n";
  EXPECT_GT(runs, 0);
}

std::vector<std::string> SavePathNames() {
  std::vector<std::string> names;
  for (const SavePath& path : SavePaths())
    names.push_back(path.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(SavePaths, InjectedFailure, ::testing::ValuesIn(SavePathNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace horalis::testing
