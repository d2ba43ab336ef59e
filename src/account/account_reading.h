// The account of the current directory read as it stands, by a reader that writes nothing
// (the export, `horalis status`, the benchmark): a history not there yet is the one the
// parameter screen would begin, with the parameters in force, and is not written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/account.h"
#include "account/account_calendar.h"
#include "account/holidays.h"
#include "account/settings_file.h"
#include "account/text_file.h"
#include "common/calendar_date.h"
#include "core/parameter_record.h"

namespace horalis {

// Whether the current directory holds horalis.hst, horalis.kto or horalis.cfg; a name
// that cannot be looked at is an IoError, never taken for a file not there.
bool HasAccountFiles();

struct AccountReading {
  Account account;
  std::vector<DamagedLine> historyDamaged;
  std::vector<DamagedLine> bookingsDamaged;
  VacationLapse lapse;                         // with its problem, if it did not read
  std::vector<KeyedProblem> calendarProblems;  // arbeitstage, konto_beginn, ...
};

// `settings` are those of horalis.cfg as the reader took them, `region` the holidays' (the
// file's, or the export's --state). A file that cannot be read is an IoError.
AccountReading ReadAccountAsItStands(const ParameterRecord& inForce, const SettingsFile& settings,
                                     const std::optional<HolidayRegion>& region,
                                     const CalendarDate& today);

}  // namespace horalis
