#include "reliability_support.h"

#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "common/io_error.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "support/month_file_fixture.h"

namespace horalis::testing {

namespace fs = std::filesystem;

DirectoryContent ContentOf(const fs::path& directory) {
  DirectoryContent content;
  for (const auto& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    const fs::file_status status = entry.symlink_status();
    if (fs::is_symlink(status)) {
      content[name] = "<link to " + fs::read_symlink(entry.path()).string() + ">";
    } else if (fs::is_directory(status)) {
      content[name] = "<directory>";
    } else if (fs::is_regular_file(status)) {
      std::ifstream file(entry.path(), std::ios::binary);
      if (!file) throw std::runtime_error("cannot read " + entry.path().string());
      content[name] = {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    } else {
      content[name] = "<other>";
    }
  }
  return content;
}

bool IsTemporaryName(const std::string& name) {
  return name.starts_with(".horalis-");
}

bool HasTemporaryFile(const std::filesystem::path& directory) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (IsTemporaryName(entry.path().filename().string())) return true;
  }
  return false;
}

std::string Differences(const DirectoryContent& expected, const DirectoryContent& actual) {
  std::string report;
  for (const auto& [name, bytes] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end()) {
      report += name + ": missing\n";
      continue;
    }
    const std::string& now = found->second;
    if (now == bytes) continue;
    std::size_t first = 0;
    while (first < bytes.size() && first < now.size() && bytes[first] == now[first])
      ++first;
    report += name + ": " + std::to_string(bytes.size()) + " bytes expected, " +
              std::to_string(now.size()) + " there, first difference at byte " +
              std::to_string(first) + " (record " + std::to_string(first / 451) + ")\n";
  }
  for (const auto& [name, bytes] : actual) {
    if (expected.count(name) == 0) report += name + ": not expected\n";
  }
  return report;
}

namespace {

// The mask after the start: F1, then day 05, month 03, year 1995, 08:00 to 16:30, status 0;
// the editor ends in the first remark line.
std::vector<Step> TypedDay() {
  return {std::string(kDefaultPassword),
          Key::kF1,
          std::string("05"),
          std::string("03"),
          std::string("1995"),
          std::string("0800"),
          std::string("1630"),
          std::string("0")};
}

// An entry of horalis.hst: the date, then the record as horalis.par holds it.
std::string HistoryBytes(const std::string& isoDate, const ParameterRecord& record) {
  const ParameterRecordBytes bytes = EncodeParameterRecord(record);
  return isoDate + std::string(bytes.begin(), bytes.end());
}

std::vector<Step> With(std::vector<Step> steps, const std::vector<Step>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

}  // namespace

const std::vector<SavePath>& SavePaths() {
  static const std::vector<SavePath> paths = [] {
    const std::string password(kDefaultPassword);
    const std::vector<Step> noteLine = {std::string("NOTIZ NEU")};
    return std::vector<SavePath>{
        {"first-start",
         "first start: the parameter file, then the last-times file",
         false,
         false,
         {Key::kEnter, password},
         {"horalis.par", "horalis1.dat"}},
        {"f2-new-month",
         "F2 in a month without a file, then the last-times file",
         true,
         false,
         With(TypedDay(), {Key::kF2}),
         {kMonthName, "horalis1.dat"}},
        {"f4-new-month",
         "F4 (a note) in a month without a file",
         true,
         false,
         With(TypedDay(), With(noteLine, {Key::kF4})),
         {kMonthName}},
        {"f10-new-month",
         "F10 and J in a month without a file",
         true,
         false,
         With(TypedDay(), {Key::kF10, std::string("J")}),
         {kMonthName, "horalis1.dat"}},
        {"f2-existing-month",
         "F2 into an existing month: two slots, then the last-times file",
         true,
         true,
         With(TypedDay(), {Key::kF2}),
         {kMonthName, "horalis1.dat"}},
        {"f4-existing-month",
         "F4 into an existing month",
         true,
         true,
         With(TypedDay(), With(noteLine, {Key::kF4})),
         {kMonthName}},
        {"f7-existing-month",
         "F7 and J in an existing month",
         true,
         true,
         {password, Key::kF7, std::string("J")},
         {kMonthName}},
        {"f10-existing-month",
         "F10 and J into an existing month",
         true,
         true,
         With(TypedDay(), {Key::kF10, std::string("J")}),
         {kMonthName, "horalis1.dat"}},
        {"f6-f2-parameters",
         "F6, a changed value, F2",
         true,
         true,
         {password, Key::kF6, std::string("9"), Key::kF2},
         {"horalis.par", "horalis.hst"},
         false,
         {"horalis.par", "horalis.hst"}},
        {"f6-f7-parameters",
         "F6, a changed value, F7 and J",
         true,
         true,
         {password, Key::kF6, std::string("9"), Key::kF7, std::string("J")},
         {"horalis.par", "horalis.hst"},
         false,
         {"horalis.par", "horalis.hst"}},
        {"f8-year-end",
         "F8, the year before, its vacation, F2 and J: the Rest into Alter Urlaub",
         true,
         true,
         {password, Key::kF8, Key::kPgUp, Key::kF4, Key::kF2, std::string("J")},
         {"horalis.par", "horalis.hst"},
         true,
         {"horalis.par", "horalis.hst"}},
        {"f8-move-back",
         "F8, the settings, F4: the latest change of the parameters moved back",
         true,
         true,
         {password, Key::kF8, Key::kF6, Key::kF4, std::string("15.02.1995"), Key::kEnter},
         {"horalis.hst"},
         true},
    };
  }();
  return paths;
}

const SavePath& SavePathNamed(const std::string& name) {
  for (const SavePath& path : SavePaths()) {
    if (path.name == name) return path;
  }
  throw std::invalid_argument("no save path " + name);
}

void PrepareFiles(const SavePath& path) {
  if (path.startFiles) {
    WriteParameterFile(DefaultParameters());
    WriteLastTimesFile({"07:00", "15:12"});
  }
  if (path.monthFile) {
    WriteMonthFile(kMonthName, {Worked(3), Worked(5, "07:30", "16:10"), Note(12, {"ALT"})});
  }
  if (path.history) {
    ParameterRecord before = DefaultParameters();
    before[ParameterSlot::hoursPerDay] = "6.00";
    const std::string history =
        HistoryBytes("0001-01-01", before) + HistoryBytes("1995-03-01", DefaultParameters());
    std::ofstream("horalis.hst", std::ios::binary) << history;
  }
}

std::string HistoryDisagreement(const DirectoryContent& content) {
  constexpr std::size_t kRecordBytes = 2106;
  constexpr std::size_t kEntryBytes = 10 + kRecordBytes;
  const auto parameters = content.find("horalis.par");
  const auto history = content.find("horalis.hst");
  if (history == content.end()) return "";
  if (parameters == content.end()) return "a parameter history without a parameter file";
  const std::string& entries = history->second;
  if (entries.size() < kEntryBytes || entries.size() % kEntryBytes != 0)
    return "horalis.hst holds " + std::to_string(entries.size()) + " bytes, no whole entries";
  const std::string latest = entries.substr(entries.size() - kRecordBytes);
  if (latest != parameters->second.substr(0, kRecordBytes))
    return "the latest entry of horalis.hst is not the record of horalis.par";
  return "";
}

void AddKeys(ScriptedPlatform& platform, const std::vector<Step>& keys,
             const std::function<void()>& afterEach) {
  for (const Step& step : keys) {
    if (afterEach) platform.AddAction(afterEach);
    if (const auto* text = std::get_if<std::string>(&step)) {
      for (const char byte : *text)
        platform.AddKey(static_cast<std::uint8_t>(byte));
    } else if (const auto* pause = std::get_if<Pause>(&step)) {
      platform.AddIdle(pause->milliseconds);
    } else {
      for (const std::uint8_t byte : KeyBytes(std::get<Key>(step)))
        platform.AddKey(byte);
    }
  }
}

}  // namespace horalis::testing
