// The working-time account of an exported period, read from the files of the data
// directory as the account keeps them: the parameter history, the stored days under the
// parameters of their own day, the bookings and the settings. Nothing is written; a
// directory without any of the account's files has no account to export, so that its
// export stays as it was before the account.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/account.h"
#include "account/account_hours.h"
#include "account/account_reading.h"
#include "account/check_limits.h"
#include "account/settings_file.h"
#include "account/working_time_check.h"
#include "common/calendar_date.h"
#include "core/parameter_record.h"
#include "export/export_check.h"
#include "export/export_period.h"

namespace horalis {

// A line of horalis.kto or horalis.cfg, or an entry of horalis.hst, that the account did
// not read, or a setting whose value did not read.
struct AccountLineNotRead {
  std::string file;  // "horalis.kto"
  int line = 0;      // from 1; for horalis.hst the entry's number
  std::string said;  // for standard error: "horalis.kto Zeile 7 nicht lesbar, nicht gezählt"
};

// A day of a month as the account counts it. Of a day under another password only that it
// counts nothing: neither its status nor its times.
struct ExportAccountDay {
  CalendarDate date;
  std::string status;    // the stored status code; empty for none, or another password's day
  std::string holiday;   // the public holiday's name (UTF-8), empty for none
  bool missing = false;  // a working day without a stored day: its target owed
  bool counted = false;  // a missing day, or a stored day the account takes by today
  AccountHours worked{};
  AccountHours target{};
  AccountHours overtime{};
  std::optional<AccountHours> balance;  // at the day's end; nothing for a day after today
};

struct ExportAccount {
  AccountPeriod period;
  // A month: each of its days, from the 1st; a year: none (its months say enough).
  std::vector<ExportAccountDay> days;
  AccountVacation vacation;  // of the period's year
  // The history's, then the bookings', then the settings' lines, each file in line order.
  std::vector<AccountLineNotRead> damaged;
  // Month files of any year that are there but cannot be read: left out of the account.
  std::vector<std::string> unreadableMonths;
  // The check against the working-time law over the period, of the days the account reads.
  std::vector<Finding> findings;
  // What the check could not look at: the holidays where no state is set, and what the
  // records never show.
  std::vector<NotCheckedPart> notChecked;
};

// The line of a setting whose value did not read, and the default used instead:
// "horalis.cfg Zeile 2 nicht lesbar, es gilt bundesland=".
AccountLineNotRead SettingNotRead(const KeyedProblem& problem);

// The account of the period, `parameters` being the ones in force (those of horalis.par),
// `today` the day the vacation's lapse and the check are judged against, `settings` those
// of horalis.cfg and `check` what they say of the holidays and the check; nothing when the
// directory holds none of the account's files. A file that cannot be read is an IoError.
std::optional<ExportAccount> CollectAccount(const ExportPeriod& period,
                                            const ParameterRecord& parameters,
                                            const CalendarDate& today, const SettingsFile& settings,
                                            const CheckChoice& check);

}  // namespace horalis
