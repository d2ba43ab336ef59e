#include "export/export_check.h"

#include <algorithm>
#include <iterator>

#include "account/account_check.h"

namespace horalis {

CheckChoice ChooseCheck(SettingsFile settings, const std::optional<std::string>& state) {
  // In the settings as read, so that every other line keeps its number.
  if (state) settings.Set(kStateKey, *state);
  CheckChoice choice;
  HolidaySetting holidays = ReadHolidaySetting(settings);
  choice.region = holidays.region;
  const MinimumRestSetting rest = ReadMinimumRest(settings);
  CheckSettingsRead check = ReadCheckSettings(settings);
  choice.check = check.settings;
  choice.check.holidaysKnown = choice.region.has_value();

  // A problem names its line; the key is the one whose first line that is.
  constexpr std::string_view kHolidayKeys[] = {kStateKey, kAugsburgKey, kCatholicKey};
  for (SettingProblem& problem : holidays.problems) {
    const auto* key =
        std::find_if(std::begin(kHolidayKeys), std::end(kHolidayKeys),
                     [&](std::string_view k) { return settings.LineOf(k) == problem.line; });
    choice.problems.push_back(
        {key == std::end(kHolidayKeys) ? kStateKey : *key, std::move(problem)});
  }
  if (rest.problem) choice.problems.push_back({kMinimumRestKey, *rest.problem});
  for (KeyedProblem& problem : check.problems)
    choice.problems.push_back(std::move(problem));
  std::stable_sort(
      choice.problems.begin(), choice.problems.end(),
      [](const KeyedProblem& a, const KeyedProblem& b) { return a.problem.line < b.problem.line; });
  return choice;
}

PeriodHolidays HolidaysBetween(const HolidayRegion& region, const CalendarDate& first,
                               const CalendarDate& last) {
  PeriodHolidays holidays{region.state, {}};
  for (Holiday& holiday : HolidaysOf(first.year, region)) {
    if (holiday.date >= first && holiday.date <= last) holidays.days.push_back(std::move(holiday));
  }
  return holidays;
}

std::vector<Finding> CheckPeriod(const Account& account, const CheckChoice& choice,
                                 const CalendarDate& first, const CalendarDate& last) {
  std::vector<Holiday> holidays;
  if (choice.region) {
    for (int year = first.year - 1; year <= last.year + 1; ++year) {
      std::vector<Holiday> ofYear = HolidaysOf(year, *choice.region);
      std::move(ofYear.begin(), ofYear.end(), std::back_inserter(holidays));
    }
  }
  return CheckAccount(account, holidays, choice.check, first, last);
}

}  // namespace horalis
