// What the working-time check says it could not look at: the holidays only where no state
// is set, and always the parts the records never show, each with a code of its own.
#include "account/check_limits.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace horalis {
namespace {

std::vector<std::string> Codes(const std::vector<NotCheckedPart>& parts) {
  std::vector<std::string> codes;
  for (const NotCheckedPart& part : parts)
    codes.emplace_back(part.code);
  return codes;
}

TEST(NotChecked, TheHolidaysOnlyWithoutAState) {
  CheckSettings settings;
  const std::vector<std::string> always = {"pausen", "andere-arbeit", "ausnahmen"};
  std::vector<std::string> withoutState = always;
  withoutState.insert(withoutState.begin(), "feiertage");
  EXPECT_EQ(Codes(NotChecked(settings)), withoutState);
  settings.holidaysKnown = true;
  EXPECT_EQ(Codes(NotChecked(settings)), always);
  // Every part says something, and no code stands twice.
  settings.holidaysKnown = false;
  const std::vector<NotCheckedPart> parts = NotChecked(settings);
  for (const NotCheckedPart& part : parts)
    EXPECT_FALSE(part.text.empty()) << part.code;
  EXPECT_EQ(std::set<std::string>(withoutState.begin(), withoutState.end()).size(), parts.size());
}

TEST(NotChecked, InWordsTheHolidaysStandInALineOfTheirOwn) {
  CheckSettings settings;
  const std::string others =
      "Nicht geprüft: genommene Pausen (nur die abgezogenen), Arbeit außerhalb von HORALIS "
      "(Zweitjob, anderes Passwort), Ausnahmen nach §§ 7, 10-14.";
  NotCheckedWords words = NotCheckedText(NotChecked(settings));
  EXPECT_EQ(words.holidays,
            "Nicht geprüft: Feiertage (kein Bundesland: bundesland= in horalis.cfg).");
  EXPECT_EQ(words.others, others);
  settings.holidaysKnown = true;
  words = NotCheckedText(NotChecked(settings));
  EXPECT_EQ(words.holidays, "");
  EXPECT_EQ(words.others, others);
}

}  // namespace
}  // namespace horalis
