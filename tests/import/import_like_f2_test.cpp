// Days imported are the days typed into the main mask and saved with F2 one after the
// other in the order of their dates: the same month files and the same last-times file,
// byte for byte, into an empty directory and into one with days stored already.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/calendar_date.h"
#include "common/numbers.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "import/import_plan.h"
#include "support/default_password.h"
#include "support/file_bytes.h"
#include "support/scenario.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

struct Day {
  CalendarDate date;
  const char* arrival = "";  // HH:MM
  const char* leave = "";
  std::optional<std::string> status;  // in the import; nothing: the default by weekday
  const char* typedStatus = "";       // the status typed into the mask
  const char* remark = "";            // UTF-8, one remark line
};

using Files = std::map<std::string, std::optional<std::string>>;

const char* const kFileNames[] = {"2026.12", "2027.01", "2027.02", "horalis1.dat"};

Files FilesNow() {
  Files files;
  for (const char* name : kFileNames)
    files[name] = BytesOf(name);
  return files;
}

std::string Digits(const char* time) {
  return std::string(time, 2) + std::string(time + 3, 2);
}

// From anywhere in the mask: F1, the date, the times, the status, the first remark line
// typed out to its 52 cells, and F2.
void TypeDay(Scenario& s, const Day& day) {
  s.Press(Key::kF1).Type(TwoDigits(day.date.day)).Type(TwoDigits(day.date.month));
  s.Type(FormatInteger(day.date.year)).Type(Digits(day.arrival)).Type(Digits(day.leave));
  std::string remark = day.remark;
  std::size_t characters = 0;
  for (const char c : remark)
    characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  remark.append(52 - characters, ' ');
  s.Type(day.typedStatus).Type(remark).Press(Key::kF2);
}

void Prepare() {
  WriteParameterFile(DefaultParameters());
  WriteLastTimesFile({"07:00", "15:12"});
}

Files TypedIntoTheMask(const std::vector<Day>& before, std::vector<Day> days) {
  Scenario s{{2027, 3, 1}, {23, 59, 0, 0}};
  Prepare();
  s.StartWith(kDefaultPassword);
  for (const Day& day : before)
    TypeDay(s, day);
  std::ranges::sort(days, {}, &Day::date);
  for (const Day& day : days)
    TypeDay(s, day);
  EXPECT_EQ(s.Run(), std::nullopt);
  return FilesNow();
}

Files Imported(const std::vector<Day>& before, const std::vector<Day>& days) {
  Files files;
  {
    // The days stored before are typed into the mask, as in the other directory.
    Scenario s{{2027, 3, 1}, {23, 59, 0, 0}};
    Prepare();
    s.StartWith(kDefaultPassword);
    for (const Day& day : before)
      TypeDay(s, day);
    EXPECT_EQ(s.Run(), std::nullopt);
    files = FilesNow();
  }
  TemporaryDirectory directory;
  for (const auto& [name, bytes] : files) {
    if (bytes) PutFile(name, *bytes);
  }
  ImportInput input;
  for (const Day& day : days)
    input.days.push_back({day.date, day.arrival, day.leave, day.status, day.remark, "", {}});
  const ParameterRecord parameters = DefaultParameters();
  const ImportPlan plan = PlanImport(input, parameters);
  for (const PlannedDay& day : plan.days)
    EXPECT_EQ(day.outcome, ImportOutcome::kNew) << day.message;
  ApplyImport(plan, parameters, false);
  return FilesNow();
}

TEST(ImportLikeF2, WritesTheBytesTheMaskWrites) {
  const std::vector<Day> days = {
      {{2027, 1, 5}, "08:00", "16:30", std::nullopt, "0", "Äpfel & Birnen für Ümit"},
      {{2027, 1, 2}, "09:15", "13:00", std::nullopt, "7", ""},
      {{2027, 1, 3}, "10:00", "12:00", "I", "I", "Bereitschaft"},
      {{2027, 2, 1}, "07:03", "15:58", std::nullopt, "0", ""},
      {{2026, 12, 31}, "06:30", "14:45", "4", "4", "Jahresende"},
      {{2027, 2, 28}, "00:00", "23:59", std::nullopt, "9", ""},
  };
  struct Case {
    const char* what;
    std::vector<Day> before;
  };
  const Case cases[] = {
      {"into an empty directory", {}},
      {"beside days stored before",
       {{{2027, 1, 4}, "08:00", "16:00", std::nullopt, "0", "Vorher"},
        {{2027, 2, 15}, "08:00", "12:00", std::nullopt, "0", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Files typed = TypedIntoTheMask(c.before, days);
    const Files imported = Imported(c.before, days);
    for (const char* name : kFileNames) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(typed.at(name));
      EXPECT_EQ(imported.at(name), typed.at(name));
    }
  }
}

}  // namespace
}  // namespace horalis::testing
