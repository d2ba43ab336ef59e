// The command line of horalis-export: the arguments, the password, the files of the
// current directory in; the text for standard output, the messages and the exit code out.
// Nothing is written to any file. Lines of the working-time account's files that do not
// read are named in the messages and leave the exit code as it is.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/calendar_date.h"
#include "export/ics_writer.h"

namespace horalis {

inline constexpr int kExportOk = 0;
inline constexpr int kExportFailed = 1;  // wrong password, missing file, file error
inline constexpr int kExportUsage = 2;   // wrong arguments or a bad period
// A year exported without the months whose file could not be read (named on stderr and
// in the output); the output holds every other month.
inline constexpr int kExportIncomplete = 3;

struct ExportRun {
  int exitCode = kExportOk;
  std::string output;    // for standard output; empty unless the export succeeded (in
                         // full, or without the months it names)
  std::string messages;  // for standard error
};

// Asks for the password once the parameters are read: the entry, or nothing when the
// user cancelled or no input came.
using PasswordAsker = std::function<std::optional<std::string>()>;

// The arguments without the program name; `today` is the date the working-time account
// judges the lapse of carried-over vacation against; `now` the moment of the export in UTC,
// which an iCalendar file names as the time its events were written (without it, the
// beginning of `today`).
ExportRun RunExport(const std::vector<std::string>& arguments, const PasswordAsker& askPassword,
                    const CalendarDate& today, const std::optional<UtcTime>& now = std::nullopt);

}  // namespace horalis
