// What the working-time check cannot look at: the parts of the law the stored days do not
// show, and the public holidays where no state is set. The check page, its printout and the
// export say them under the findings, from this one list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account/check_settings.h"

namespace horalis {

struct NotCheckedPart {
  std::string_view code;  // for a script: "feiertage", "pausen", "andere-arbeit", "ausnahmen"
  std::string_view text;  // UTF-8, a short German phrase that follows "Nicht geprüft: "
};

inline constexpr std::string_view kHolidaysNotCheckedCode = "feiertage";

// The public holidays first where no state is set, then what the records never show.
std::vector<NotCheckedPart> NotChecked(const CheckSettings& settings);

// NotChecked's parts in words, UTF-8: the holidays in a line of their own (empty where they
// are not among them) and every other part in one sentence.
struct NotCheckedWords {
  std::string holidays;
  std::string others;
};
NotCheckedWords NotCheckedText(const std::vector<NotCheckedPart>& parts);

}  // namespace horalis
