/*
 * Runs the stamping commands on real files, with the clock, the password entry and the terminal
 * replaced by members a test sets. Arrive and Leave only fill in a request and pass it to Run,
 * which builds a new environment from the members for each command, so a change made between two
 * commands counts from the next one. Files takes the snapshots that tests compare before and after
 * a command.
 */
#include "stamp_directory.h"

#include <algorithm>
#include <filesystem>

#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "support/default_password.h"
#include "support/file_bytes.h"

namespace horalis::testing {

StampDirectory::StampDirectory(const ParameterRecord& parameters) {
  WriteParameterFile(parameters);
  WriteLastTimesFile({"07:00", "15:12"});
}

StampResult StampDirectory::Arrive(std::optional<std::string> time,
                                   std::optional<CalendarDate> day) {
  StampRequest request;
  request.command = StampCommand::kArrive;
  request.time = std::move(time);
  request.day = day;
  return Run(request);
}

StampResult StampDirectory::Leave(std::optional<std::string> time,
                                  std::optional<CalendarDate> day) {
  StampRequest request;
  request.command = StampCommand::kLeave;
  request.time = std::move(time);
  request.day = day;
  return Run(request);
}

StampResult StampDirectory::Run(const StampRequest& request) {
  StampEnvironment environment;
  environment.today = today;
  environment.now = now;
  environment.password = [this]() -> std::optional<std::string> {
    // A cancelled entry wins over a password that is set.
    if (cancelPassword) return std::nullopt;
    return password.value_or(std::string(kDefaultPassword));
  };
  environment.confirm = [this](const std::string& question) -> std::optional<bool> {
    // Returning before the push_back keeps questions to those really put to a terminal.
    if (!terminal) return std::nullopt;
    questions.push_back(question);
    return confirmAnswer;
  };
  environment.askTime = [this](const std::string& prompt) -> std::optional<std::string> {
    if (!terminal) return std::nullopt;
    questions.push_back(prompt);
    return timeAnswer;
  };
  return RunStamp(request, environment);
}

std::vector<std::pair<std::string, std::string>> StampDirectory::Files() const {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory_.Path())) {
    const std::string name = entry.path().filename().string();
    files.emplace_back(name, BytesOf(name).value_or("<no regular file>"));
  }
  // The iterator's order is unspecified; sorted, two snapshots of the same files compare equal.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace horalis::testing
