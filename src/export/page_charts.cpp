/*
 * Draws the pictures of the HTML page as SVG text: the calendar grid, the charts of a year and the
 * small bar of a day. The charts first find the range of their values, make an Axis from it, draw
 * the frame and then lay the data over it, since SVG paints later elements on top. Axis turns
 * hours into heights, and YearX turns days of the year into horizontal positions. Colours and line
 * styles are left to the CSS classes given to the shapes, while hover texts are put together here
 * from the stored day or month.
 */
#include "export/page_charts.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/calendar_date.h"
#include "common/numbers.h"
#include "export/export_format.h"
#include "export/svg_writer.h"

namespace horalis {
namespace {

// In the order of CalendarKind. A day of a status shows its code, the others their mark:
// none of them a letter of the codes 0-9 and A-K, which mean other days on the mask.
constexpr std::array<KindLook, kCalendarKinds> kLooks = {{
    {"k-worked", "", "Arbeitstag", "#9cc3e6"},
    {"k-vacation", "", "Urlaub", "#7cc77c"},
    {"k-half", "", "halber Tag Urlaub", "#cdebc6"},
    {"k-sick", "", "Krank", "#f2a0a0"},
    {"k-holiday", "", "Feiertag", "#c7b1e8"},
    {"k-saturday", "", "Samstag gearbeitet", "#ffd27f"},
    {"k-sunday", "", "Sonntag gearbeitet", "#f3a15a"},
    {"k-overtime", "", "\u00DCberstunden direkt eingegeben", "#7fd3cc"},
    {"k-unknown", "?", "unbekannter Status", "#d9d9d9"},
    {"k-note", "N", "Notiz", "#fff1a0"},
    {"k-empty", "", "nichts gespeichert", "#ffffff"},
    {"k-foreign", "P", "Fremdes Passwort", "#505050"},
}};

// A public holiday is framed whatever the day holds, and filled where nothing is saved;
// the frame tells it apart in a print without colour.
constexpr KindLook kPublicHolidayLook = {"public-holiday", "", "gesetzlicher Feiertag", "#e3d5f5"};

constexpr std::array<std::string_view, 12> kMonthNames = {
    "Januar", "Februar", "M\u00E4rz", "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// Indexed by a cell's weekday with Monday as 0, so 5 and 6 are the weekend.
constexpr std::array<std::string_view, 7> kWeekdayNames = {"Mo", "Di", "Mi", "Do",
                                                           "Fr", "Sa", "So"};

// The value range of an axis, widened to whole steps and always holding zero.
struct Axis {
  double low;
  double high;
  double step;

  // Rounds both ends outwards to whole steps. For -3 to 14 the span of 17 gives step 5, so the
  // axis runs from -5 to 15. Including zero guarantees that the zero line lies inside the plot.
  Axis(double lowest, double highest) {
    lowest = std::min(lowest, 0.0);
    highest = std::max(highest, 0.0);
    // Taking a span of at least 1 keeps the step from falling below 0.2, however small the values
    // are.
    step = TickStep(std::max(highest - lowest, 1.0));
    low = std::floor(lowest / step) * step;
    high = std::ceil(highest / step) * step;
    // When all values are zero both ends are zero, and Y would divide by zero. One step of height
    // prevents that: the axis then runs from 0 to 0.2.
    if (high - low < step) high = low + step;
  }
  // The picture's y of a value between `top` and `bottom`.
  double Y(double value, double top, double bottom) const {
    // SVG counts y downwards, so the low end lies at `bottom`. On an axis from -5 to 15 between
    // top 24 and bottom 254, zero comes to 254 - 5 / 20 * 230 = 196.5.
    return bottom - (value - low) / (high - low) * (bottom - top);
  }
  // Steps below 1 are 0.2 or 0.5 here, so one decimal is enough to tell the labels apart.
  std::string Label(double value) const { return DecimalComma(value, step < 1 ? 1 : 0); }
};

// Horizontal grid lines with their values left of the plot.
void DrawValueAxis(SvgPicture& svg, const Axis& axis, double left, double right, double top,
                   double bottom) {
  // Rounded, not truncated: a quotient that comes out just below a whole number would otherwise
  // lose the topmost line.
  const int steps = static_cast<int>(std::lround((axis.high - axis.low) / axis.step));
  for (int i = 0; i <= steps; ++i) {
    // Computed afresh from the index, so that rounding errors do not add up from line to line.
    const double value = axis.low + i * axis.step;
    const double y = axis.Y(value, top, bottom);
    svg.Line(left, y, right, y, "grid");
    svg.Text(left - 4, y + 3, axis.Label(value), {}, TextAnchor::kEnd);
  }
}

}  // namespace

// Depends on the order of CalendarKind: the kinds of a status come first and direct overtime is
// the last of them. A new kind has to be placed on the right side of it, and kLooks has to follow
// the same order.
bool IsStatusKind(CalendarKind kind) {
  return kind <= CalendarKind::kDirectOvertime;
}

std::string CellMark(const CalendarCell& cell) {
  if (IsStatusKind(cell.kind)) return cell.details.status;
  return std::string(LookOf(cell.kind).mark);
}

std::string HoursText(double value) {
  return DecimalComma(value, kHourDecimals);
}

// Rounds the whole value to minutes before splitting it, so 1.999 becomes 2:00 and never 1:60;
// 7.75 becomes 465 minutes, 7:45. The sign is set separately because the hour part of -0.5 is 0
// and would lose it: the result is -0:30. What rounds to zero minutes gets no sign.
std::string ClockHoursText(double value) {
  const long long minutes = std::llround(std::fabs(value) * 60);
  const std::string sign = value < 0 && minutes != 0 ? "-" : "";
  return sign + FormatInteger(static_cast<long>(minutes / 60)) + ":" +
         TwoDigits(static_cast<int>(minutes % 60));
}

// The smallest step of the form 1, 2 or 5 times a power of ten that divides the span into at most
// six parts. For 17, step 2 gives 8.5 parts and is too fine, step 5 gives 3.4 and is taken. The
// search begins at 0.1, which is also the result for a span of zero.
double TickStep(double span) {
  // No step covers infinity or NaN: the search below would not end.
  if (!std::isfinite(span)) return 1;
  for (int exponent = -1;; ++exponent) {
    const double power = std::pow(10.0, exponent);
    for (const double factor : {1.0, 2.0, 5.0}) {
      if (span / (power * factor) <= 6) return power * factor;
    }
  }
}

const KindLook& LookOf(CalendarKind kind) {
  return kLooks[static_cast<std::size_t>(kind)];
}

const KindLook& PublicHolidayLook() {
  return kPublicHolidayLook;
}

// The month must be 1-12; callers with a page for a whole year, where the month is 0, have to test
// for that first.
std::string_view MonthName(int month) {
  return kMonthNames[static_cast<std::size_t>(month - 1)];
}

// The hover text, one fact a line. Kinds that have less to show return early, so the order of the
// tests decides what appears.
std::string CellTitle(const CalendarCell& cell) {
  const ExportDay& day = cell.details;
  // The public holiday is the calendar's, not the day's: shown whatever the day holds.
  const std::string holiday = cell.holiday.empty() ? "" : "\n" + cell.holiday;
  // For a day under another password only the date, the holiday and the note are given; times,
  // status and hours are left out.
  if (cell.kind == CalendarKind::kForeignPassword) return day.date + holiday + "\n" + day.note;
  std::string title = day.date;
  // A slot beyond the month's end, such as 30 February, has no weekday to name.
  if (cell.realDate) {
    title = std::string(kWeekdayNames[static_cast<std::size_t>(cell.weekday)]) + " " + title;
  }
  title += holiday;
  if (cell.kind == CalendarKind::kEmpty) return title + "\n" + std::string(LookOf(cell.kind).name);
  if (cell.kind == CalendarKind::kNote) title += "\nNotiz";
  if (!day.arrival.empty() || !day.leave.empty()) title += "\n" + day.arrival + " - " + day.leave;
  if (!day.status.empty()) {
    title += "\nStatus " + day.status;
    if (!day.statusText.empty()) title += " " + day.statusText;
  }
  // A day that is only a note would show hours that mean nothing, so they are left out.
  if (cell.kind != CalendarKind::kNote) {
    title += "\nStunden " + HoursText(day.hours) + ", \u00DCberstunden " + HoursText(day.overtime);
  }
  if (!day.note.empty()) title += "\n" + day.note;
  for (const std::string& remark : day.remarks) {
    if (!remark.empty()) title += "\n" + remark;
  }
  return title;
}

std::string CalendarPicture(const PageData& page) {
  constexpr double kLabelWidth = 74;
  constexpr double kCell = 24;
  constexpr double kPitch = 26;
  constexpr double kTop = 22;
  // Each month takes 31 cells, whatever its length: 31 cells make one row, 372 make twelve.
  const int months = static_cast<int>(page.cells.size() / 31);
  const std::string period =
      (page.month == 0 ? "" : std::string(MonthName(page.month)) + " ") + FormatInteger(page.year);
  SvgPicture svg(kLabelWidth + 31 * kPitch + 4, kTop + months * kPitch + 2, "calendar",
                 "Kalender " + period);
  for (int day = 1; day <= 31; ++day) {
    svg.Text(kLabelWidth + (day - 1) * kPitch + kCell / 2, 14, FormatInteger(day), "head",
             TextAnchor::kMiddle);
  }
  int row = -1;
  for (const CalendarCell& cell : page.cells) {
    // Day 1 starts a new row, and the count begins at -1 so that the first month gets row 0. The
    // cells must therefore come month by month, each beginning with day 1.
    if (cell.day == 1) {
      ++row;
      svg.Text(0, kTop + row * kPitch + 16, MonthName(cell.month), "head");
    }
    // Slots without a real date stay blank, unless something is stored in them: such a day is
    // drawn, so that it can be seen.
    const bool drawn = cell.realDate || cell.kind != CalendarKind::kEmpty;
    if (!drawn) continue;
    const KindLook& look = LookOf(cell.kind);
    std::string cssClass(look.cssClass);
    // Weekends stand out in the rows of days with nothing saved, for orientation.
    if (cell.kind == CalendarKind::kEmpty && cell.realDate && cell.weekday >= 5) {
      cssClass += " weekend";
    }
    // Added to the class of the kind, not put in its place, so that the cell keeps the look of
    // what the day holds.
    if (!cell.holiday.empty()) cssClass += " " + std::string(kPublicHolidayLook.cssClass);
    const double x = kLabelWidth + (cell.day - 1) * kPitch;
    const double y = kTop + row * kPitch;
    svg.OpenGroup(cssClass, CellTitle(cell));
    svg.Rect(x, y, kCell, kCell);
    const std::string mark = CellMark(cell);
    if (!mark.empty()) svg.Text(x + kCell / 2, y + 16, mark, {}, TextAnchor::kMiddle);
    svg.CloseGroup();
  }
  return svg.Finish();
}

// The frame of the two charts of a year: their size and the plotting area inside the axes.
namespace year_chart {
constexpr double kWidth = 880;
constexpr double kHeight = 300;
constexpr double kLeft = 64;
constexpr double kRight = kWidth - 12;
constexpr double kTop = 24;
constexpr double kBottom = kHeight - 46;
}  // namespace year_chart

namespace {

// The x of the end of a day of the year (0: the start of 1 January).
double YearX(int year, double dayOfYear) {
  using namespace year_chart;
  // The days are divided by the real length of the year, so a leap year fills the same width. In
  // 1995 the end of January lies at 64 + 31 / 365 * 804, about 132.3.
  return kLeft + dayOfYear / DaysInYear(year) * (kRight - kLeft);
}

// The frame of a chart over the year: the value grid, a line and the name of each month,
// the zero line, both axes and their titles.
void DrawYearFrame(SvgPicture& svg, const Axis& axis, int year, std::string_view valueTitle) {
  using namespace year_chart;
  DrawValueAxis(svg, axis, kLeft, kRight, kTop, kBottom);
  for (int month = 1; month <= 12; ++month) {
    const double start = YearX(year, DaysBefore(year, month));
    // There is no month 13 to ask for, so December ends at the right edge.
    const double end = month == 12 ? kRight : YearX(year, DaysBefore(year, month + 1));
    svg.Line(start, kTop, start, kBottom, "grid");
    svg.Text((start + end) / 2, kBottom + 14, MonthName(month), {}, TextAnchor::kMiddle);
  }
  const double zero = axis.Y(0, kTop, kBottom);
  svg.Line(kLeft, zero, kRight, zero, "zero");
  svg.Text(kRight, zero - 4, "0 Stunden", "zero-label", TextAnchor::kEnd);
  svg.Line(kLeft, kTop, kLeft, kBottom, "axis");
  svg.Line(kLeft, kBottom, kRight, kBottom, "axis");
  svg.Text(4, 12, valueTitle, "axis-title");
  svg.Text((kLeft + kRight) / 2, kHeight - 8, "Datum (Monat)", "axis-title", TextAnchor::kMiddle);
}

// The days of the year up to the end of a month (1-12).
int DaysThrough(int year, int month) {
  // The days before the next month are the days through this one: for March 1995 those before
  // April, 90. December has no next month and takes the whole year.
  return month == 12 ? DaysInYear(year) : DaysBefore(year, month + 1);
}

// The hover text of the account's balance at a month's end.
std::string AccountMonthTitle(const AccountMonth& month) {
  std::string title = "Ende " + std::string(MonthName(month.month)) + " " +
                      FormatInteger(month.year) + ": Saldo " + HoursText(month.balance.Hours()) +
                      " Stunden\n\u00DCberstunden " + HoursText(month.overtime.Hours()) + " (Ist " +
                      HoursText(month.worked.Hours()) + ", Soll " +
                      HoursText(month.Target().Hours()) + ")";
  // Bookings and expired hours get a line only when they would not print as zero with the decimals
  // used here.
  if (!ShowsAsZero(month.bookings.Hours(), kHourDecimals))
    title += "\nBuchungen " + HoursText(month.bookings.Hours());
  if (!ShowsAsZero(month.expired.Hours(), kHourDecimals))
    title += "\nverfallen " + HoursText(month.expired.Hours());
  return title;
}

}  // namespace

std::string BalancePicture(const PageData& page) {
  using namespace year_chart;
  // Both limits start at zero, where the line itself starts.
  double lowest = 0;
  double highest = 0;
  for (const BalancePoint& point : page.balance) {
    lowest = std::min(lowest, point.balance);
    highest = std::max(highest, point.balance);
  }
  const Axis axis(lowest, highest);
  const auto x = [&](double dayOfYear) { return YearX(page.year, dayOfYear); };

  SvgPicture svg(kWidth, kHeight, "balance",
                 "\u00DCberstunden im Verlauf des Jahres " + FormatInteger(page.year));
  DrawYearFrame(svg, axis, page.year, "\u00DCberstunden (Stunden, aufgelaufen)");
  const double zero = axis.Y(0, kTop, kBottom);

  // Has to come before the line is drawn: the end label below reads the last balance, which an
  // empty list does not have.
  if (page.balance.empty()) {
    svg.Text((kLeft + kRight) / 2, (kTop + kBottom) / 2, "keine Tage gespeichert", {},
             TextAnchor::kMiddle);
    return svg.Finish();
  }
  // From zero at the start of the year, each day's balance at the end of that day.
  std::vector<std::pair<double, double>> points = {{x(0), zero}};
  for (const BalancePoint& point : page.balance) {
    const double y = axis.Y(point.balance, kTop, kBottom);
    // Two points a day: the old balance at the day's start, the new one at its end. Over days that
    // are missing the line thus stays level instead of sloping. With balances for days 3 and 10 it
    // runs flat from the end of day 3 to the end of day 9 and changes only during day 10.
    points.emplace_back(x(point.dayOfYear - 1), points.back().second);
    points.emplace_back(x(point.dayOfYear), y);
  }
  svg.Polyline(points, "line");
  const BalancePoint& last = page.balance.back();
  // The label starts to the right of the last point, but no further right than 60 before the
  // plot's edge, so that it still has room late in the year.
  svg.Text(std::min(x(last.dayOfYear) + 4, kRight - 60), axis.Y(last.balance, kTop, kBottom) - 6,
           HoursText(last.balance), "end-label");
  return svg.Finish();
}

std::string AccountPicture(int year, const AccountPeriod& account) {
  using namespace year_chart;
  // Starts from the opening balance, which is drawn as a point too and may lie beyond the balance
  // of every month.
  double lowest = account.opening.Hours();
  double highest = account.opening.Hours();
  for (const AccountMonth& month : account.months) {
    lowest = std::min(lowest, month.balance.Hours());
    highest = std::max(highest, month.balance.Hours());
  }
  const Axis axis(lowest, highest);
  const auto y = [&](AccountHours balance) { return axis.Y(balance.Hours(), kTop, kBottom); };

  SvgPicture svg(kWidth, kHeight, "account", "Arbeitszeitkonto " + FormatInteger(year));
  DrawYearFrame(svg, axis, year, "Saldo des Arbeitszeitkontos (Stunden)");
  // The balance before 1 January, then at the end of each month.
  std::vector<std::pair<double, double>> points = {{YearX(year, 0), y(account.opening)}};
  for (const AccountMonth& month : account.months)
    points.emplace_back(YearX(year, DaysThrough(year, month.month)), y(month.balance));
  svg.Polyline(points, "line");
  // The opening balance is dated to the day before the account's first day: for a start on 1
  // January, 31 December.
  svg.Circle(points.front().first, points.front().second, 3, "point",
             "Stand am " + GermanText(AddDays(account.first, -1)) + ": " +
                 HoursText(account.opening.Hours()) + " Stunden");
  for (std::size_t i = 0; i < account.months.size(); ++i) {
    // The opening balance is point 0, so month i belongs to point i + 1. Both loops must go
    // through the same months in the same order.
    svg.Circle(points[i + 1].first, points[i + 1].second, 3, "point",
               AccountMonthTitle(account.months[i]));
  }
  // The opening point is there even without months, so there is a last point to label.
  svg.Text(std::min(points.back().first + 4, kRight - 60), points.back().second - 6,
           HoursText(account.closing.Hours()), "end-label");
  return svg.Finish();
}

std::string MonthBarsPicture(const PageData& page) {
  using namespace year_chart;
  double highest = 0;
  for (int month = 1; month <= 12; ++month) {
    const MonthBar bar = BarOf(page, month);
    highest = std::max({highest, bar.hours, bar.target});
  }
  const Axis axis(0, highest);
  // Twelve slots of equal width, 67 each, unlike the line charts, where a month is as wide as its
  // days. January's middle lies at 97.5.
  const double slot = (kRight - kLeft) / 12;

  SvgPicture svg(kWidth, kHeight, "bars", "Stunden je Monat " + FormatInteger(page.year));
  DrawValueAxis(svg, axis, kLeft, kRight, kTop, kBottom);
  const double zero = axis.Y(0, kTop, kBottom);
  for (int month = 1; month <= 12; ++month) {
    const MonthBar bar = BarOf(page, month);
    const double middle = kLeft + (month - 0.5) * slot;
    svg.Text(middle, kBottom + 14, MonthName(month), {}, TextAnchor::kMiddle);
    // A month without a file gets a dash, which sets it apart from a stored month whose bars have
    // no height.
    if (!bar.hasFile) {
      svg.Text(middle, zero - 4, "-", {}, TextAnchor::kMiddle);
      continue;
    }
    const std::string title = std::string(MonthName(month)) + "\nStunden " + HoursText(bar.hours) +
                              "\nSoll " + HoursText(bar.target) + " (" +
                              FormatInteger(bar.workingDays) + " Arbeitstage)";
    svg.OpenGroup("month", title);
    // The axis starts at zero, so a negative value would put the top below the zero line and give
    // the rectangle a negative height, which SVG does not allow.
    const double targetTop = axis.Y(std::max(bar.target, 0.0), kTop, kBottom);
    svg.Rect(middle - 20, targetTop, 40, zero - targetTop, "target");
    const double hoursTop = axis.Y(std::max(bar.hours, 0.0), kTop, kBottom);
    // Half as wide as the target's bar and drawn after it, so that the target stays visible on
    // both sides.
    svg.Rect(middle - 11, hoursTop, 22, zero - hoursTop, "hours");
    svg.CloseGroup();
  }
  svg.Line(kLeft, kTop, kLeft, kBottom, "axis");
  svg.Line(kLeft, zero, kRight, zero, "axis");
  svg.Text(4, 12, "Stunden", "axis-title");
  svg.Text((kLeft + kRight) / 2, kHeight - 8, "Monat", "axis-title", TextAnchor::kMiddle);
  return svg.Finish();
}

std::string DayBar(double hours, double target, double scale) {
  constexpr double kWidth = 100;
  constexpr double kHeight = 12;
  // Keeps the division below from a zero or negative scale, for instance when there are no hours
  // to compare.
  if (scale <= 0) scale = 1;
  // Limits a value to the track: negative hours draw nothing, hours above the scale fill it. With
  // scale 10, 6 hours give a bar 60 wide and a target of 8 a line at 80.
  const auto x = [&](double value) { return std::clamp(value / scale, 0.0, 1.0) * kWidth; };
  SvgPicture svg(kWidth, kHeight, "daybar",
                 "Stunden " + HoursText(hours) + " von " + HoursText(target));
  svg.Rect(0, 0, kWidth, kHeight, "track");
  svg.Rect(0, 2, x(hours), kHeight - 4, "hours");
  // Drawn last, so that the target's line stays visible where the hours reach past it.
  svg.Line(x(target), 0, x(target), kHeight, "target");
  return svg.Finish();
}

}  // namespace horalis
