/*
 * Reads the check's keys over the defaults of CheckSettings: a value that is not recognised leaves
 * its default standing and adds a problem under its key, so the settings are complete either way.
 */
#include "account/check_settings.h"

namespace horalis {

CheckSettingsRead ReadCheckSettings(const SettingsFile& settings) {
  CheckSettingsRead read;
  CheckSettings& check = read.settings;
  // holidaysKnown and accountBegin are not set here and keep their defaults.
  check.minimumRestHours = ReadMinimumRest(settings).hours;
  const auto problem = [&](std::string_view key, std::string_view defaultText) {
    read.problems.push_back({key, SettingProblemOf(settings, key, defaultText)});
  };
  if (const std::optional<std::string> period =
          GivenSettingValue(settings, kCompensationPeriodKey)) {
    // The default's own word needs no assignment, only to be kept out of the problems.
    if (*period == "6monate")
      check.compensation = CompensationPeriod::kSixMonths;
    else if (*period != "24wochen")
      problem(kCompensationPeriodKey, "24wochen");
  }
  if (const std::optional<std::string> within = GivenSettingValue(settings, kRestCompensationKey)) {
    // kStrict has no word of its own, so every other value given is a problem.
    if (*within == "monat")
      check.restCompensation = RestCompensation::kCalendarMonth;
    else if (*within == "4wochen")
      check.restCompensation = RestCompensation::kFourWeeks;
    else
      problem(kRestCompensationKey, "");
  }
  if (const std::optional<std::string> night = GivenSettingValue(settings, kNightWorkerKey)) {
    if (*night == "ja")
      check.nightWorker = true;
    else if (*night != "nein")
      problem(kNightWorkerKey, "nein");
  }
  return read;
}

}  // namespace horalis
