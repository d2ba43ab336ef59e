// The program at work in a directory, on the scripted backend, until it is killed: starts
// (a first start when there is no parameter file), saves days and notes in many months,
// deletes days, changes parameters and ends, then starts again, over and over. Each program
// run is a fresh Program on a fresh ScriptedPlatform; only the files carry over.
//
//   crash_driver DIRECTORY SEED [RUNS [KILL_AT]]
//
// RUNS program runs (0 or none: without end). KILL_AT, "rename:N" or "pwrite:N", makes the
// driver kill itself with SIGKILL right after the program's N-th successful rename or pwrite:
// a crash at an exact point, where a kill from outside lands anywhere. After every finished
// operation one byte goes to stdout, so that the test can tell how far the driver got:
//   f  first start written      d  day saved        n  note saved      x  day deleted
//   p  parameters saved         r  start refused    q  first start abandoned
//   a  year closed (F8)       m  latest change moved back (F8, refused or not)
//   e  program run ended
// Every record a day or a note stores carries a token in its first and its last remark line
// that repeats the record's own day, times, status and overtime (see DayToken), so that the
// test can tell a record written in one piece from a mixture of two.
//
// Exit codes: 0 after RUNS runs; 1 when the program ended with a file error; 2 on bad
// arguments or a second driver in the directory; 3 when the program did not follow the
// script or left a temporary file behind after its start.
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/run_program.h"
#include "common/calendar_date.h"
#include "common/cp437.h"
#include "common/directory_lock.h"
#include "common/file_journal.h"
#include "common/io_error.h"
#include "platform/scripted/scripted_platform.h"
#include "program/program.h"
#include "support/scenario.h"
#include "support/screen_dump.h"

namespace horalis::testing {
namespace {

enum class Write { kNone, kRename, kPwrite };
Write killAfter = Write::kNone;
long writesLeft = 0;

void AfterWrite(Write write) {
  if (write == killAfter && --writesLeft == 0) ::raise(SIGKILL);
}

}  // namespace
}  // namespace horalis::testing

// The program's renames and pwrites come here: these definitions take the place of the C
// library's for the code linked into this executable. Both do the same as the library's,
// and count.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): libc names them otherwise
extern "C" int rename(const char* from, const char* to) noexcept {
  const int result = ::renameat(AT_FDCWD, from, AT_FDCWD, to);
  if (result == 0) horalis::testing::AfterWrite(horalis::testing::Write::kRename);
  return result;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): libc names them otherwise
extern "C" ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
  const auto result = static_cast<ssize_t>(::syscall(SYS_pwrite64, fd, bytes, count, offset));
  if (result >= 0) horalis::testing::AfterWrite(horalis::testing::Write::kPwrite);
  return result;
}

namespace horalis::testing {
namespace {

// A fault of the program seen by the driver (not a file error): ends the driver with code 3.
class DriverFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr std::size_t kParameterRecordSize = std::size_t{26} * 81;
constexpr std::size_t kPasswordSlotOffset = 2 * kParameterRecordSize + std::size_t{20} * 81;
constexpr std::size_t kRemarkWidth = 52;
constexpr std::string_view kDayCodes = "0123456789ABCDEFGHIJK";
constexpr std::string_view kNoteCodes = "0123456789AB";
const std::vector<std::string> kPasswords = {std::string(kDefaultPassword), "HORA1", "ZEIT5",
                                             "12345"};
const std::vector<std::string> kWords = {
    "Büro",     "Kunde",  "Prüfung",  "Überstunden", "Straße", "Außendienst", "Schulung",
    "Messe",    "Arzt",   "Zahnarzt", "Fortbildung", "Lager",  "Montage",     "Übergabe",
    "Inventur", "Urlaub", "Feiertag", "Sitzung",     "Köln",   "München",     "Düsseldorf"};

void Report(char what) {
  ssize_t written = 0;
  do {
    written = ::write(STDOUT_FILENO, &what, 1);
  } while (written < 0 && errno == EINTR);
}

std::string TwoDigit(int n) {
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

std::string FourDigit(int n) {
  return TwoDigit(n / 100) + TwoDigit(n % 100);
}

// The names of the month files in the current directory.
std::vector<std::string> MonthFilesHere() {
  std::vector<std::string> names;
  DIR* directory = ::opendir(".");
  if (directory == nullptr) throw DriverFailure("cannot list the directory");
  while (const dirent* entry = ::readdir(directory)) {
    const std::string name = entry->d_name;
    if (name.size() == 7 && name[4] == '.') names.push_back(name);
  }
  ::closedir(directory);
  std::sort(names.begin(), names.end());  // the same script for the same files
  return names;
}

// The start has removed what an earlier crash left: no temporary file may be left now.
void ExpectNoTemporaryFiles() {
  DIR* directory = ::opendir(".");
  if (directory == nullptr) throw DriverFailure("cannot list the directory");
  std::string found;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view name = entry->d_name;
    // Nothing but the program's own files belongs here: any hidden file is a leftover.
    if (name != "." && name != ".." && name[0] == '.') found = name;
  }
  ::closedir(directory);
  if (!found.empty())
    throw DriverFailure("temporary file " + found + " is still there after the start");
}

// The start has completed any change of several files that a kill interrupted: the journal
// is gone, and the latest entry of the parameter history is the record of the parameter
// file, byte for byte (the account and the rest of the program must never count with
// different parameters).
void ExpectHistoryAgrees() {
  if (std::ifstream("horalis.jnl"))
    throw DriverFailure("the journal is still there after the start");
  std::ifstream history("horalis.hst", std::ios::binary);
  if (!history) return;
  const std::string entries{std::istreambuf_iterator<char>(history),
                            std::istreambuf_iterator<char>()};
  std::ifstream parameters("horalis.par", std::ios::binary);
  const std::string record{std::istreambuf_iterator<char>(parameters),
                           std::istreambuf_iterator<char>()};
  constexpr std::size_t kEntryBytes = 10 + kParameterRecordSize;
  if (entries.size() < kEntryBytes || entries.size() % kEntryBytes != 0)
    throw DriverFailure("horalis.hst holds no whole entries after the start");
  if (entries.substr(entries.size() - kParameterRecordSize) !=
      record.substr(0, kParameterRecordSize))
    throw DriverFailure("after the start the latest entry of horalis.hst is not horalis.par");
}

// The parameter file the start will find: the one in the journal of a change that a kill
// interrupted after its commit (the start completes it), otherwise the one on the disk.
std::optional<std::string> ParameterFileAtStart() {
  std::ifstream journal("horalis.jnl", std::ios::binary);
  if (journal) {
    const std::string bytes{std::istreambuf_iterator<char>(journal),
                            std::istreambuf_iterator<char>()};
    if (const auto files = DecodeJournal(bytes)) {
      for (const JournalFile& file : *files)
        if (file.name == "horalis.par") return file.bytes;
    }
  }
  std::ifstream file("horalis.par", std::ios::binary);
  if (!file) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The password in force: the third record of horalis.par, read byte by byte; nothing when
// there is no parameter file (the next start is a first start).
std::optional<std::string> PasswordOnDisk() {
  const std::optional<std::string> parameterFile = ParameterFileAtStart();
  if (!parameterFile) return std::nullopt;
  const std::string& bytes = *parameterFile;
  if (bytes.size() <= kPasswordSlotOffset) return std::string(5, '?');
  const std::size_t length =
      std::min<std::size_t>(static_cast<std::uint8_t>(bytes[kPasswordSlotOffset]), 80);
  return bytes.substr(kPasswordSlotOffset + 1, length);
}

// One program run's script.
class RunScript {
 public:
  RunScript(ScriptedPlatform& platform, std::mt19937_64& random)
      : platform_(platform), random_(random) {}

  // Builds the script; returns what to report when the run has ended without waiting for
  // another key (an abandoned or refused start), or 0.
  char Build() {
    platform_.AddAction(ExpectNoTemporaryFiles);
    platform_.AddAction(ExpectHistoryAgrees);
    monthFiles_ = MonthFilesHere();
    const std::optional<std::string> password = PasswordOnDisk();
    if (!password) {
      if (Chance(1, 30)) {
        Press(Key::kEsc);
        return 'q';
      }
      // The offered password is taken as it is.
      Press(Key::kEnter).Then('f');
      password_ = std::string(kDefaultPassword);
    } else {
      password_ = *password;
      if (Chance(1, 25)) {
        Type(password_ == "00000" ? "11111" : "00000");
        return 'r';
      }
    }
    Type(password_);
    // The mask is up, the cursor in the month field.
    const int operations = Between(1, 7);
    for (int n = 0; n < operations; ++n) {
      const int pick = Between(1, 100);
      if (pick <= 40) {
        SaveDay(false);
      } else if (pick <= 55) {
        SaveDay(true);
      } else if (pick <= 72) {
        DeleteDay();
      } else if (pick <= 90) {
        ChangeParameters();
      } else if (pick <= 95) {
        CloseLastYear();
      } else {
        MoveLatestChangeBack();
      }
    }
    if (Chance(1, 4)) {
      // F10 with J saves the day in the mask before the end.
      EnterDay(kDayCodes);
      Press(Key::kF10).Type("J");
    } else {
      Press(Key::kF10).Type("N");
    }
    return 0;
  }

 private:
  struct Plan {
    std::string day, month, year;
    std::string arrival, leave;  // four digits each
    char status = '0';
    std::string overtime;  // status 8: the five characters typed
  };

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int times, int outOf) { return Between(1, outOf) <= times; }
  template <typename T>
  const T& OneOf(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1))];
  }
  char OneOf(std::string_view codes) {
    return codes[static_cast<std::size_t>(Between(0, static_cast<int>(codes.size()) - 1))];
  }

  RunScript& Type(std::string_view cp437) {
    for (const char byte : cp437)
      platform_.AddKey(static_cast<std::uint8_t>(byte));
    return *this;
  }
  RunScript& Press(Key key) {
    for (const std::uint8_t byte : KeyBytes(key))
      platform_.AddKey(byte);
    return *this;
  }
  // Reports the operation once the program waits for the next key, that is when it is done.
  RunScript& Then(char what) {
    platform_.AddAction([what] { Report(what); });
    return *this;
  }

  // A month file that is there (mostly), or one that is not yet.
  std::string PickMonthFile() {
    if (!monthFiles_.empty() && Chance(3, 5)) return OneOf(monthFiles_);
    std::string name = FourDigit(Between(1980, 2039)) + "." + TwoDigit(Between(1, 12));
    monthFiles_.push_back(name);
    return name;
  }

  Plan PlanDay(std::string_view codes) {
    Plan plan;
    const std::string file = PickMonthFile();
    plan.year = file.substr(0, 4);
    plan.month = file.substr(5, 2);
    // A day its month has: F2 and F4 refuse any other.
    plan.day = TwoDigit(Between(1, DaysInMonth(std::stoi(plan.year), std::stoi(plan.month))));
    const int arriveHour = Between(0, 12);
    const int leaveHour = Between(arriveHour, 24);
    plan.arrival = TwoDigit(arriveHour) + TwoDigit(Between(0, 59));
    plan.leave = TwoDigit(leaveHour) + TwoDigit(Between(0, 59));
    plan.status = OneOf(codes);
    if (plan.status == '8')
      plan.overtime = "0" + TwoDigit(Between(0, 99)) + ":" + TwoDigit(Between(0, 9)).substr(1);
    return plan;
  }

  // A remark line: the token, then words, exactly 52 characters.
  std::string RemarkLine(const std::string& token) {
    std::string line = token;
    while (line.size() < kRemarkWidth)
      line += " " + Utf8ToCp437(OneOf(kWords));
    line.resize(kRemarkWidth);
    return line;
  }

  std::string FreeLine() {
    std::string line;
    while (line.size() < kRemarkWidth)
      line += Utf8ToCp437(OneOf(kWords)) + " ";
    line.resize(kRemarkWidth);
    return line;
  }

  // The texts the record will hold, in a fixed layout of 30 characters:
  // T<day>A<arrival>L<leave>S<status>U<overtime>R<serial>.
  std::string DayToken(const Plan& plan) {
    const bool overtimeDay = plan.status == '8';
    const auto time = [](const std::string& digits) {
      return digits.substr(0, 2) + ":" + digits.substr(2, 2);
    };
    std::string serial;
    for (int n = 0; n < 6; ++n)
      serial += static_cast<char>('0' + Between(0, 9));
    return "T" + plan.day + "A" + (overtimeDay ? "00:00" : time(plan.arrival)) + "L" +
           (overtimeDay ? "00:00" : time(plan.leave)) + "S" + plan.status + "U" +
           (overtimeDay ? plan.overtime : "     ") + "R" + serial;
  }

  // From anywhere in the mask: F1 and every field; the editor ends in the last remark line,
  // filled but for its last cell.
  void EnterDay(std::string_view codes) {
    const Plan plan = PlanDay(codes);
    const std::string token = DayToken(plan);
    // Day, month, year, the times and the status each fill their field and move on.
    Press(Key::kF1).Type(plan.day).Type(plan.month).Type(plan.year);
    Type(plan.arrival).Type(plan.leave).Type(std::string(1, plan.status));
    // The overtime entry ends on Enter in the second remark line; back to the first.
    if (plan.status == '8') Type(plan.overtime).Press(Key::kEnter).Press(Key::kUp);
    Type(RemarkLine(token));
    for (int line = 2; line <= 4; ++line) {
      if (Chance(1, 2)) {
        Type(FreeLine());
      } else {
        Press(Key::kEnter);  // the line keeps what the mask shows
      }
    }
    // The last cell stays as it is: typing it would move the editor on to the day field,
    // with a look-up that could change the mask before the save.
    Type(RemarkLine(token).substr(0, kRemarkWidth - 1));
  }

  void SaveDay(bool note) {
    EnterDay(note ? kNoteCodes : kDayCodes);
    if (note) {
      Press(Key::kF4).Then('n');
    } else {
      Press(Key::kF2).Then('d');
    }
  }

  void DeleteDay() {
    const std::string file = PickMonthFile();
    Press(Key::kF1).Type(TwoDigit(Between(1, 31))).Type(file.substr(5, 2)).Type(file.substr(0, 4));
    if (Chance(5, 6)) {
      Press(Key::kF7).Type("J").Then('x');
    } else {
      Press(Key::kF7).Type("N");
    }
  }

  // The parameter screen: F6, a few fields changed, then one of the ways out.
  void ChangeParameters() {
    Press(Key::kF6);
    parameterField_ = 1;
    const int edits = Between(1, 3);
    for (int n = 0; n < edits; ++n)
      EditParameter();
    switch (Between(1, 5)) {
      case 1:
        Press(Key::kF2).Then('p').Press(Key::kF5);
        break;
      case 2:
        Press(Key::kF7).Type("J").Then('p');
        break;
      case 3:
        Press(Key::kF7).Type("N");
        break;
      case 4:
        Press(Key::kF5);
        break;
      default:
        Press(Key::kF2).Then('p');
        EditParameter();
        Press(Key::kF7).Type("J").Then('p');
        break;
    }
  }

  // The account (F8) of a fresh mask's year: the vacation of the year before, its Rest into "Alter
  // Urlaub" (the parameter file and the history at once), back to the mask.
  void CloseLastYear() {
    Press(Key::kF1).Press(Key::kF8).Press(Key::kPgUp).Press(Key::kF4).Press(Key::kF2);
    Type("J").Then('a');
    Press(Key::kEsc).Press(Key::kEsc);
  }

  // The account's settings (F8, F6): the latest change of the parameters moved back to a
  // day of this year, which may be refused; back to the mask.
  void MoveLatestChangeBack() {
    Press(Key::kF8).Press(Key::kF6).Press(Key::kF4);
    Type(TwoDigit(Between(1, 28)) + "." + TwoDigit(Between(1, 2)) + ".1995").Press(Key::kEnter);
    Then('m').Press(Key::kEsc).Press(Key::kEsc);
  }

  void GoToParameterField(int target) {
    constexpr int kFields = 17;
    while (parameterField_ != target) {
      Press(Key::kDown);
      parameterField_ = parameterField_ % kFields + 1;
    }
  }

  // One field typed full, which moves the editor on to the next one.
  void EditParameter() {
    constexpr int kFields = 17;
    int field = 0;
    switch (Between(1, 4)) {
      case 1:
        field = 1;  // hours per day: three digits around the decimal point
        GoToParameterField(field);
        Type(OneOf(std::vector<std::string>{"720", "800", "650", "775"}));
        break;
      case 2:
        field = 6;  // the password
        GoToParameterField(field);
        Type(OneOf(kPasswords));
        break;
      default:
        field = Between(16, 17);  // a text line of 50 characters
        GoToParameterField(field);
        Type(FreeLine().substr(0, 50));
        break;
    }
    parameterField_ = field % kFields + 1;
  }

  ScriptedPlatform& platform_;
  std::mt19937_64& random_;
  std::vector<std::string> monthFiles_;
  std::string password_;
  int parameterField_ = 1;
};

int Drive(const std::string& directory, std::uint64_t seed, long runs) {
  if (::chdir(directory.c_str()) != 0) {
    std::perror("crash_driver: chdir");
    return 2;
  }
  // As the real program does: the lock must also be free again after a kill.
  const auto lock = DirectoryLock::Acquire();
  if (!lock) {
    std::fprintf(stderr, "crash_driver: the directory is locked by another process\n");
    return 2;
  }
  std::mt19937_64 random(seed);
  for (long run = 0; runs == 0 || run < runs; ++run) {
    ScriptedPlatform platform(CalendarDate{1995, 3, 5}, TimeOfDay{9, 0, 0, 0});
    Program program(platform);
    const char endReport = RunScript(platform, random).Build();
    try {
      const int code = RunProgram(program);
      if (code != 0) throw DriverFailure("the program ended with code " + std::to_string(code));
    } catch (const ScriptEnded&) {
      throw DriverFailure("the program asked for more keys than the script holds; screen:\n" +
                          DumpScreen(platform));
    }
    if (!platform.ScriptUsedUp())
      throw DriverFailure("the program ended before the script did; screen:\n" +
                          DumpScreen(platform));
    if (endReport != 0) Report(endReport);
    Report('e');
  }
  return 0;
}

}  // namespace
}  // namespace horalis::testing

int main(int argc, char** argv) {
  using horalis::testing::Write;
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr, "usage: crash_driver DIRECTORY SEED [RUNS [rename:N|pwrite:N]]\n");
    return 2;
  }
  try {
    const std::uint64_t seed = std::stoull(argv[2]);
    const long runs = argc >= 4 ? std::stol(argv[3]) : 0;
    if (argc == 5) {
      const std::string killAt = argv[4];
      const std::size_t colon = killAt.find(':');
      const std::string write = killAt.substr(0, colon);
      if (colon == std::string::npos || (write != "rename" && write != "pwrite")) {
        std::fprintf(stderr, "crash_driver: KILL_AT is rename:N or pwrite:N\n");
        return 2;
      }
      horalis::testing::killAfter = write == "rename" ? Write::kRename : Write::kPwrite;
      horalis::testing::writesLeft = std::stol(killAt.substr(colon + 1));
    }
    return horalis::testing::Drive(argv[1], seed, runs);
  } catch (const horalis::IoError& error) {
    std::fprintf(stderr, "crash_driver: %s\n", horalis::IoErrorReport(error, "horalis").c_str());
    return 1;
  } catch (const horalis::testing::DriverFailure& failure) {
    std::fprintf(stderr, "crash_driver: %s\n", failure.what());
    return 3;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "crash_driver: %s\n", error.what());
    return 3;
  }
}
