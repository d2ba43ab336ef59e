// The prompts with which every report starts: a month (03.1995) or a year (1995), proposed
// from the date the main mask shows as today and read back from the screen as typed,
// unchecked. Each returns the period, or nothing when the user left it with Esc.
#pragma once

#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "reports/report_context.h"
#include "screen/screen_state.h"

namespace horalis {

// The month: name, month and year.
std::optional<ReportPeriod> AskMonth(ScreenState& state, const CalendarDate& today);

// The year (name and month stay empty).
std::optional<ReportPeriod> AskYear(ScreenState& state, const CalendarDate& today);

// For a month report on the screen, after AskMonth: true when the month's file can be
// read; otherwise it says for three seconds that the file is missing or unreadable. The
// cursor is hidden afterwards.
bool MonthFileReadable(ScreenState& state, std::string_view periodName);

}  // namespace horalis
