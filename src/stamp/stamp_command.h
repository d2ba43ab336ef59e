// Stamping the day from the shell: `horalis kommt`, `horalis geht` and `horalis status`,
// on the same files, rules and lock as the main mask, so that a stamped day and a typed day
// are the same bytes. What the command needs of the outside (today, now, the password, a
// question on the terminal) comes in as values and functions, so that it runs in-process in
// the tests as on the terminal.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/calendar_date.h"

namespace horalis {

// The exit codes, documented in horalis(1). A file error is an IoError, as elsewhere.
inline constexpr int kStampDone = 0;
inline constexpr int kStampRefused = 1;  // a wrong password, or a rule refused the stamp
inline constexpr int kStampUsage = 2;

enum class StampCommand { kArrive, kLeave, kStatus };  // kommt, geht, status

struct StampRequest {
  StampCommand command = StampCommand::kStatus;
  std::optional<std::string> time;    // HH:MM given after kommt or geht; nothing: now
  std::optional<CalendarDate> day;    // --tag: a day other than today
  std::optional<std::string> status;  // --status X; nothing: 0, 7 on Saturday, 9 on Sunday
  std::optional<std::string> remark;  // --bemerkung TEXT: the first remark line (UTF-8)
  bool replace = false;               // --ersetzen: a stored day's leave without asking
  bool json = false;                  // status --json
};

struct StampEnvironment {
  CalendarDate today;
  int now = 0;  // minutes after midnight
  // The password, typed or read from --passwort-datei; nothing when the entry was cancelled.
  // Asked only when the command needs it.
  std::function<std::optional<std::string>()> password;
  // A J/N question on the terminal: true for J; nothing without a terminal to ask on.
  std::function<std::optional<bool>(const std::string& question)> confirm;
  // A time asked for on the terminal (HH:MM as typed); nothing without a terminal or when
  // the answer was cancelled.
  std::function<std::optional<std::string>(const std::string& prompt)> askTime;
};

struct StampResult {
  int exitCode = kStampDone;
  std::string output;    // for standard output (UTF-8)
  std::string messages;  // for standard error (UTF-8), each line ending in "\n"
};

// Runs the command in the current directory, under the directory's lock while it writes.
StampResult RunStamp(const StampRequest& request, const StampEnvironment& environment);

// The commands themselves, each in a file of its own.
StampResult StampArrival(const StampRequest& request, const StampEnvironment& environment);
StampResult StampLeave(const StampRequest& request, const StampEnvironment& environment);
StampResult StampStatus(const StampRequest& request, const StampEnvironment& environment);

}  // namespace horalis
