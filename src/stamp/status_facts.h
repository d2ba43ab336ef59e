// What `horalis status` knows of a day: its arrival (open in horalis.stm, or stored), the
// hours so far, when the target is reached and, with the account's files, the balance up
// to the day before and when a negative one is even again. Read from the files, nothing
// written; the paragraph and the JSON are made from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/account_hours.h"
#include "account/stamp_file.h"
#include "common/calendar_date.h"
#include "core/parameter_record.h"

namespace horalis {

enum class StatusDayState {
  kNone,        // neither an open arrival nor a stored day (a note counts no hours)
  kOpen,        // the arrival in horalis.stm, not yet closed by geht
  kSaved,       // a day stored under the current password
  kForeign,     // a day stored under another password: nothing of it is shown
  kUnreadable,  // the day's month file is there but cannot be read
};

struct StatusFacts {
  CalendarDate date;
  bool isToday = true;
  StatusDayState state = StatusDayState::kNone;
  std::string monthFile;         // the day's month file, "2027.01"
  std::string status;            // the day's status code (code page 437): stored, or the stamp's
  std::optional<int> arrival;    // minutes after midnight
  std::optional<int> leave;      // a stored day's
  std::optional<double> worked;  // hours: so far today, or the stored day's
  std::optional<int> targetReachedAt;      // "Soll erreicht um"
  std::optional<OpenArrival> openArrival;  // horalis.stm, whatever its day
  bool accountFiles = false;               // horalis.hst, horalis.kto or horalis.cfg there
  std::optional<AccountHours> balance;     // at the end of the day before; with an account
  std::optional<int> balancedAt;           // "Konto ausgeglichen um": a negative balance only
  // For standard error: the account's lines that did not read, its month files that did not.
  std::vector<std::string> notRead;
};

// The facts of `day` at `now` (minutes after midnight of `today`), under `parameters`
// (those of horalis.par, their password the one a stored day must carry to be shown);
// `status` is --status, for a day not stored yet.
StatusFacts CollectStatusFacts(const CalendarDate& day, const CalendarDate& today, int now,
                               const ParameterRecord& parameters,
                               const std::optional<std::string>& status);

}  // namespace horalis
