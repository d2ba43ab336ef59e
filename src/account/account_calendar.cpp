/*
 * Reads the account's calendar settings and writes a working week back as text.
 * ReadAccountCalendar starts from the defaults and replaces a value only when its text reads; a
 * text that does not is reported as a problem and the default stays. SideOf later holds a balance
 * against the limits read here.
 */
#include "account/account_calendar.h"

#include <cmath>

#include "common/cp437.h"
#include "common/numbers.h"

namespace horalis {
namespace {

constexpr std::string_view kDayNames[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// 0 for "Mo" to 6 for "So", in any case; nothing for another text.
std::optional<std::size_t> DayIndex(std::string_view name) {
  name = Trimmed(name);
  if (name.size() != 2) return std::nullopt;
  for (std::size_t n = 0; n < std::size(kDayNames); ++n) {
    const std::string_view day = kDayNames[n];
    // The casts keep a character above 127 from reaching UpCase as a negative value.
    if (UpCase(static_cast<std::uint8_t>(name[0])) == UpCase(static_cast<std::uint8_t>(day[0])) &&
        UpCase(static_cast<std::uint8_t>(name[1])) == UpCase(static_cast<std::uint8_t>(day[1])))
      return n;
  }
  return std::nullopt;
}

// Hours of a limit: a figure of at most three places, 0 or more; "-20" for the lower limit
// reads as its size, as people write it.
std::optional<AccountHours> ParseLimit(std::string_view text, bool lower) {
  if (lower && text.starts_with('-')) text.remove_prefix(1);
  const std::optional<double> hours = ParseDecimal(text);
  // One minus may have been removed above, so a sign still standing here is a second one, as in
  // "--20", or one the upper limit does not take.
  if (!hours || *hours < 0 || *hours > 99999 || text.starts_with('-') || text.starts_with('+'))
    return std::nullopt;
  const std::size_t point = text.find('.');
  // Counts the characters behind the point: "12.345" has 6 - 2 - 1 = 3 and passes, a fourth is
  // refused.
  if (point != std::string_view::npos && text.size() - point - 1 > kAccountHourDecimals)
    return std::nullopt;
  return AccountHours::Of(*hours);
}

}  // namespace

LimitSide AccountCalendar::SideOf(AccountHours balance) const {
  // A balance exactly at a limit is still within it.
  if (plusLimit && balance > *plusLimit) return LimitSide::kAbove;
  if (minusLimit && balance < -*minusLimit) return LimitSide::kBelow;
  return LimitSide::kWithin;
}

std::optional<WorkingWeek> ParseWorkingDays(std::string_view text) {
  WorkingWeek week{};
  bool any = false;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view piece = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    // A comma with nothing behind it is refused here, since the loop would otherwise end and
    // accept "Mo,".
    if (comma != std::string_view::npos && text.empty()) return std::nullopt;
    const std::size_t dash = piece.find('-');
    const std::optional<std::size_t> from = DayIndex(piece.substr(0, dash));
    const std::optional<std::size_t> to =
        dash == std::string_view::npos ? from : DayIndex(piece.substr(dash + 1));
    // A single day is a range from itself to itself. A range running backwards, such as "Fr-Mo",
    // is refused; it does not wrap around the week.
    if (!from || !to || *to < *from) return std::nullopt;
    for (std::size_t day = *from; day <= *to; ++day)
      week[day] = true;
    any = true;
  }
  // Only an empty text gets here without a day, as an empty piece between commas already fails in
  // DayIndex.
  if (!any) return std::nullopt;
  return week;
}

std::string WorkingDaysText(const WorkingWeek& week) {
  std::string text;
  for (std::size_t day = 0; day < week.size();) {
    if (!week[day]) {
      ++day;
      continue;
    }
    std::size_t end = day;
    while (end + 1 < week.size() && week[end + 1])
      ++end;
    if (!text.empty()) text += ',';
    text += kDayNames[day];
    // A dash is used from three days on: Monday and Tuesday give "Mo,Di", Monday to Wednesday
    // "Mo-Mi". With Friday added the latter becomes "Mo-Mi,Fr", which ParseWorkingDays reads back
    // to the same week.
    if (end > day) text += std::string(end > day + 1 ? "-" : ",") + std::string(kDayNames[end]);
    day = end + 1;
  }
  return text;
}

AccountCalendarSetting ReadAccountCalendar(const SettingsFile& settings) {
  AccountCalendarSetting setting;
  AccountCalendar& calendar = setting.calendar;
  const auto problem = [&](std::string_view key, std::string_view defaultText) {
    setting.problems.push_back({key, SettingProblemOf(settings, key, defaultText)});
  };
  if (const std::optional<std::string> days = GivenSettingValue(settings, kWorkingDaysKey)) {
    if (const std::optional<WorkingWeek> week = ParseWorkingDays(*days))
      calendar.workingDays = *week;
    else
      problem(kWorkingDaysKey, WorkingDaysText(kMondayToFriday));
  }
  if (const std::optional<std::string> begin = GivenSettingValue(settings, kAccountBeginKey)) {
    calendar.begin = ParseIsoDate(*begin);
    if (!calendar.begin) problem(kAccountBeginKey, "");
  }
  if (const std::optional<std::string> missing = GivenSettingValue(settings, kMissingDaysKey)) {
    if (*missing == "ignorieren")
      calendar.missingDaysOwed = false;
    else if (*missing != "soll")
      problem(kMissingDaysKey, "soll");
  }
  // The pointers lead into `calendar`, so one loop body fills both limits. Only the lower one may
  // be written with a minus.
  for (const auto& [key, limit] : {std::pair{kPlusLimitKey, &calendar.plusLimit},
                                   std::pair{kMinusLimitKey, &calendar.minusLimit}}) {
    if (const std::optional<std::string> value = GivenSettingValue(settings, key)) {
      *limit = ParseLimit(*value, key == kMinusLimitKey);
      // An unreadable limit leaves the field empty, which means no limit.
      if (!*limit) problem(key, "");
    }
  }
  return setting;
}

}  // namespace horalis
