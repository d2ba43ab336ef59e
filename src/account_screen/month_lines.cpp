/*
 * Turns the account's days of a month into text lines of one fixed width. MonthLines asks the
 * account for the days, writes a line for each with its bookings below, and adds up the counted
 * days until a week line takes the sums and clears them. Day, booking, week and heading lines all
 * start as blanks and get their parts put at the same column constants, which is what keeps them
 * aligned. Holiday names and booking texts are converted to code page 437 before they are cut, so
 * that one character is one column.
 */
#include "account_screen/month_lines.h"

#include "account_screen/account_view.h"
#include "common/clock_time.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "core/day_status.h"

namespace horalis {
namespace {

// The columns of a line: where each begins, the figures right-aligned in their width.
constexpr std::size_t kStatusColumn = 10;
constexpr std::size_t kStatusWidth = 23;
constexpr std::size_t kArrivalColumn = 34;
constexpr std::size_t kLeaveColumn = 40;
constexpr std::size_t kFiguresColumn = 45;
constexpr std::size_t kBookingTextColumn = 21;
// Ends one blank short of the difference column: 21 + 37 is 58, and the booking's hours begin at
// 59.
constexpr std::size_t kBookingTextWidth = 37;
constexpr int kWorkedWidth = 7;
constexpr int kTargetWidth = 7;
constexpr int kDifferenceWidth = 8;
constexpr int kBalanceWidth = 9;
// The figures fill the line exactly: 45 + 7 + 7 puts the difference at 59, 8 more the balance at
// 67, and its 9 characters end at the 76 of kMonthLineWidth. A wider cell has to take its room
// from another column.
constexpr std::size_t kDifferenceColumn = kFiguresColumn + kWorkedWidth + kTargetWidth;
constexpr std::size_t kBalanceColumn = kDifferenceColumn + kDifferenceWidth;

constexpr std::string_view kWeekdays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// `text` into the line at `column`, cut at `width`.
void Put(std::string& line, std::size_t column, std::string_view text,
         std::size_t width = kMonthLineWidth) {
  // Overwrites as many characters as it writes, so the line keeps its length as long as the text
  // ends within it; text running past the end would lengthen the line.
  const std::string_view shown = text.substr(0, width);
  line.replace(column, shown.size(), shown);
}

std::string RightAligned(std::string_view text, int width) {
  // `text` must not be longer than `width`: the subtraction is unsigned and would wrap round to a
  // huge count.
  std::string cell(static_cast<std::size_t>(width) - text.size(), ' ');
  return cell.append(text);
}

// "Mo 06.03."
std::string DayText(const CalendarDate& date) {
  // Weekday counts from 1 for Monday, the array from 0. The first six characters of the date are
  // day and month with their dots, without the year.
  return std::string(kWeekdays[Weekday(date) - 1]) + " " + GermanText(date).substr(0, 6);
}

void PutFigures(std::string& line, AccountHours worked, AccountHours target,
                AccountHours difference) {
  Put(line, kFiguresColumn,
      Hours(worked, kWorkedWidth) + Hours(target, kTargetWidth) +
          Hours(difference, kDifferenceWidth));
}

// What the status column says of a stored day: its legend, or the code as stored when it
// is none of the codes.
std::string StatusText(const AccountDay& day, std::string_view workBegin) {
  const DayStatus* status = FindDayStatus(day.status);
  return status != nullptr ? LegendText(*status, workBegin) : day.status;
}

std::string DayLineText(const AccountDayLine& day, const CalendarDate& today,
                        std::string_view workBegin) {
  std::string line(kMonthLineWidth, ' ');
  Put(line, 0, DayText(day.date));
  // A stored day that was not saved counts as none here, so the line can still say "ohne Eintrag"
  // or name the holiday.
  const AccountDay* stored = day.stored != nullptr && day.stored->saved ? day.stored : nullptr;
  // A day under another password says only that it is one.
  if (stored != nullptr && !stored->counted) {
    Put(line, kStatusColumn, "anderes Passwort");
    return line;
  }
  // The first that applies fills the status column: a saved day's status, then the missing entry,
  // then the holiday's name. A holiday worked on or owed therefore does not show its name.
  if (stored != nullptr) {
    Put(line, kStatusColumn, StatusText(*stored, workBegin), kStatusWidth);
    if (stored->arrival && stored->leave) {
      Put(line, kArrivalColumn, ClockText(*stored->arrival));
      Put(line, kLeaveColumn, ClockText(*stored->leave));
    }
  } else if (day.missing) {
    Put(line, kStatusColumn, "ohne Eintrag");
  } else if (!day.holiday.empty()) {
    Put(line, kStatusColumn, Utf8ToCp437(day.holiday), kStatusWidth);
  }
  if (day.counted) PutFigures(line, day.worked, day.target, day.overtime);
  // No balance after today. Up to today a day that does not count still shows one when it has
  // bookings.
  if (day.date <= today && (day.counted || !day.bookings.empty()))
    Put(line, kBalanceColumn, Hours(day.balance, kBalanceWidth));
  return line;
}

std::string BookingLineText(const AppliedBooking& applied) {
  std::string line(kMonthLineWidth, ' ');
  Put(line, kStatusColumn, KindName(applied.booking.kind));
  Put(line, kBookingTextColumn, Utf8ToCp437(applied.booking.text), kBookingTextWidth);
  Put(line, kDifferenceColumn, Hours(applied.applied, kDifferenceWidth));
  return line;
}

// The sums of a week's counted days within the month.
struct WeekSums {
  AccountHours worked{};
  AccountHours target{};
  AccountHours overtime{};
  bool counted = false;  // a day of it counts
};

std::string WeekLineText(int week, const WeekSums& sums) {
  std::string line(kMonthLineWidth, ' ');
  Put(line, kStatusColumn, "KW " + TwoDigits(week));
  // A week without a counted day shows its number alone rather than a row of zeros.
  if (sums.counted) PutFigures(line, sums.worked, sums.target, sums.overtime);
  return line;
}

}  // namespace

std::string MonthTitle(int year, int month) {
  return "ARBEITSZEITKONTO " + std::string(GermanMonthName(month)) + " " + FormatInteger(year);
}

std::string MonthOpeningLine(const Account& account, int year, int month) {
  const CalendarDate first{year, month, 1};
  // The first day of year 1 has no day before it to ask for, so that month opens at zero.
  const AccountHours opening =
      first == CalendarDate{1, 1, 1} ? AccountHours{} : account.BalanceAtEndOf(AddDays(first, -1));
  return std::string("Übertrag aus "_cp) +
         std::string(GermanMonthName(month == 1 ? 12 : month - 1)) + " :" + Hours(opening, 11);
}

std::string MonthHeading() {
  std::string line(kMonthLineWidth, ' ');
  Put(line, 0, "DATUM");
  Put(line, kStatusColumn, "STATUS");
  Put(line, kArrivalColumn, "KOMMT");
  Put(line, kLeaveColumn, "GEHT");
  Put(line, kFiguresColumn,
      RightAligned("IST", kWorkedWidth) + RightAligned("SOLL", kTargetWidth) +
          RightAligned("DIFF.", kDifferenceWidth) + RightAligned("SALDO", kBalanceWidth));
  return line;
}

std::vector<MonthLine> MonthLines(const Account& account, int year, int month,
                                  std::string_view workBegin) {
  std::vector<MonthLine> lines;
  const CalendarDate& today = account.TodayDate();
  const std::vector<AccountDayLine> days = account.DaysOfMonth(year, month);
  WeekSums week;
  for (const AccountDayLine& day : days) {
    // The day's own line goes in before its booking and week lines, which carry the same date: the
    // month page sets its bar on the first line with today's date.
    lines.push_back({day.date, day.missing ? MonthLineKind::kMissing : MonthLineKind::kDay,
                     DayLineText(day, today, workBegin)});
    for (const AppliedBooking& booking : day.bookings)
      lines.push_back({day.date, MonthLineKind::kBooking, BookingLineText(booking)});
    if (day.counted) {
      week.worked += day.worked;
      week.target += day.target;
      week.overtime += day.overtime;
      week.counted = true;
    }
    // The month's last day closes a week early, so a week across two months gets a line in each,
    // with only that month's days in the sums. March 1995 ends on a Friday: its last line, KW 13,
    // sums Monday to Friday, and April's first week line is KW 13 again for the weekend.
    if (Weekday(day.date) == 7 || day.date.day == DaysInMonth(year, month)) {
      lines.push_back({day.date, MonthLineKind::kWeek, WeekLineText(IsoWeek(day.date), week)});
      week = {};
    }
  }
  return lines;
}

}  // namespace horalis
