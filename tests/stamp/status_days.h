// The data directories the status tests read: today is Tuesday 5 January 2027, 10:30; each
// case writes its files into the current directory.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/calendar_date.h"
#include "stamp/stamp_command.h"

namespace horalis::testing {

inline constexpr CalendarDate kStatusToday{2027, 1, 5};
inline constexpr int kStatusNow = 10 * 60 + 30;

struct StatusCase {
  const char* what;
  std::function<void()> files;
  StampRequest request;  // status; --tag, --status as the case needs
  std::string paragraph;
  // The JSON's members on one line: "format": 1, "date": ... (as Squeezed gives them).
  std::string json;
};

const std::vector<StatusCase>& StatusCases();

// The request's status run at kStatusToday, kStatusNow; no password, no terminal.
StampResult RunStatus(const StampRequest& request);

// A JSON object of one member a line as one line: {"format": 1, "date": ...}.
std::string Squeezed(const std::string& json);

}  // namespace horalis::testing
