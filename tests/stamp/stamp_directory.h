// A fresh data directory as a first start leaves it (horalis.par with the default password,
// horalis1.dat), and kommt and geht run in it with a clock and a terminal the test sets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/calendar_date.h"
#include "core/parameter_record.h"
#include "stamp/stamp_command.h"
#include "support/temporary_directory.h"

namespace horalis::testing {

// Tuesday, 5 January 2027, 18:00.
inline const CalendarDate kStampToday{2027, 1, 5};
inline constexpr int kStampNow = 18 * 60;

class StampDirectory {
 public:
  explicit StampDirectory(const ParameterRecord& parameters = DefaultParameters());

  // The clock and the terminal of the next commands. Without a terminal, confirm and
  // askTime give nothing; with one, they give the answers set here and note the questions.
  CalendarDate today = kStampToday;
  int now = kStampNow;
  std::optional<std::string> password;  // the default password unless set
  bool cancelPassword = false;          // the entry cancelled
  bool terminal = false;
  bool confirmAnswer = false;
  std::optional<std::string> timeAnswer;
  std::vector<std::string> questions;

  StampResult Arrive(std::optional<std::string> time = std::nullopt,
                     std::optional<CalendarDate> day = std::nullopt);
  StampResult Leave(std::optional<std::string> time = std::nullopt,
                    std::optional<CalendarDate> day = std::nullopt);
  StampResult Run(const StampRequest& request);

  // The bytes of every file in the directory, by name: what a refused command must leave.
  std::vector<std::pair<std::string, std::string>> Files() const;
  const std::filesystem::path& Path() const { return directory_.Path(); }

 private:
  TemporaryDirectory directory_;
};

}  // namespace horalis::testing
