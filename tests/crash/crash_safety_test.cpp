// Crash safety: the driver (crash_driver) works the program's files in a directory and is
// killed with SIGKILL at random moments, again and again, and restarted in the same
// directory. After every kill each file there is checked byte by byte: it must be whole and
// well-formed, of mode 0600, and no file may be there but the program's own and the
// temporary files of a replacement cut short, which the next start must remove.
//
//   crash_safety_test random-kills DRIVER KILLS MAX_DELAY_MS
//   crash_safety_test kill-after-each-write DRIVER
//
// random-kills: KILLS kills, each either a random 0 to MAX_DELAY_MS after the driver's
// start, or just after the driver has finished a random number of operations; every 25
// kills a fresh installation. Then a last driver run to its end, after which no temporary
// file may be left. The moments are drawn from a generator of fixed seed; the real clock
// only spreads the kills, the verdict comes from the files alone.
//
// kill-after-each-write: the same three program runs from an empty directory (a first start
// among them), killed right after the program's first rename, then right after its second,
// and so on through all of them, and likewise for every pwrite. After each kill the files
// are checked, and the program must start again from them and work.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A broken promise of crash safety, or a driver that did not work as it should.
class Violation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& file, const std::string& what) {
  throw Violation(file + ": " + what);
}

std::string ReadBytes(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(path.filename().string(), "cannot be opened");
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      Fail(path.filename().string(), "cannot be read");
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

std::uint8_t Byte(std::string_view bytes, std::size_t offset) {
  return static_cast<std::uint8_t>(bytes[offset]);
}

bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return !text.empty();
}

// A text slot: a length byte, then `capacity` character bytes, zero behind the text. Returns
// the text.
std::string Slot(std::string_view bytes, std::size_t offset, std::size_t capacity,
                 const std::string& file, const std::string& where) {
  const std::size_t length = Byte(bytes, offset);
  if (length > capacity) {
    Fail(file, where + ": length byte " + std::to_string(length) + " above the capacity " +
                   std::to_string(capacity));
  }
  for (std::size_t n = length; n < capacity; ++n) {
    if (bytes[offset + 1 + n] != 0) {
      Fail(file, where + ": byte " + std::to_string(n + 1) + " behind the text is not zero");
    }
  }
  return std::string(bytes.substr(offset + 1, length));
}

// horalis.par: three equal records of 26 slots of 81 bytes.
constexpr std::size_t kParameterSlots = 26;
constexpr std::size_t kParameterSlotBytes = 81;
constexpr std::size_t kParameterRecordBytes = kParameterSlots * kParameterSlotBytes;
constexpr std::size_t kParameterFileBytes = 3 * kParameterRecordBytes;

void CheckParameterFile(std::string_view bytes) {
  const std::string file = "horalis.par";
  if (bytes.size() != kParameterFileBytes) {
    Fail(file, std::to_string(bytes.size()) + " bytes, not " + std::to_string(kParameterFileBytes));
  }
  const std::string_view first = bytes.substr(0, kParameterRecordBytes);
  for (std::size_t record = 1; record < 3; ++record) {
    if (bytes.substr(record * kParameterRecordBytes, kParameterRecordBytes) != first)
      Fail(file, "record " + std::to_string(record + 1) + " differs from record 1");
  }
  for (std::size_t slot = 0; slot < kParameterSlots; ++slot) {
    Slot(first, slot * kParameterSlotBytes, 80, file, "slot " + std::to_string(slot));
  }
}

// horalis.hst: whole entries of a date YYYY-MM-DD and a parameter record, the dates rising.
void CheckHistoryFile(std::string_view bytes) {
  const std::string file = "horalis.hst";
  constexpr std::size_t kEntryBytes = 10 + kParameterRecordBytes;
  if (bytes.empty() || bytes.size() % kEntryBytes != 0)
    Fail(file, std::to_string(bytes.size()) + " bytes, no whole number of entries");
  std::string previous;
  for (std::size_t entry = 0; entry < bytes.size() / kEntryBytes; ++entry) {
    const std::string_view at = bytes.substr(entry * kEntryBytes, kEntryBytes);
    const std::string date(at.substr(0, 10));
    const std::string where = "entry " + std::to_string(entry + 1);
    for (std::size_t n = 0; n < date.size(); ++n) {
      const bool dash = n == 4 || n == 7;
      if (dash ? date[n] != '-' : (date[n] < '0' || date[n] > '9'))
        Fail(file, where + ": no date " + date);
    }
    if (date <= previous) Fail(file, where + ": " + date + " not after " + previous);
    previous = date;
    for (std::size_t slot = 0; slot < kParameterSlots; ++slot)
      Slot(at.substr(10), slot * kParameterSlotBytes, 80, file,
           where + " slot " + std::to_string(slot));
  }
}

// horalis1.dat: two lines ended by CR LF, each of at most five characters. The driver types
// only digits into the time fields, so each line is a time hh:mm.
void CheckLastTimesFile(std::string_view bytes) {
  const std::string file = "horalis1.dat";
  std::size_t start = 0;
  for (int line = 1; line <= 2; ++line) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string_view::npos) Fail(file, "line " + std::to_string(line) + " missing");
    const std::string_view text = bytes.substr(start, end - start);
    if (text.size() > 5 || text.find_first_of("\r\n") != std::string_view::npos) {
      Fail(file, "line " + std::to_string(line) + " is not a text of at most five characters");
    }
    if (text.size() != 5 || !AllDigits(text.substr(0, 2)) || text[2] != ':' ||
        !AllDigits(text.substr(3, 2))) {
      Fail(file, "line " + std::to_string(line) + " is not a time: \"" + std::string(text) + "\"");
    }
    start = end + 2;
  }
  if (start != bytes.size()) Fail(file, "more than two lines");
}

// A month file: 41 records of 451 bytes.
struct Field {
  std::size_t offset;
  std::size_t capacity;
  const char* name;
};

// The texts of a month record.
struct RecordTexts {
  std::string dayMark, monthText, yearText, arriveTime, leaveTime, overtimeText, status, password;
  std::array<std::string, 5> remarks;
};
constexpr Field kDayMark{0, 10, "DayMark"};
constexpr Field kMonthText{11, 10, "MonthText"};
constexpr Field kYearText{22, 10, "YearText"};
constexpr Field kArriveTime{33, 5, "ArriveTime"};
constexpr Field kLeaveTime{39, 5, "LeaveTime"};
constexpr Field kOvertimeText{45, 5, "OvertimeText"};
constexpr std::array<Field, 5> kRemarks{{{51, 52, "Remark 1"},
                                         {104, 52, "Remark 2"},
                                         {157, 52, "Remark 3"},
                                         {210, 52, "Remark 4"},
                                         {263, 52, "Remark 5"}}};
constexpr Field kStatus{316, 2, "Status"};
constexpr std::size_t kReservedFirst = 319;
constexpr std::size_t kReservedLast = 444;
constexpr Field kPassword{445, 5, "Password"};
constexpr std::size_t kRecordBytes = 451;
constexpr std::size_t kMonthSlots = 41;
constexpr std::size_t kCopySlot = 35;
constexpr std::size_t kMonthFileBytes = kMonthSlots * kRecordBytes;
constexpr std::string_view kStatusCodes = "0123456789ABCDEFGHIJK";

bool IsMonthFileName(std::string_view name) {
  return name.size() == 7 && AllDigits(name.substr(0, 4)) && name[4] == '.' &&
         AllDigits(name.substr(5, 2));
}

// Every record a day or a note stores carries, in the first 30 cells of its first and its
// last remark line, the token T<day>A<arrival>L<leave>S<status>U<overtime>R<serial> of the
// texts it was saved with (the driver types it). A record that is one whole write agrees
// with its token; a mixture of two records, such as a write torn by the kill, does not.
void CheckToken(const std::string& file, const std::string& where, const RecordTexts& texts,
                std::size_t slot) {
  const std::string& dayMark = texts.dayMark;
  const std::string& first = texts.remarks[0];
  const std::string& last = texts.remarks[4];
  constexpr std::size_t kTokenLength = 30;
  if (first.size() < kTokenLength || last.size() < kTokenLength)
    Fail(file, where + ": a remark line is too short for the token");
  const std::string token = first.substr(0, kTokenLength);
  if (token[0] != 'T' || token[3] != 'A' || token[9] != 'L' || token[15] != 'S' ||
      token[17] != 'U' || token[23] != 'R') {
    Fail(file, where + ": the first remark line holds no token: \"" + token + "\"");
  }
  if (last.substr(0, kTokenLength) != token) {
    Fail(file, where + ": the token of the last remark line \"" + last.substr(0, kTokenLength) +
                   "\" differs from that of the first \"" + token + "\"");
  }
  const std::string day = token.substr(1, 2);
  const auto expect = [&](const std::string& what, const std::string& stored,
                          const std::string& saved) {
    if (stored != saved) {
      Fail(file, where + ": " + what + " \"" + stored + "\" is not the \"" + saved +
                     "\" it was saved with (token \"" + token + "\")");
    }
  };
  if (dayMark != "N#") expect("DayMark", dayMark, day);
  if (slot != kCopySlot && (!AllDigits(day) || static_cast<std::size_t>(std::stoi(day)) != slot))
    Fail(file, where + ": holds the record of day \"" + day + "\" (token \"" + token + "\")");
  expect("ArriveTime", texts.arriveTime, token.substr(4, 5));
  expect("LeaveTime", texts.leaveTime, token.substr(10, 5));
  expect("Status", texts.status, token.substr(16, 1));
  expect("OvertimeText", texts.overtimeText, token.substr(18, 5));
}

void CheckMonthRecord(const std::string& file, std::string_view record, std::size_t slot) {
  const std::string where = "slot " + std::to_string(slot);
  const auto text = [&](const Field& field) {
    return Slot(record, field.offset, field.capacity, file, where + " " + field.name);
  };
  RecordTexts texts;
  texts.dayMark = text(kDayMark);
  texts.monthText = text(kMonthText);
  texts.yearText = text(kYearText);
  texts.arriveTime = text(kArriveTime);
  texts.leaveTime = text(kLeaveTime);
  texts.overtimeText = text(kOvertimeText);
  for (std::size_t line = 0; line < kRemarks.size(); ++line)
    texts.remarks[line] = text(kRemarks[line]);
  texts.status = text(kStatus);
  texts.password = text(kPassword);
  for (std::size_t n = kReservedFirst; n <= kReservedLast; ++n) {
    if (record[n] != 0) Fail(file, where + ": reserved byte " + std::to_string(n) + " not zero");
  }

  const std::string& dayMark = texts.dayMark;
  const bool empty = dayMark == "##";
  const bool note = dayMark == "N#";
  const bool day = dayMark.size() == 2 &&
                   (AllDigits(dayMark) || (dayMark[0] == ' ' && AllDigits(dayMark.substr(1))));
  if (!empty && !note && !day) Fail(file, where + ": DayMark \"" + dayMark + "\"");
  if (day && (std::stoi(dayMark) < 1 || std::stoi(dayMark) > 31))
    Fail(file, where + ": DayMark \"" + dayMark + "\" is no day");
  const bool daySlot = slot >= 1 && slot <= 31;
  if (!daySlot && slot != kCopySlot && !empty)
    Fail(file, where + ": a filler slot holds DayMark \"" + dayMark + "\"");
  if (daySlot && day && static_cast<std::size_t>(std::stoi(dayMark)) != slot)
    Fail(file, where + ": holds day \"" + dayMark + "\"");

  const std::string& status = texts.status;
  if (status.size() != 1 || kStatusCodes.find(status[0]) == std::string_view::npos)
    Fail(file, where + ": Status \"" + status + "\"");
  if (texts.yearText != file.substr(0, 4))
    Fail(file, where + ": YearText \"" + texts.yearText + "\"");
  if (texts.monthText.substr(0, 2) != file.substr(5, 2))
    Fail(file, where + ": MonthText \"" + texts.monthText + "\"");

  if (empty) {
    // The driver never stores a note without remarks, so "##" marks a filler or a deleted
    // day: no times, status 0.
    if (texts.arriveTime != "00:00" || texts.leaveTime != "00:00" || status != "0") {
      Fail(file, where + ": an empty day with times " + texts.arriveTime + "-" + texts.leaveTime +
                     " and status " + status);
    }
    return;
  }
  CheckToken(file, where, texts, slot);
}

void CheckMonthFile(const std::string& name, std::string_view bytes) {
  if (bytes.size() != kMonthFileBytes) {
    Fail(name, std::to_string(bytes.size()) + " bytes, not " + std::to_string(kMonthFileBytes));
  }
  for (std::size_t slot = 0; slot < kMonthSlots; ++slot) {
    CheckMonthRecord(name, bytes.substr(slot * kRecordBytes, kRecordBytes), slot);
  }
}

// ".horalis-<name>.XXXXXX" for one of the program's file names.
constexpr std::string_view kTemporaryPrefix = ".horalis-";
constexpr std::size_t kRandomPart = 6;

bool IsTemporaryName(std::string_view name) {
  if (name.size() < kTemporaryPrefix.size() + 1 + kRandomPart ||
      name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix ||
      name[name.size() - kRandomPart - 1] != '.') {
    return false;
  }
  for (const char c : name.substr(name.size() - kRandomPart)) {
    const bool letterOrDigit =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letterOrDigit) return false;
  }
  const std::string_view base =
      name.substr(kTemporaryPrefix.size(), name.size() - kTemporaryPrefix.size() - 1 - kRandomPart);
  return base == "horalis.par" || base == "horalis.hst" || base == "horalis1.dat" ||
         base == "horalis.jnl" || IsMonthFileName(base);
}

struct DirectoryState {
  std::set<std::string> files;           // the program's files
  std::vector<std::string> temporaries;  // left by a replacement cut short
  bool journal = false;                  // a change of several files killed after its commit
};

// horalis.jnl, which a kill leaves between the commit of a change of several files and its
// end: whole (it takes its place by a rename), its sum line last. The next start completes
// the change and removes it.
void CheckJournal(std::string_view bytes) {
  const std::string file = "horalis.jnl";
  if (!bytes.starts_with("HORALIS-JOURNAL 1\n")) Fail(file, "does not begin with its head");
  constexpr std::size_t kSumLine = 4 + 16 + 1;
  if (bytes.size() < kSumLine || bytes.substr(bytes.size() - kSumLine, 4) != "END " ||
      bytes.back() != '\n')
    Fail(file, "does not end with its sum: it is cut short");
}

DirectoryState CheckDirectory(const fs::path& directory) {
  DirectoryState state;
  for (const auto& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    struct stat status {};
    if (::lstat(entry.path().c_str(), &status) != 0) Fail(name, "cannot be looked at");
    if (!S_ISREG(status.st_mode)) Fail(name, "is not a regular file");
    const auto mode = status.st_mode & 07777;
    if (mode != 0600) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(mode));
      Fail(name, std::string("mode ") + octal + ", not 0600");
    }
    if (IsTemporaryName(name)) {
      state.temporaries.push_back(name);
      continue;
    }
    const std::string bytes = ReadBytes(entry.path());
    if (name == "horalis.par") {
      CheckParameterFile(bytes);
    } else if (name == "horalis.hst") {
      CheckHistoryFile(bytes);
    } else if (name == "horalis1.dat") {
      CheckLastTimesFile(bytes);
    } else if (IsMonthFileName(name)) {
      CheckMonthFile(name, bytes);
    } else if (name == "horalis.jnl") {
      CheckJournal(bytes);
      state.journal = true;
      continue;
    } else {
      Fail(name, "is none of the program's files");
    }
    state.files.insert(name);
  }
  return state;
}

// A driver process; its stdout is a pipe that gets one byte per finished operation.
struct Driver {
  pid_t pid = -1;
  int progress = -1;
};

Driver StartDriver(const std::string& driver, const fs::path& directory, std::uint64_t seed,
                   long runs, const fs::path& errorFile, const std::string& killAt = "") {
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const std::string seedText = std::to_string(seed);
  const std::string runsText = std::to_string(runs);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int error = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (error < 0 || ::dup2(pipeEnds[1], STDOUT_FILENO) < 0 || ::dup2(error, STDERR_FILENO) < 0)
      ::_exit(126);
    const char* arguments[] = {driver.c_str(),
                               directory.c_str(),
                               seedText.c_str(),
                               runsText.c_str(),
                               killAt.empty() ? nullptr : killAt.c_str(),
                               nullptr};
    ::execv(driver.c_str(), const_cast<char* const*>(arguments));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  return {pid, pipeEnds[0]};
}

// Reads progress bytes until `count` have come, the driver has closed its end, or no byte
// has come for a long while (a driver that hangs).
std::string ReadProgress(const Driver& driver, std::size_t count) {
  constexpr int kHangMilliseconds = 60000;
  std::string bytes;
  while (bytes.size() < count) {
    pollfd wait{driver.progress, POLLIN, 0};
    const int ready = ::poll(&wait, 1, kHangMilliseconds);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) throw Violation("the driver made no progress for a minute");
    char chunk[64];
    const std::size_t wanted = std::min(sizeof chunk, count - bytes.size());
    const ssize_t n = ::read(driver.progress, chunk, wanted);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return bytes;
}

std::string ReadRest(const Driver& driver) {
  return ReadProgress(driver, std::string::npos);
}

int WaitFor(const Driver& driver) {
  int status = 0;
  while (::waitpid(driver.pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  return status;
}

std::string DescribeEnd(int status, const fs::path& errorFile) {
  std::string text = WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                       : "signal " + std::to_string(WTERMSIG(status));
  std::ifstream error(errorFile);
  std::string message{std::istreambuf_iterator<char>(error), std::istreambuf_iterator<char>()};
  while (!message.empty() && message.back() == '\n')
    message.pop_back();
  if (!message.empty()) text += "; it said: " + message;
  return text;
}

void SleepMicroseconds(long microseconds) {
  timespec time{microseconds / 1000000, (microseconds % 1000000) * 1000};
  while (::nanosleep(&time, &time) != 0 && errno == EINTR) {
  }
}

// A fresh directory for the test's files, removed at the end unless the test failed.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "horalis-crash-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    fs::create_directory(Data());
  }
  ~Scratch() {
    std::error_code ignored;
    if (keep_) {
      std::fprintf(stderr, "The files are kept in %s\n", root_.c_str());
    } else {
      fs::remove_all(root_, ignored);
    }
  }
  fs::path Data() const { return root_ / "data"; }
  fs::path ErrorFile() const { return root_ / "driver.err"; }
  void Keep() { keep_ = true; }

 private:
  fs::path root_;
  bool keep_ = false;
};

// Runs the driver for `runs` program runs to their end; it must end with exit code 0.
std::string RunToEnd(const std::string& driverPath, const Scratch& scratch, std::uint64_t seed,
                     long runs) {
  const Driver driver = StartDriver(driverPath, scratch.Data(), seed, runs, scratch.ErrorFile());
  const std::string progress = ReadRest(driver);
  ::close(driver.progress);
  const int status = WaitFor(driver);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw Violation("the driver run did not end well: " + DescribeEnd(status, scratch.ErrorFile()));
  return progress;
}

constexpr long kKillsPerInstallation = 25;

struct Tally {
  long installations = 0;
  long kills = 0;
  long killsAfterOperations = 0;
  long killsWithoutParameterFile = 0;   // no parameter file yet
  long killsWithParameterFileOnly = 0;  // a parameter file, no last-times file
  long killsLeavingTemporaries = 0;
  long killsLeavingJournal = 0;  // after the commit of a change of several files
  std::map<std::string, long> temporariesByFile;
  std::map<char, long> operations;
};

void Count(Tally& tally, const std::string& progress) {
  for (const char c : progress)
    ++tally.operations[c];
}

std::string TemporaryBase(const std::string& name) {
  return name.substr(kTemporaryPrefix.size(),
                     name.size() - kTemporaryPrefix.size() - 1 - kRandomPart);
}

void RandomKills(const std::string& driverPath, long kills, long maxDelayMilliseconds,
                 Scratch& scratch) {
  std::mt19937_64 generator(19950305);
  const auto between = [&](long low, long high) {
    return std::uniform_int_distribution<long>(low, high)(generator);
  };
  Tally tally;
  std::set<std::string> known;  // files seen after a kill, which must never vanish
  const auto started = std::chrono::steady_clock::now();

  // On a violation the kills survived so far are told first.
  struct SurvivedOnFailure {
    const Tally& tally;
    ~SurvivedOnFailure() {
      if (std::uncaught_exceptions() > 0) {
        std::printf("Kills survived: %ld\n", tally.kills);
        std::fflush(stdout);
      }
    }
  } survivedOnFailure{tally};

  for (long kill = 1; kill <= kills; ++kill) {
    // Every so often a fresh installation, so that first starts are killed too; the first
    // kill of an installation comes early, mostly inside its first start.
    const bool firstOfInstallation = kill % kKillsPerInstallation == 1;
    if (firstOfInstallation) {
      for (const auto& entry : fs::directory_iterator(scratch.Data()))
        fs::remove(entry.path());
      known.clear();
      ++tally.installations;
    }
    const std::uint64_t seed = generator();
    const bool afterOperations = !firstOfInstallation && between(0, 2) != 0;
    const auto operations = static_cast<std::size_t>(between(1, 6));
    const long delay = afterOperations || firstOfInstallation
                           ? between(0, maxDelayMilliseconds * 250)
                           : between(0, maxDelayMilliseconds * 1000);

    const Driver driver = StartDriver(driverPath, scratch.Data(), seed, 0, scratch.ErrorFile());
    std::string progress;
    if (afterOperations) progress = ReadProgress(driver, operations);
    SleepMicroseconds(delay);
    ::kill(driver.pid, SIGKILL);
    const int status = WaitFor(driver);
    progress += ReadRest(driver);
    ::close(driver.progress);
    Count(tally, progress);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
      throw Violation("kill " + std::to_string(kill) + ": the driver ended by itself (" +
                      DescribeEnd(status, scratch.ErrorFile()) + ")");
    }

    DirectoryState state;
    try {
      state = CheckDirectory(scratch.Data());
      for (const std::string& name : known) {
        if (!state.files.count(name)) Fail(name, "was there before the kill and is gone");
      }
    } catch (const Violation& violation) {
      throw Violation("after kill " + std::to_string(kill) + ": " + violation.what());
    }
    ++tally.kills;
    if (afterOperations) ++tally.killsAfterOperations;
    if (!state.files.count("horalis.par")) ++tally.killsWithoutParameterFile;
    if (!state.temporaries.empty()) ++tally.killsLeavingTemporaries;
    if (state.journal) ++tally.killsLeavingJournal;
    for (const std::string& name : state.temporaries)
      ++tally.temporariesByFile[IsMonthFileName(TemporaryBase(name)) ? "month file"
                                                                     : TemporaryBase(name)];
    if (state.files.count("horalis.par") && !state.files.count("horalis1.dat"))
      ++tally.killsWithParameterFileOnly;
    known = state.files;
  }

  // A last driver run to its end: its start removes what the last kill left.
  Count(tally, RunToEnd(driverPath, scratch, generator(), 3));
  try {
    const DirectoryState state = CheckDirectory(scratch.Data());
    if (!state.temporaries.empty())
      Fail(state.temporaries.front(), "is still there after a start and a whole run");
    if (state.journal) Fail("horalis.jnl", "is still there after a start and a whole run");
    for (const std::string& name : known) {
      if (!state.files.count(name)) Fail(name, "was there before the last run and is gone");
    }
  } catch (const Violation& violation) {
    throw Violation(std::string("after the last run: ") + violation.what());
  }

  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("Kills survived: %ld\n", tally.kills);
  std::printf(
      "  %ld just after the driver finished 1-6 operations, the others at most %ld ms "
      "after its start\n",
      tally.killsAfterOperations, maxDelayMilliseconds);
  std::printf(
      "  %ld installations; %ld kills left no parameter file yet, %ld a parameter file "
      "without a last-times file\n",
      tally.installations, tally.killsWithoutParameterFile, tally.killsWithParameterFileOnly);
  std::printf("  %ld left a temporary file of a replacement cut short:",
              tally.killsLeavingTemporaries);
  for (const auto& [file, count] : tally.temporariesByFile)
    std::printf(" %s %ld;", file.c_str(), count);
  std::printf("\n");
  std::printf("  %ld left the journal of a committed change, completed at the next start\n",
              tally.killsLeavingJournal);
  std::printf("Operations finished: ");
  const std::map<char, const char*> names = {
      {'f', "first starts"},           {'d', "days saved"},      {'n', "notes saved"},
      {'x', "days deleted"},           {'p', "parameter saves"}, {'r', "refused starts"},
      {'q', "abandoned first starts"}, {'a', "years closed"},    {'m', "moves back"},
      {'e', "program runs ended"}};
  for (const auto& [code, name] : names)
    std::printf("%s %ld; ", name, tally.operations.count(code) ? tally.operations.at(code) : 0L);
  std::printf("\n");
  std::printf("Time: %.1f s\n", seconds);
}

void RemoveAll(const fs::path& directory) {
  for (const auto& entry : fs::directory_iterator(directory))
    fs::remove(entry.path());
}

void KillAfterEachWrite(const std::string& driverPath, Scratch& scratch) {
  constexpr std::uint64_t kSeed = 2;  // its runs do every kind of operation
  constexpr long kRuns = 6;           // first start, days, notes, deletions, parameters
  std::map<std::string, long> points;
  for (const std::string write : {"rename", "pwrite"}) {
    for (long n = 1;; ++n) {
      const std::string where = "killed after " + write + " " + std::to_string(n) + ": ";
      RemoveAll(scratch.Data());
      const Driver driver = StartDriver(driverPath, scratch.Data(), kSeed, kRuns,
                                        scratch.ErrorFile(), write + ":" + std::to_string(n));
      ReadRest(driver);
      ::close(driver.progress);
      const int status = WaitFor(driver);
      // The runs ended before an n-th write: every point of this kind has been tried.
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
      if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw Violation(where + "the driver ended otherwise (" +
                        DescribeEnd(status, scratch.ErrorFile()) + ")");
      try {
        const DirectoryState before = CheckDirectory(scratch.Data());
        RunToEnd(driverPath, scratch, kSeed + 1, 2);
        const DirectoryState after = CheckDirectory(scratch.Data());
        if (!after.temporaries.empty())
          Fail(after.temporaries.front(), "is still there after a start and two whole runs");
        if (after.journal) Fail("horalis.jnl", "is still there after a start and two whole runs");
        for (const std::string& name : before.files) {
          if (!after.files.count(name)) Fail(name, "was there before the start and is gone");
        }
      } catch (const Violation& violation) {
        throw Violation(where + violation.what());
      }
      ++points[write];
    }
  }
  std::printf("Crash points survived: %ld after a rename, %ld after a pwrite\n", points["rename"],
              points["pwrite"]);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool randomKills = arguments.size() == 4 && arguments[0] == "random-kills";
  const bool eachWrite = arguments.size() == 2 && arguments[0] == "kill-after-each-write";
  if (!randomKills && !eachWrite) {
    std::fprintf(stderr,
                 "usage: crash_safety_test random-kills DRIVER KILLS MAX_DELAY_MS\n"
                 "       crash_safety_test kill-after-each-write DRIVER\n");
    return 2;
  }
  ::signal(SIGPIPE, SIG_IGN);
  Scratch scratch;
  try {
    if (randomKills) {
      RandomKills(arguments[1], std::stol(arguments[2]), std::stol(arguments[3]), scratch);
    } else {
      KillAfterEachWrite(arguments[1], scratch);
    }
  } catch (const Violation& violation) {
    std::fprintf(stderr, "VIOLATION %s\n", violation.what());
    scratch.Keep();
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "crash_safety_test: %s\n", error.what());
    scratch.Keep();
    return 1;
  }
  return 0;
}
