// What the HTML page of a period shows, as plain values: the calendar of the days, the
// overtime balance day by day, the hours of each month against its target and the
// vacation figures, beside the rows and totals that CSV and JSON write. All texts UTF-8.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/calendar_date.h"
#include "core/day_status.h"
#include "core/parameter_record.h"
#include "core/vacation.h"
#include "export/export_data.h"
#include "export/export_period.h"

namespace horalis {

// What a calendar cell shows a day was.
enum class CalendarKind {
  kWorked,           // 0, 4, 5, 6, A
  kVacation,         // 1
  kHalfVacation,     // 2, C, D, E
  kSick,             // 3
  kHoliday,          // B
  kSaturday,         // 7, F, G, H
  kSunday,           // 9, I, J, K
  kDirectOvertime,   // 8
  kUnknownStatus,    // a saved day whose status is none of the codes
  kNote,             // "N#"
  kEmpty,            // "##", or no month file
  kForeignPassword,  // a day or a note saved under another password
};

inline constexpr std::size_t kCalendarKinds = 12;

// The kind of a saved day of this status, read off the status table: a whole vacation day,
// a half one, sick, Saturday, Sunday, overtime entered directly ("8", which counts nothing
// itself), the daily target without a day off (the holiday), and worked for the rest.
CalendarKind KindOfStatus(const DayStatus& status);

struct CalendarCell {
  int month = 0;          // 1-12
  int day = 0;            // 1-31
  bool realDate = false;  // false for 30 February and the like, a slot with no date
  int weekday = 0;        // of a real date: 0 Monday ... 6 Sunday
  CalendarKind kind = CalendarKind::kEmpty;
  std::string holiday;  // the name of the public holiday on this day, empty when none
  // The date always (DD.MM.YYYY; for a slot with no date its name, "Tag 30 in 1995.02");
  // for a saved day its row as CSV and JSON have it, for a note its status and remarks;
  // for a day under another password nothing but the date and the note.
  ExportDay details;
};

// The overtime balance after a day: the sum of the overtime of every day evaluated under
// the current password so far, in date order.
struct BalancePoint {
  int dayOfYear = 0;  // 1 for 1 January
  // DD.MM.YYYY; a day beyond its month's end is counted on the month's last day.
  std::string date;
  double balance = 0;
};

// The days of `year` before the first of `month` (1-12): 0 for January, 31 for February.
int DaysBefore(int year, int month);

// A month of the year's bars. Its target is the account's: each counted day's hours less
// its overtime, so that a half day of vacation or a day of overtime entered directly is
// not taken for a full working day, and the difference is the month's overtime.
struct MonthBar {
  bool hasFile = false;
  double hours = 0;     // the month's hours
  int workingDays = 0;  // the month's Arbeitstage, as the month overview counts them
  double target = 0;    // the hours less the overtime
  double overtime = 0;  // the hours less the target
};

// A calendar week (ISO 8601: from Monday, week 1 holding the year's first Thursday) as far
// as it lies in the month of a month page, with the sums of its days under the current
// password.
struct WeekSum {
  int week = 0;      // 1-53
  int firstDay = 0;  // the first and last day of the month in the week
  int lastDay = 0;
  double hours = 0;
  double overtime = 0;
};

// The parameters the page's figures were worked out with, as the evaluation reads them.
struct PageParameters {
  double hoursPerDay = 0;
  double lunchBreak = 0;
  double coffeeBreak = 0;
  bool sixMinuteSteps = false;  // Berechnungsart 2
};

struct PageData {
  ExportData data;  // the rows and totals, the same as CSV and JSON give
  int year = 0;
  int month = 0;           // 1-12 for a month page, 0 for a year
  double dailyTarget = 0;  // the hours per day, as the evaluation reads them
  // Year: 12 x 31 cells, January 1 first; month: its 31 cells.
  std::vector<CalendarCell> cells;
  std::vector<BalancePoint> balance;
  std::array<MonthBar, 12> months{};  // January first
  std::vector<WeekSum> weeks;         // of a month page, every week the month touches
  // The weekday of each row of data.days, 0 Monday ... 6 Sunday (data.impossibleDays have
  // none).
  std::vector<int> rowWeekdays;
  PageParameters parameters;
  // The day the page is made, when the caller gives it.
  std::optional<CalendarDate> made;
  VacationFigures vacation;  // as the vacation overview works it out
  // The legend text of each status, in the order of kDayStatuses.
  std::array<std::string, kDayStatuses.size()> statusTexts;
};

// Reads the period's month files once, as CollectPeriod does: a month whose file must
// exist, or a year with the months that have a file.
PageData CollectPage(const ExportPeriod& period, const ParameterRecord& parameters);

// The bar of a month (1-12) as the page shows it: with the working-time account on the
// page, the account's hours, target and overtime of that month (each day under the
// parameters of its own day), otherwise the page's own, which the account counts alike
// when it has no files of its own (every day under the current parameters).
MonthBar BarOf(const PageData& page, int month);

// Gives the page the period's public holidays: their names to their calendar cells.
void MarkHolidays(PageData& page, PeriodHolidays holidays);

}  // namespace horalis
