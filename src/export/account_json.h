// The working-time account as the key "account" of the export's JSON: the balance before
// and after the period, its months (with the working days without a stored day), for a
// month each of its days, its bookings as the account applied them, the vacation of its
// year, and what the account could not read. Numbers as the rest of the JSON writes
// them: hours with three places, vacation days with one.
#pragma once

#include <string>

#include "export/export_account.h"

namespace horalis {

// The member `  "account": {...}`, indented as a key of the export's object, without a
// line end after it.
std::string AccountJson(const ExportAccount& account);

}  // namespace horalis
