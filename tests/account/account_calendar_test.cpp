// The account's target from the calendar: every working day from the account's first day up
// to yesterday owes its target, a stored day or not; the balance of every day; the limits of
// the flextime balance; and the settings that say all this.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/account.h"
#include "account/account_calendar.h"
#include "account/account_check.h"
#include "support/month_file_fixture.h"
#include "support/parameter_records.h"
#include "support/setting_problems.h"
#include "support/temporary_directory.h"

namespace horalis {
namespace {

using testing::Worked;

constexpr CalendarDate kToday{2024, 6, 1};  // a Saturday

// May 2024 in Bavaria (Pfingstmontag 20 May, Fronleichnam 30 May) from Monday 13 May on.
// Before it, 10 May lies before the account's first day; after today, 3 June is planned
// vacation. Thursday 16, Friday 24 and Tuesday 28 May have no stored day.
class MayInBavaria : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteMonthFile(
        "2024.05",
        {Worked(10, "07:00", "20:00"), Worked(13, "07:00", "16:00"), Worked(14, "07:00", "18:00"),
         Worked(15, "07:00", "13:00"), Worked(17, "07:00", "15:00"),
         Worked(18, "08:00", "12:00", "7"), Worked(21, "", "", "1"), Worked(22, "07:00", "15:00"),
         Worked(23, "07:00", "15:00"), Worked(27, "07:00", "15:00"), Worked(29, "07:00", "19:00"),
         Worked(31, "07:00", "19:00")});
    testing::WriteMonthFile("2024.06", {Worked(3, "", "", "1")});
  }

  Account Build(const std::string& settings) const {
    const ParameterHistory history = ParameterHistory::Starting(parameters_);
    AccountCalendar calendar = ReadAccountCalendar(SettingsFile::Decode(settings)).calendar;
    calendar.region = HolidayRegion{State::BY, false, std::nullopt};
    return Account(ReadStoredDays(history, parameters_), BookingFile::Decode(""), history,
                   parameters_, VacationLapse{}, kToday, calendar);
  }

  const ParameterRecord parameters_ = testing::EightHoursWithoutBreaks();

 private:
  testing::TemporaryDirectory directory_;
};

// The hand-worked month: what each day is and does.
struct DayRow {
  int day;
  bool missing;
  bool counted;
  double worked, target, overtime, balance;
};

void ExpectDays(const Account& account, const std::vector<DayRow>& rows) {
  const std::vector<AccountDayLine> lines = account.DaysOfMonth(2024, 5);
  ASSERT_EQ(lines.size(), 31U);
  for (const DayRow& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.day << ".05.2024");
    const AccountDayLine& line = lines[static_cast<std::size_t>(row.day) - 1];
    EXPECT_EQ(line.date, (CalendarDate{2024, 5, row.day}));
    EXPECT_EQ(line.missing, row.missing);
    EXPECT_EQ(line.counted, row.counted);
    EXPECT_EQ(line.worked.Hours(), row.worked);
    EXPECT_EQ(line.target.Hours(), row.target);
    EXPECT_EQ(line.overtime.Hours(), row.overtime);
    EXPECT_EQ(line.balance.Hours(), row.balance);
  }
}

TEST_F(MayInBavaria, EveryWorkingDayOwesItsTargetMondayToFriday) {
  const Account account = Build(
      "konto_beginn=2024-05-13\n"
      "gleitzeit_plus=2\n"
      "gleitzeit_minus=5\n");
  EXPECT_EQ(account.Begin(), (CalendarDate{2024, 5, 13}));
  // clang-format off
  ExpectDays(account, {
      {10, false, false,  0, 0,  0,   0},  // before the account's first day
      {12, false, false,  0, 0,  0,   0},  // a Sunday before it
      {13, false, true,   9, 8,  1,   1},
      {14, false, true,  11, 8,  3,   4},  // above the upper limit of 2
      {15, false, true,   6, 8, -2,   2},  // at the limit is within it
      {16, true,  true,   0, 8, -8,  -6},  // no stored day: below the lower limit of -5
      {17, false, true,   8, 8,  0,  -6},
      {18, false, true,   4, 0,  4,  -2},  // a Saturday worked: every hour counts
      {19, false, false,  0, 0,  0,  -2},  // Sunday
      {20, false, false,  0, 0,  0,  -2},  // Pfingstmontag: no working day
      {21, false, true,   8, 8,  0,  -2},  // vacation
      {24, true,  true,   0, 8, -8, -10},
      {27, false, true,   8, 8,  0, -10},
      {28, true,  true,   0, 8, -8, -18},
      {29, false, true,  12, 8,  4, -14},
      {30, false, false,  0, 0,  0, -14},  // Fronleichnam
      {31, false, true,  12, 8,  4, -10},
  });
  // clang-format on
  const std::vector<AccountDayLine> lines = account.DaysOfMonth(2024, 5);
  EXPECT_EQ(lines[19].holiday, "Pfingstmontag");
  EXPECT_EQ(lines[29].holiday, "Fronleichnam");

  const AccountMonth may = account.Year(2024).months[4];
  EXPECT_EQ(may.missingDays, 3);
  EXPECT_EQ(may.missingTarget.Hours(), 24);
  EXPECT_EQ(may.Target().Hours(), 104);  // 13 days of 8 hours; the Saturday has none
  EXPECT_EQ(may.worked.Hours(), 94);
  EXPECT_EQ(may.overtime.Hours(), -10);
  EXPECT_EQ(may.balance.Hours(), -10);
  // The planned vacation of 3 June is after today: June counts nothing yet.
  const AccountMonth june = account.Year(2024).months[5];
  EXPECT_EQ(june.worked.Hours(), 0);
  EXPECT_EQ(june.missingDays, 0);
  EXPECT_EQ(account.Year(2024).closing.Hours(), -10);
  EXPECT_FALSE(account.Year(2024).DiffersFromOverview());

  // Above from the 14th, below from the 16th, within from the 18th, below again from the 24th.
  const std::vector<LimitExcursion> excursions =
      account.LimitExcursions({2024, 1, 1}, {2024, 12, 31});
  ASSERT_EQ(excursions.size(), 3U);
  EXPECT_EQ(excursions[0].date, (CalendarDate{2024, 5, 14}));
  EXPECT_EQ(excursions[0].side, LimitSide::kAbove);
  EXPECT_EQ(excursions[0].balance.Hours(), 4);
  EXPECT_EQ(excursions[1].date, (CalendarDate{2024, 5, 16}));
  EXPECT_EQ(excursions[1].side, LimitSide::kBelow);
  EXPECT_EQ(excursions[2].date, (CalendarDate{2024, 5, 24}));
  EXPECT_EQ(excursions[2].side, LimitSide::kBelow);
  // Only those that begin in the period asked for.
  EXPECT_EQ(account.LimitExcursions({2024, 5, 15}, {2024, 5, 23}).size(), 1U);
}

TEST_F(MayInBavaria, MondayToThursdayLeavesTheFridaysAlone) {
  const Account account = Build(
      "konto_beginn=2024-05-13\n"
      "arbeitstage=Mo-Do\n"
      "gleitzeit_minus=5\n");
  // clang-format off
  ExpectDays(account, {
      {16, true,  true,  0, 8, -8,  -6},
      {17, false, true,  8, 8,  0,  -6},  // a Friday stored counts as stored
      {24, false, false, 0, 0,  0,  -2},  // a Friday without a day owes nothing
      {28, true,  true,  0, 8, -8, -10},
      {31, false, true, 12, 8,  4,  -2},
  });
  // clang-format on
  const AccountMonth may = account.Year(2024).months[4];
  EXPECT_EQ(may.missingDays, 2);
  EXPECT_EQ(may.Target().Hours(), 96);
  EXPECT_EQ(may.overtime.Hours(), -2);
  const std::vector<LimitExcursion> excursions =
      account.LimitExcursions({2024, 1, 1}, {2024, 12, 31});
  ASSERT_EQ(excursions.size(), 2U);
  EXPECT_EQ(excursions[0].date, (CalendarDate{2024, 5, 16}));
  EXPECT_EQ(excursions[1].date, (CalendarDate{2024, 5, 28}));
}

TEST_F(MayInBavaria, WithoutASettingTheAccountBeginsAtTheFirstDay) {
  // The first counted day is 10 May, a Friday: from there every working day counts.
  const Account account = Build("");
  EXPECT_EQ(account.Begin(), (CalendarDate{2024, 5, 10}));
  ExpectDays(account, {{10, false, true, 13, 8, 5, 5}, {13, false, true, 9, 8, 1, 6}});
  EXPECT_TRUE(account.LimitExcursions({2024, 1, 1}, {2024, 12, 31}).empty());
}

TEST_F(MayInBavaria, IgnoringMissingDaysCountsTheStoredDaysAlone) {
  const Account account = Build("konto_beginn=2024-05-13\nfehltage=ignorieren\n");
  ExpectDays(account, {{16, false, false, 0, 0, 0, 2}, {31, false, true, 12, 8, 4, 14}});
  EXPECT_EQ(account.Year(2024).months[4].missingDays, 0);
}

// The check of the account: each working day without a stored day, the first day of each
// excursion beyond a limit, and the holidays without a day from the account's first day on,
// the same rule as the account's.
TEST_F(MayInBavaria, TheCheckNamesEachExcursionAndTheHolidaysFromTheAccountsStart) {
  const Account account = Build(
      "konto_beginn=2024-05-21\n"
      "gleitzeit_plus=2\n"
      "gleitzeit_minus=5\n");
  std::vector<Holiday> holidays;
  for (int year = 2023; year <= 2025; ++year)
    for (Holiday& holiday : HolidaysOf(year, HolidayRegion{State::BY, false, std::nullopt}))
      holidays.push_back(holiday);
  const std::vector<Finding> findings =
      CheckAccount(account, holidays, CheckSettings{}, {2024, 5, 1}, {2024, 5, 31});
  // From the 21st: 0, 0, 0, then the 24th missing (-8) and the 28th (-16), the 29th -12,
  // the 31st -8. Pfingstmontag on the 20th lies before the account's first day. (The days
  // without breaks give findings of the law besides, not looked at here.)
  std::vector<std::string> listed;
  for (const Finding& finding : findings)
    if (finding.rule == CheckRule::kFlextimeLimit || finding.rule == CheckRule::kHolidayUnsaved ||
        finding.rule == CheckRule::kMissingDay)
      listed.push_back(IsoText(finding.date) + " " + std::string(RuleCode(finding.rule)) + " " +
                       finding.text);
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "2024-05-24 ohne-eintrag Ohne Eintrag: -8.000 Std. im Konto",
                        "2024-05-24 gleitzeit Saldo -8.000 Std. unter der Untergrenze von "
                        "-5.000 Std.",
                        "2024-05-28 ohne-eintrag Ohne Eintrag: -8.000 Std. im Konto",
                        "2024-05-30 feiertag Feiertag Fronleichnam ohne gespeicherten Tag",
                    }));
}

TEST(AccountCalendarBegin, ABalanceCarriedInOpensTheDayAfter) {
  testing::TemporaryDirectory directory;
  const ParameterRecord parameters = testing::EightHoursWithoutBreaks();
  const ParameterHistory history = ParameterHistory::Starting(parameters);
  // Carried in at the end of Friday 31 May; today Wednesday 5 June: Monday 3 and Tuesday 4
  // owe their target, the 31st does not.
  const Account account(ReadStoredDays(history, parameters),
                        BookingFile::Decode("2024-05-31;UEBERTRAG;10;aus Kimai\n"), history,
                        parameters, VacationLapse{}, {2024, 6, 5});
  EXPECT_EQ(account.Begin(), (CalendarDate{2024, 6, 1}));
  EXPECT_EQ(account.BalanceAtEndOf({2024, 5, 31}).Hours(), 10);
  EXPECT_EQ(account.BalanceAtEndOf({2024, 6, 5}).Hours(), -6);
  // A booking after today counts once its day has come.
  const Account later(ReadStoredDays(history, parameters),
                      BookingFile::Decode("2024-06-10;KORREKTUR;5;Nachtrag\n"), history, parameters,
                      VacationLapse{}, {2024, 6, 5});
  EXPECT_EQ(later.Begin(), std::nullopt);
  EXPECT_EQ(later.Year(2024).closing.Hours(), 0);
}

// The target of a day without one is that of the parameters in force on it.
TEST(AccountCalendarBegin, AMissingDayOwesTheTargetOfItsOwnParameters) {
  testing::TemporaryDirectory directory;
  ParameterRecord before = testing::EightHoursWithoutBreaks();
  before[ParameterSlot::hoursPerDay] = "6.00";
  const ParameterRecord now = testing::EightHoursWithoutBreaks();
  ParameterHistory history = ParameterHistory::Starting(before);
  history.Store({2024, 6, 4}, now);
  testing::WriteMonthFile("2024.06", {Worked(3, "07:00", "13:00")});
  const Account account(ReadStoredDays(history, now), BookingFile::Decode(""), history, now,
                        VacationLapse{}, {2024, 6, 7});
  const std::vector<AccountDayLine> lines = account.DaysOfMonth(2024, 6);
  EXPECT_EQ(lines[3].target.Hours(), 8);  // Tuesday 4th, under the new contract
  EXPECT_EQ(lines[5].target.Hours(), 8);
  EXPECT_EQ(lines[6].missing, false);  // today: counts once it is stored
  // Monday 6.00 hours of 6.00, then three days of 8 owed.
  EXPECT_EQ(account.BalanceAtEndOf({2024, 6, 7}).Hours(), -24);
}

TEST(AccountCalendarSettings, ReadAndRefused) {
  const struct {
    const char* file;
    WorkingWeek week;
    const char* problemKey;  // nullptr: none
    const char* defaultText;
  } cases[] = {
      {"", kMondayToFriday, nullptr, ""},
      {"arbeitstage=Mo-Do\n", {true, true, true, true, false, false, false}, nullptr, ""},
      {"arbeitstage=mo,mi , FR\n", {true, false, true, false, true, false, false}, nullptr, ""},
      {"arbeitstage=Mo-Mi,Sa\n", {true, true, true, false, false, true, false}, nullptr, ""},
      {"arbeitstage=Fr-Mo\n", kMondayToFriday, "arbeitstage", "Mo-Fr"},
      {"arbeitstage=Mo,\n", kMondayToFriday, "arbeitstage", "Mo-Fr"},
      {"arbeitstage=Montag\n", kMondayToFriday, "arbeitstage", "Mo-Fr"},
      {"konto_beginn=01.05.2024\n", kMondayToFriday, "konto_beginn", ""},
      {"fehltage=nein\n", kMondayToFriday, "fehltage", "soll"},
      {"gleitzeit_plus=zwanzig\n", kMondayToFriday, "gleitzeit_plus", ""},
      {"gleitzeit_plus=-3\n", kMondayToFriday, "gleitzeit_plus", ""},
      {"gleitzeit_minus=1.2345\n", kMondayToFriday, "gleitzeit_minus", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const AccountCalendarSetting read = ReadAccountCalendar(SettingsFile::Decode(c.file));
    EXPECT_EQ(read.calendar.workingDays, c.week);
    testing::ExpectLineOneProblem(read.problems, c.problemKey, c.defaultText);
  }
  const AccountCalendarSetting all = ReadAccountCalendar(SettingsFile::Decode(
      "konto_beginn=2024-05-13\nfehltage=ignorieren\ngleitzeit_plus=40\ngleitzeit_minus=-20.5\n"));
  EXPECT_EQ(all.calendar.begin, (CalendarDate{2024, 5, 13}));
  EXPECT_FALSE(all.calendar.missingDaysOwed);
  EXPECT_EQ(all.calendar.plusLimit, AccountHours::Of(40));
  EXPECT_EQ(all.calendar.minusLimit, AccountHours::Of(20.5));
  EXPECT_EQ(all.calendar.SideOf(AccountHours::Of(40)), LimitSide::kWithin);
  EXPECT_EQ(all.calendar.SideOf(AccountHours::Of(40.001)), LimitSide::kAbove);
  EXPECT_EQ(all.calendar.SideOf(AccountHours::Of(-20.501)), LimitSide::kBelow);
}

TEST(AccountCalendarSettings, WorkingDaysTextReadsBack) {
  for (const char* text : {"Mo-Fr", "Mo-Do", "Mo,Mi,Fr", "Mo-Mi,Sa,So", "Di,Mi", "So"}) {
    const std::optional<WorkingWeek> week = ParseWorkingDays(text);
    ASSERT_TRUE(week) << text;
    EXPECT_EQ(WorkingDaysText(*week), text);
  }
}

}  // namespace
}  // namespace horalis
