#include "account/check_limits.h"

namespace horalis {
namespace {

constexpr std::string_view kLead = "Nicht geprüft: ";

// The stored days hold one arrival and one leave and the breaks the parameters deduct; work
// is only what has times here; the law's exceptions (collective agreements, Sunday work
// allowed, emergencies) are nowhere recorded.
constexpr NotCheckedPart kNeverShown[] = {
    {"pausen", "genommene Pausen (nur die abgezogenen)"},
    {"andere-arbeit", "Arbeit außerhalb von HORALIS (Zweitjob, anderes Passwort)"},
    {"ausnahmen", "Ausnahmen nach §§ 7, 10-14"},
};

}  // namespace

std::vector<NotCheckedPart> NotChecked(const CheckSettings& settings) {
  std::vector<NotCheckedPart> parts;
  if (!settings.holidaysKnown)
    parts.push_back({kHolidaysNotCheckedCode,
                     "Feiertage (kein Bundesland: bundesland= in "
                     "horalis.cfg)"});
  parts.insert(parts.end(), std::begin(kNeverShown), std::end(kNeverShown));
  return parts;
}

NotCheckedWords NotCheckedText(const std::vector<NotCheckedPart>& parts) {
  NotCheckedWords words;
  for (const NotCheckedPart& part : parts) {
    if (part.code == kHolidaysNotCheckedCode) {
      words.holidays = std::string(kLead) + std::string(part.text) + ".";
      continue;
    }
    words.others += (words.others.empty() ? std::string(kLead) : ", ") + std::string(part.text);
  }
  words.others += ".";
  return words;
}

}  // namespace horalis
