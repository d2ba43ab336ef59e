// What the year page says of today: the balance up to yesterday and how far it lies from
// the limits of the flextime; and, when the main mask shows today with an arrival time (or
// one stamped with `horalis kommt` and still open), the hours worked so far and when the
// target, an evened-out account and the upper limit are reached.
#pragma once

#include <string>
#include <vector>

#include "account_screen/account_view.h"
#include "platform/platform.h"

namespace horalis {

// The phrases, each a whole ("Soll erreicht um 16:12"), in the order they are read.
std::vector<std::string> TodayPhrases(const AccountView& view, const TimeOfDay& now);

// The phrases set into rows of `width` cells, three blanks between two phrases of a row;
// a phrase is never split.
std::vector<std::string> FlowIntoRows(const std::vector<std::string>& phrases, std::size_t width);

}  // namespace horalis
