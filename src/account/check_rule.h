// The rules of the working-time check: one table of each rule's code (as the list, the
// printout and the export show it) and its line of explanation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace horalis {

// In the order the findings of one day are listed.
enum class CheckRule : std::uint8_t {
  kDailyHours,        // more than 10 hours on a day
  kWeeklyAverage,     // more than 48 hours a week over 24 weeks
  kBreaks,            // too short a break
  kRest,              // too short a rest between two days
  kRestNotMadeUp,     // a rest shortened to 10 hours not made up by one of 12 (§5 (2))
  kNightWork,         // a night worker's days over 8 hours not evened out (§6 (2))
  kSundayOrHoliday,   // work on a Sunday or public holiday
  kReplacementDay,    // no day off in return for it
  kReplacementLeave,  // the day off in return for it only a vacation or sick day
  kFreeSundays,       // fewer than 15 free Sundays in a year
  kHolidayUnsaved,    // a weekday holiday without a saved day
  kMissingDay,        // a working day without a stored day: its target owed
  kFlextimeLimit,     // the balance goes beyond gleitzeit_plus or gleitzeit_minus
};

struct CheckRuleEntry {
  CheckRule rule;
  std::string_view code;         // UTF-8
  std::string_view explanation;  // UTF-8, at most 70 characters
};

inline constexpr std::array<CheckRuleEntry, 13> kCheckRules = {{
    {CheckRule::kDailyHours, "§3", "§3: mehr als 10 Stunden Arbeitszeit an einem Tag"},
    {CheckRule::kWeeklyAverage, "§3-48h",
     "§3: mehr als 48 Std. je Woche im Schnitt von 24 Wochen oder 6 Monaten"},
    {CheckRule::kBreaks, "§4", "§4: zu wenig Pause: 30 Min. über 6, 45 über 9 Std., je ab 15 Min."},
    {CheckRule::kRest, "§5", "§5: weniger als 11 Stunden Ruhezeit (mindestruhezeit=10: 10 Std.)"},
    {CheckRule::kRestNotMadeUp, "§5-ausgleich",
     "§5 (2): verkürzte Ruhezeit nicht durch 12 Std. Ruhe ausgeglichen"},
    {CheckRule::kNightWork, "§6",
     "§6 (2): Nachtarbeitnehmer über 8 Std., im Schnitt nicht ausgeglichen"},
    {CheckRule::kSundayOrHoliday, "§9", "§9: Arbeit an einem Sonntag oder gesetzlichen Feiertag"},
    {CheckRule::kReplacementDay, "§11-ersatz",
     "§11: kein Ersatzruhetag binnen 2 Wochen (Sonntag), 8 Wochen (Feiertag)"},
    {CheckRule::kReplacementLeave, "§11-ersatz-urlaub",
     "§11 (3): Ersatzruhetag nur als Urlaubs- oder Krankheitstag"},
    {CheckRule::kFreeSundays, "§11-sonntage",
     "§11: weniger als 15 beschäftigungsfreie Sonntage im Jahr"},
    {CheckRule::kHolidayUnsaved, "feiertag",
     "Feiertag Mo-Fr ohne gespeicherten Tag: sein Soll fehlt im Konto"},
    {CheckRule::kMissingDay, "ohne-eintrag",
     "Arbeitstag ohne gespeicherten Tag: sein Soll zählt als Minusstunden"},
    {CheckRule::kFlextimeLimit, "gleitzeit",
     "Saldo außerhalb von gleitzeit_plus/gleitzeit_minus (horalis.cfg)"},
}};

// The table holds the rules in the order of the enumeration.
constexpr const CheckRuleEntry& EntryOf(CheckRule rule) {
  return kCheckRules[static_cast<std::size_t>(rule)];
}

constexpr std::string_view RuleCode(CheckRule rule) {
  return EntryOf(rule).code;
}

// One line of German for the rule, for the screen's explanation.
constexpr std::string_view RuleExplanation(CheckRule rule) {
  return EntryOf(rule).explanation;
}

namespace check_rule_detail {
constexpr bool InEnumerationOrder() {
  for (std::size_t i = 0; i < kCheckRules.size(); ++i)
    if (static_cast<std::size_t>(kCheckRules[i].rule) != i) return false;
  return true;
}
static_assert(InEnumerationOrder());
}  // namespace check_rule_detail

}  // namespace horalis
