// The working-time account as `horalis status` reads it: built as the account screen and
// the export build it (the parameter history, the bookings, the settings, every stored day
// under the parameters of its day), but strictly read-only: a directory without a history
// yet is read as if it began today, and no file is begun.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/account_hours.h"
#include "common/calendar_date.h"
#include "core/parameter_record.h"

namespace horalis {

struct StatusAccount {
  // The balance at the end of `before`; nothing for an account without a first day yet.
  std::optional<AccountHours> balance;
  // The account's lines and month files that did not read, for standard error.
  std::vector<std::string> notRead;
};

// Nothing when the directory holds none of the account's files. A file that cannot be
// read is an IoError.
std::optional<StatusAccount> ReadStatusAccount(const ParameterRecord& parameters,
                                               const CalendarDate& today,
                                               const CalendarDate& before);

}  // namespace horalis
