// The prompts with which every report starts: a month (03.1995) or a year (1995), proposed
// from today's date and read back from the screen as typed, unchecked.
#pragma once

#include "reports/report_context.h"
#include "screen/screen_state.h"

namespace horalis {

// Fills periodMonth, periodYear and periodName, or sets cancelled on Esc.
void AskMonth(ScreenState& state, ReportContext& context);

// AskMonth for a report on the screen: false when the user cancelled, or when the month
// has no file (said for three seconds). The cursor is hidden afterwards.
bool AskMonthWithFile(ScreenState& state, ReportContext& context);

// Fills periodYear (periodName and periodMonth stay empty), or sets cancelled on Esc.
void AskYear(ScreenState& state, ReportContext& context);

}  // namespace horalis
