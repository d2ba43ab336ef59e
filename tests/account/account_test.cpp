// The account over two years, worked out by hand: month files of 2024 and 2025, a
// parameter history with a change of the hours in July 2024 and of the password in
// October 2024, bookings of every kind with a damaged line, and the vacation carried over
// and lapsing. Every expected figure says how it comes about.
//
// Minute-exact evaluation: worked = leave - arrival (minutes as sixtieths of an hour) less
// the breaks the status deducts; overtime = worked - hours per day. The hour settings are
// H.MM with hundredths of an hour behind the point: "6.30" is 6.3 hours (6 h 18 min),
// "0.75" three quarters of an hour.
#include "account/account.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/calendar_date_printer.h"
#include "support/file_bytes.h"
#include "support/month_file_fixture.h"
#include "support/temporary_directory.h"

namespace horalis {
namespace {

using testing::StoredDay;
using testing::WriteMonthFile;

// Passwords with small letters are never the default one.
const std::string kOld = "older";    // until 13.10.2024
const std::string kNew = "newer";    // from 14.10.2024, today's
const std::string kOther = "other";  // a password the account never took

// Until 30.06.2024: 8 hours a day, lunch half an hour, coffee a quarter; Urlaubstage 30,
// Alter Urlaub 5.
ParameterRecord FirstParameters() {
  ParameterRecord record = DefaultParameters();
  record[ParameterSlot::hoursPerDay] = "8.00";
  record[ParameterSlot::lunchBreak] = "0.50";
  record[ParameterSlot::coffeeBreak] = "0.25";
  record[ParameterSlot::calculationMethod] = "1";
  record[ParameterSlot::vacationEntitlement] = "030";
  record[ParameterSlot::vacationCarriedOver] = "005";
  record[ParameterSlot::currentPassword] = kOld;
  return record;
}

// From 01.07.2024: 6.3 hours a day, lunch three quarters, so that a normal day loses 1.00
// hour of breaks; Alter Urlaub 12 (never used: the account has 2024 from the first entry).
ParameterRecord JulyParameters() {
  ParameterRecord record = FirstParameters();
  record[ParameterSlot::hoursPerDay] = "6.30";
  record[ParameterSlot::lunchBreak] = "0.75";
  record[ParameterSlot::vacationCarriedOver] = "012";
  return record;
}

// From 14.10.2024, and today's: the new password, Urlaubstage 28.
ParameterRecord OctoberParameters() {
  ParameterRecord record = JulyParameters();
  record[ParameterSlot::currentPassword] = kNew;
  record[ParameterSlot::vacationEntitlement] = "028";
  return record;
}

StoredDay Day(int slot, const std::string& arrival, const std::string& leave,
              const std::string& status, const std::string& password) {
  StoredDay day = testing::Worked(slot, arrival, leave, status);
  day.password = password;
  return day;
}

StoredDay Status(int slot, const std::string& status, const std::string& password) {
  return Day(slot, "00:00", "00:00", status, password);
}

// Each month file with its days; in a comment, how each day counts.
struct MonthFile {
  std::string name;
  std::vector<StoredDay> days;
};

std::vector<MonthFile> Months() {
  StoredDay direct = Status(8, "8", kOld);
  direct.overtime = "002:5";  // overtime typed directly: 2.50 worked, +2.50
  StoredDay vacationNote = Status(5, "1", kNew);
  vacationNote.dayMark = "N#";  // a note with a vacation status: a day taken, no hours
  return {
      // 2024 until June: 8.00 a day, a normal day loses 0.75 of breaks.
      {"2024.01",
       {
           Day(2, "07:00", "16:00", "0", kOld),  // 9.00 - 0.75 = 8.25, +0.25
           Day(3, "07:30", "17:15", "0", kOld),  // 9.75 - 0.75 = 9.00, +1.00
           Day(4, "07:00", "15:48", "4", kOld),  // no coffee break: 8.80 - 0.50 = 8.30, +0.30
       }},
      {"2024.02",
       {
           Status(5, "1", kOld),                 // vacation: the target 8.00, a day
           Status(6, "1", kOld),                 // the same
           Day(7, "07:00", "11:15", "2", kOld),  // half a day: 4.25 - 0.75 = 3.50, 0, half a day
           Day(8, "07:00", "14:00", "0", kOld),  // 7.00 - 0.75 = 6.25, -1.75
           Status(9, "3", kOld),                 // sick: the target 8.00, 0
       }},
      // The 5th is under today's password, which counts before the change too, under the
      // parameters of its day: 9.00 - 0.75 = 8.25, +0.25. The overview takes today's
      // parameters: 9.00 - 1.00 = 8.00, 8.00 - 6.30 = +1.70.
      {"2024.03",
       {
           Day(4, "06:45", "17:00", "0", kOld),  // 10.25 - 0.75 = 9.50, +1.50
           Day(5, "07:00", "16:00", "0", kNew),  // see above
       }},
      // Saturday, all overtime: 5.00 - 0.75 = 4.25, +4.25.
      {"2024.06", {Day(29, "08:00", "13:00", "7", kOld)}},
      // From 01.07.2024: 6.30 a day, a normal day loses 1.00 of breaks.
      {"2024.07",
       {
           Day(1, "07:00", "15:00", "0", kOld),  // 8.00 - 1.00 = 7.00, +0.70
           Day(2, "07:00", "14:18", "0", kOld),  // 7.30 - 1.00 = 6.30, +0.00
           Day(3, "07:00", "13:00", "6", kOld),  // no breaks: 6.00, -0.30
       }},
      {"2024.08",
       {
           Status(5, "1", kOld),  // vacation: the target 6.30, a day
           Status(6, "1", kOld),  // the same
           Status(7, "1", kOld),  // the same
           direct,
       }},
      // The day of the cap: 9.00 - 1.00 = 8.00, +1.70.
      {"2024.09", {Day(30, "07:00", "16:00", "0", kOld)}},
      // The new password from the 14th.
      {"2024.10",
       {
           Day(11, "07:00", "15:30", "0", kOld),    // 8.50 - 1.00 = 7.50, +1.20
           Day(14, "07:00", "15:00", "0", kNew),    // 8.00 - 1.00 = 7.00, +0.70
           Day(15, "07:00", "18:00", "0", kOld),    // the old password after the change: none
           Day(16, "07:00", "19:00", "0", kOther),  // a foreign password: none
       }},
      {"2024.12", {Day(2, "07:00", "15:00", "0", kNew)}},  // 7.00, +0.70
      // 2025, all under today's parameters.
      {"2025.01",
       {
           Status(2, "1", kNew),                 // vacation: 6.30, a day
           Day(3, "07:00", "16:30", "0", kNew),  // 9.50 - 1.00 = 8.50, +2.20
           Day(6, "07:00", "15:00", "0", kOld),  // the old password: none
       }},
      {"2025.02", {Day(3, "07:00", "14:00", "0", kNew)}},  // 7.00 - 1.00 = 6.00, -0.30
      // The half day is on the day of the lapse and so taken in time.
      {"2025.03",
       {
           Status(20, "1", kOther),               // a foreign password: no hours, no day
           Day(31, "07:00", "11:00", "2", kNew),  // 4.00 - 1.00 = 3.00, 0, half a day
       }},
      {"2025.04", {Status(1, "1", kNew)}},  // vacation the day after the lapse: 6.30, a day
      {"2025.05", {Status(2, "1", kNew), vacationNote}},  // 6.30 and a day; a day
  };
}

void WriteMonths() {
  for (const MonthFile& month : Months())
    WriteMonthFile(month.name, month.days);
}

// The bookings, not in date order: the account takes them by date, those of one day in
// file order.
const std::string kBookings =
    "# Buchungen des Arbeitszeitkontos\n"                               // 1
    "2024-01-01;UEBERTRAG;12,5;Übertrag aus der alten Zeiterfassung\n"  // 2
    "\n"                                                                // 3
    "2024-09-30;KORREKTUR;+1;Nachtrag Messe Köln\n"                     // 4
    "2024-09-30;KAPPUNG;10;Kappung zum Quartalsende\n"                  // 5
    "2024-09-30;KORREKTUR;0.5;nach der Kappung gebucht\n"               // 6
    "2024-04-31;KORREKTUR;3;den Tag gibt es nicht\n"                    // 7: damaged
    "2024-03-28;AUSZAHLUNG;5;Auszahlung März\n"                         // 8
    "2025-02-28;AUSZAHLUNG;20,00;Auszahlung Februar\n"                  // 9
    "2025-05-30;KAPPUNG;0;Kappung auf null\n";                          // 10

constexpr CalendarDate kToday{2025, 6, 15};

class TwoYears : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteMonths();
    ParameterHistory history = ParameterHistory::Starting(FirstParameters());
    history.Store({2024, 7, 1}, JulyParameters());
    history.Store({2024, 10, 14}, OctoberParameters());
    WriteParameterHistory(history);
    testing::PutFile(std::string(kBookingFileName), kBookings);
    // The stored days' own figures: a weekday without one owes nothing here.
    testing::PutFile(std::string(kSettingsFileName),
                     "# Konto\nresturlaub_verfall=31.03\nfehltage=ignorieren\n");
  }

  Account Build(const CalendarDate& today = kToday) const {
    const std::optional<ParameterHistory> history = ReadParameterHistory();
    EXPECT_TRUE(history.has_value());
    const ParameterHistory read = history.value_or(ParameterHistory::Starting(today_));
    const SettingsFile settings = ReadSettingsFile();
    return Account(ReadStoredDays(read, today_), ReadBookingFile(), read, today_,
                   ReadVacationLapse(settings), today, ReadAccountCalendar(settings).calendar);
  }

  const ParameterRecord today_ = OctoberParameters();

 private:
  testing::TemporaryDirectory directory_;
};

struct MonthRow {
  int month;
  double target, worked, overtime, bookings, expired, balance;
  double overviewWorked, overviewOvertime;  // with today's parameters and password only
  bool anything;
};

void ExpectMonths(const AccountPeriod& period, int year, const std::vector<MonthRow>& rows) {
  ASSERT_EQ(period.months.size(), rows.size());
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const MonthRow& row = rows[n];
    const AccountMonth& month = period.months[n];
    SCOPED_TRACE(::testing::Message() << "month " << row.month << "/" << year);
    EXPECT_EQ(month.year, year);
    EXPECT_EQ(month.month, row.month);
    EXPECT_EQ(month.Target().Hours(), row.target);
    EXPECT_EQ(month.worked.Hours(), row.worked);
    EXPECT_EQ(month.overtime.Hours(), row.overtime);
    EXPECT_EQ(month.bookings.Hours(), row.bookings);
    EXPECT_EQ(month.expired.Hours(), row.expired);
    EXPECT_EQ(month.balance.Hours(), row.balance);
    EXPECT_EQ(month.overviewWorked.Hours(), row.overviewWorked);
    EXPECT_EQ(month.overviewOvertime.Hours(), row.overviewOvertime);
    EXPECT_EQ(month.anything, row.anything);
  }
}

TEST_F(TwoYears, MonthByMonth) {
  const Account account = Build();
  EXPECT_TRUE(account.Days().unreadable.empty());
  // The opening balance is carried in at the end of New Year's Day: the account's own days
  // begin the day after, before any stored day.
  EXPECT_EQ(account.Begin(), (CalendarDate{2024, 1, 2}));

  const AccountPeriod first = account.Year(2024);
  EXPECT_EQ(first.opening.Hours(), 0);      // nothing before 2024
  EXPECT_EQ(first.closing.Hours(), 13.10);  // the December balance
  // clang-format off
  ExpectMonths(first, 2024, {
      // worked 8.25 + 9.00 + 8.30 = 25.55, target 3 x 8.00, overtime 0.25 + 1.00 + 0.30;
      // UEBERTRAG 12.50; 12.50 + 1.55 = 14.05
      {1, 24.00, 25.55, 1.55, 12.50, 0, 14.05, 0, 0, true},
      // worked 8.00 + 8.00 + 3.50 + 6.25 + 8.00; target = worked + 1.75; 14.05 - 1.75
      {2, 35.50, 33.75, -1.75, 0, 0, 12.30, 0, 0, true},
      // worked 9.50 + 8.25, overtime 1.50 + 0.25; AUSZAHLUNG 5 of line 8;
      // 12.30 + 1.75 - 5 = 9.05; the overview sees only the day under today's password
      {3, 16.00, 17.75, 1.75, -5.00, 0, 9.05, 8.00, 1.70, true},
      // nothing: the damaged booking of 31.04. does not count
      {4, 0, 0, 0, 0, 0, 9.05, 0, 0, false},
      {5, 0, 0, 0, 0, 0, 9.05, 0, 0, false},
      // the Saturday: no target, 4.25 overtime; 9.05 + 4.25
      {6, 0, 4.25, 4.25, 0, 0, 13.30, 0, 0, true},
      // worked 7.00 + 6.30 + 6.00, target 3 x 6.30, overtime 0.70 + 0 - 0.30; 13.30 + 0.40
      {7, 18.90, 19.30, 0.40, 0, 0, 13.70, 0, 0, true},
      // three vacation days of 6.30 and 2.50 typed directly; 13.70 + 2.50
      {8, 18.90, 21.40, 2.50, 0, 0, 16.20, 0, 0, true},
      // 30.09.: the day's 1.70 first (17.90), then in file order KORREKTUR +1 (18.90),
      // KAPPUNG 10 cuts 8.90 (10.00), KORREKTUR +0.50 after it: 10.50
      {9, 6.30, 8.00, 1.70, 1.50, -8.90, 10.50, 0, 0, true},
      // the 11th under the old password (7.50, +1.20) and the 14th under the new one (7.00,
      // +0.70); the 15th (old password after the change) and the 16th (foreign) do not
      // count; 10.50 + 1.90 = 12.40; the overview sees the 14th only
      {10, 12.60, 14.50, 1.90, 0, 0, 12.40, 7.00, 0.70, true},
      {11, 0, 0, 0, 0, 0, 12.40, 0, 0, false},
      // 7.00, +0.70 under today's parameters, as the overview counts it; 12.40 + 0.70
      {12, 6.30, 7.00, 0.70, 0, 0, 13.10, 7.00, 0.70, true},
  });
  // clang-format on

  const AccountPeriod second = account.Year(2025);
  EXPECT_EQ(second.opening.Hours(), 13.10);  // the closing of 2024
  EXPECT_EQ(second.closing.Hours(), -5.00);  // 13.10 + 2.20 - 0.30 - 20.00
  // clang-format off
  ExpectMonths(second, 2025, {
      // vacation 6.30 and 8.50 (+2.20); the 6th under the old password does not count;
      // 13.10 + 2.20 = 15.30
      {1, 12.60, 14.80, 2.20, 0, 0, 15.30, 14.80, 2.20, true},
      // 6.00 (-0.30): 15.00; AUSZAHLUNG 20.00 of line 9: -5.00
      {2, 6.30, 6.00, -0.30, -20.00, 0, -5.00, 6.00, -0.30, true},
      // the half day 3.00; the foreign vacation day counts nothing
      {3, 3.00, 3.00, 0, 0, 0, -5.00, 3.00, 0, true},
      {4, 6.30, 6.30, 0, 0, 0, -5.00, 6.30, 0, true},
      // one vacation day 6.30 and the vacation note without hours; the KAPPUNG to 0 cuts
      // nothing off a negative balance
      {5, 6.30, 6.30, 0, 0, 0, -5.00, 6.30, 0, true},
      {6, 0, 0, 0, 0, 0, -5.00, 0, 0, false},
      {7, 0, 0, 0, 0, 0, -5.00, 0, 0, false},
      {8, 0, 0, 0, 0, 0, -5.00, 0, 0, false},
      {9, 0, 0, 0, 0, 0, -5.00, 0, 0, false},
      {10, 0, 0, 0, 0, 0, -5.00, 0, 0, false},
      {11, 0, 0, 0, 0, 0, -5.00, 0, 0, false},
      {12, 0, 0, 0, 0, 0, -5.00, 0, 0, false},
  });
  // clang-format on

  // 2024 has days under other parameters and another password than today's; 2025 is
  // evaluated as the overviews evaluate it.
  EXPECT_TRUE(first.DiffersFromOverview());
  EXPECT_FALSE(second.DiffersFromOverview());
}

TEST_F(TwoYears, BookingsAsApplied) {
  const Account account = Build();
  struct Applied {
    CalendarDate date;
    BookingKind kind;
    double applied;
    int line;
  };
  const auto expect = [](const AccountPeriod& period, const std::vector<Applied>& expected) {
    ASSERT_EQ(period.bookings.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
      SCOPED_TRACE(::testing::Message() << "booking of line " << expected[n].line);
      EXPECT_EQ(period.bookings[n].booking.date, expected[n].date);
      EXPECT_EQ(period.bookings[n].booking.kind, expected[n].kind);
      EXPECT_EQ(period.bookings[n].applied.Hours(), expected[n].applied);
      EXPECT_EQ(period.bookings[n].booking.line, expected[n].line);
    }
  };
  // By date; the three of 30.09. in file order; the payout of line 8 in its place by date.
  expect(account.Year(2024), {{{2024, 1, 1}, BookingKind::kCarryIn, 12.5, 2},
                              {{2024, 3, 28}, BookingKind::kPayout, -5, 8},
                              {{2024, 9, 30}, BookingKind::kCorrection, 1, 4},
                              {{2024, 9, 30}, BookingKind::kCap, -8.90, 5},
                              {{2024, 9, 30}, BookingKind::kCorrection, 0.5, 6}});
  // The cap to 0 of a balance of -5.00 cuts nothing.
  expect(account.Year(2025), {{{2025, 2, 28}, BookingKind::kPayout, -20, 9},
                              {{2025, 5, 30}, BookingKind::kCap, 0, 10}});

  // The balance at the end of single days: before the account, its first day, the day
  // before the cap (16.20, the August balance) and the day of the cap.
  EXPECT_EQ(account.BalanceAtEndOf({2023, 12, 31}).Hours(), 0);
  EXPECT_EQ(account.BalanceAtEndOf({2024, 1, 1}).Hours(), 12.50);
  EXPECT_EQ(account.BalanceAtEndOf({2024, 9, 29}).Hours(), 16.20);
  EXPECT_EQ(account.BalanceAtEndOf({2024, 9, 30}).Hours(), 10.50);
  // A period of a few days: its opening is the balance of the day before it.
  const AccountPeriod days = account.Period({2024, 9, 30}, {2024, 10, 11});
  EXPECT_EQ(days.opening.Hours(), 16.20);
  EXPECT_EQ(days.closing.Hours(), 11.70);  // 10.50 + 1.20 of the 11th
  EXPECT_TRUE(account.HasAnything(2024));
  EXPECT_FALSE(account.HasAnything(2023));
}

TEST_F(TwoYears, TheDamagedBookingIsReportedAndKept) {
  const BookingFile bookings = ReadBookingFile();
  ASSERT_EQ(bookings.Damaged().size(), 1u);
  EXPECT_EQ(bookings.Damaged()[0].file, "horalis.kto");
  EXPECT_EQ(bookings.Damaged()[0].number, 7);
  EXPECT_EQ(bookings.Damaged()[0].text, "2024-04-31;KORREKTUR;3;den Tag gibt es nicht");
  EXPECT_EQ(bookings.Bookings().size(), 7u);
  Build();
  EXPECT_EQ(testing::BytesOf(std::string(kBookingFileName)), kBookings);
}

struct VacationRow {
  int year;
  double entitlement, carried;
  std::optional<CalendarDate> lapse;
  double taken, expired, rest;
};

void ExpectVacation(const Account& account, const VacationRow& row) {
  const AccountVacation vacation = account.Vacation(row.year);
  SCOPED_TRACE(::testing::Message() << "vacation " << row.year);
  EXPECT_EQ(vacation.year, row.year);
  EXPECT_NEAR(vacation.entitlement, row.entitlement, 1e-9);
  EXPECT_NEAR(vacation.carried, row.carried, 1e-9);
  EXPECT_EQ(vacation.lapse, row.lapse);
  EXPECT_NEAR(vacation.taken, row.taken, 1e-9);
  EXPECT_NEAR(vacation.expired, row.expired, 1e-9);
  EXPECT_NEAR(vacation.Rest(), row.rest, 1e-9);
}

TEST_F(TwoYears, VacationCarriedOverAndLapsing) {
  const Account account = Build();
  // 2024: Urlaubstage and Alter Urlaub of the entry in force on 01.01.2024 (30 and 5; the
  // later entries' 28 and 12 do not count). Taken: 2 + 0.5 in February, 3 in August =
  // 5.5. By 31.03.2024 only 2.5 of the 5 carried over were taken: 2.5 lapse.
  // Rest 30 + 5 - 5.5 - 2.5 = 27.
  ExpectVacation(account, {2024, 30, 5, CalendarDate{2024, 3, 31}, 5.5, 2.5, 27});
  // 2025: Urlaubstage of the entry in force on 01.01.2025 (28), the Rest of 2024 carried
  // over (27). Taken by 31.03.: 1 in January and the half day of 31.03. = 1.5 (the foreign
  // day of 20.03. is none), so 27 - 1.5 = 25.5 lapse; taken in the year 1.5 + 1 in April
  // + 1 + the vacation note in May = 4.5. Rest 28 + 27 - 4.5 - 25.5 = 25.
  ExpectVacation(account, {2025, 28, 27, CalendarDate{2025, 3, 31}, 4.5, 25.5, 25});
}

// The first year of the chain takes "Alter Urlaub" of the parameters; every later one the
// Rest of the year before.
TEST_F(TwoYears, TheFirstYearsUebertragComesFromTheParameters) {
  const Account account = Build();
  const struct {
    int year;
    bool fromParameters;
  } cases[] = {{2023, true}, {2024, true}, {2025, false}, {2026, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(account.Vacation(c.year).carriedFromParameters, c.fromParameters);
  }
}

TEST_F(TwoYears, CarriedOverDaysLapseOnlyOnceTheLapseIsPast) {
  // On the day of the lapse itself nothing has lapsed yet: Rest 28 + 27 - 4.5 = 50.5.
  ExpectVacation(Build({2025, 3, 31}), {2025, 28, 27, CalendarDate{2025, 3, 31}, 4.5, 0, 50.5});
  // The day after it, 25.5 have.
  ExpectVacation(Build({2025, 4, 1}), {2025, 28, 27, CalendarDate{2025, 3, 31}, 4.5, 25.5, 25});
}

TEST_F(TwoYears, WithoutLapseEverythingIsCarriedOver) {
  testing::PutFile(std::string(kSettingsFileName), "resturlaub_verfall=keiner\n");
  const Account account = Build();
  // 2024: 30 + 5 - 5.5 = 29.5; 2025: 28 + 29.5 - 4.5 = 53.
  ExpectVacation(account, {2024, 30, 5, std::nullopt, 5.5, 0, 29.5});
  ExpectVacation(account, {2025, 28, 29.5, std::nullopt, 4.5, 0, 53});
}

// Which files the account reads as months, and what it does with those it cannot read.
TEST(StoredDays, MonthFilesReadAndLeftOut) {
  testing::TemporaryDirectory directory;
  const ParameterRecord today = OctoberParameters();
  const ParameterHistory history = ParameterHistory::Starting(today);
  // 07:00 to 15:00 under today's parameters: 7.00 hours, +0.70.
  WriteMonthFile("2025.01", {Day(2, "07:00", "15:00", "0", kNew)});
  // A day in slot 30 of February is no day: left out.
  WriteMonthFile("2025.02", {Day(30, "07:00", "15:00", "0", kNew)});
  // A file too short for the days 1-31 and a directory cannot be read: named, left out.
  WriteMonthFile("2025.03", {Day(2, "07:00", "15:00", "0", kNew)}, std::string(kNew), 31);
  std::filesystem::create_directory("2025.04");
  // Names that are no month file are not looked at.
  for (const char* name :
       {"2025.13", "2025.00", "0000.01", "2025.5", "2025-06", "20x5.07", "2025.08.bak"})
    WriteMonthFile(name, {Day(2, "07:00", "15:00", "0", kNew)});

  const StoredDays stored = ReadStoredDays(history, today);
  EXPECT_EQ(stored.unreadable, (std::vector<std::string>{"2025.03", "2025.04"}));
  ASSERT_EQ(stored.days.size(), 1u);
  const AccountDay& day = stored.days[0];
  EXPECT_EQ(day.date, (CalendarDate{2025, 1, 2}));
  EXPECT_TRUE(day.counted);
  EXPECT_EQ(day.worked.Hours(), 7.00);
  EXPECT_EQ(day.overtime.Hours(), 0.70);
  EXPECT_EQ(day.overviewWorked.Hours(), 7.00);
  EXPECT_EQ(day.overviewOvertime.Hours(), 0.70);
}

TEST(StoredDays, AnEmptyAccount) {
  testing::TemporaryDirectory directory;
  const ParameterRecord today = OctoberParameters();
  const ParameterHistory history = ParameterHistory::Starting(today);
  const Account account(ReadStoredDays(history, today), ReadBookingFile(), history, today,
                        ReadVacationLapse(ReadSettingsFile()), kToday);
  EXPECT_EQ(account.Begin(), std::nullopt);
  const AccountPeriod year = account.Year(2025);
  EXPECT_EQ(year.opening, AccountHours{});
  EXPECT_EQ(year.closing, AccountHours{});
  EXPECT_FALSE(year.DiffersFromOverview());
  EXPECT_FALSE(account.HasAnything(2025));
  // Urlaubstage 28 and Alter Urlaub 12 of the one entry; the 12 lapse on 31.03.
  ExpectVacation(account, {2025, 28, 12, CalendarDate{2025, 3, 31}, 0, 12, 28});
}

TEST(StoredDays, ABookingAloneCarriesNoVacationIntoTheNextYear) {
  // An opening balance carried in on 31.12.2024, before the first day kept: 2024 holds
  // no day, so 2025 carries "Alter Urlaub" over, not a Rest of 2024 that was never kept.
  testing::TemporaryDirectory directory;
  const ParameterRecord today = OctoberParameters();
  const ParameterHistory history = ParameterHistory::Starting(today);
  const BookingFile bookings = BookingFile::Decode("2024-12-31;UEBERTRAG;12.5;aus Kimai\n");
  const Account account(ReadStoredDays(history, today), bookings, history, today,
                        ReadVacationLapse(ReadSettingsFile()), kToday);
  EXPECT_TRUE(account.HasAnything(2024));
  EXPECT_FALSE(account.HasStoredDays(2024));
  EXPECT_EQ(account.Year(2025).opening.Hours(), 12.5);
  ExpectVacation(account, {2025, 28, 12, CalendarDate{2025, 3, 31}, 0, 12, 28});
  EXPECT_TRUE(account.Vacation(2025).carriedFromParameters);
}

}  // namespace
}  // namespace horalis
