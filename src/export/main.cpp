// horalis-export: writes the stored days of a month or a year to standard output, after
// the password has been given on the terminal or on the first line of standard input.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/password_keys.h"
#include "common/terminal_password.h"
#include "export/export_command.h"

namespace {

// The date on this machine's clock, in its time zone, as the program's own clock gives it.
horalis::CalendarDate Today(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The moment of the export in UTC, for the time stamps of an iCalendar file.
horalis::UtcTime InUtc(std::time_t now) {
  std::tm utc{};
  gmtime_r(&now, &utc);
  return {{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday}, utc.tm_hour, utc.tm_min, utc.tm_sec};
}

// False when the text could not be written completely.
bool WriteAll(std::FILE* stream, const std::string& text) {
  if (text.empty()) return true;
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const horalis::PasswordAsker askPassword = []() -> std::optional<std::string> {
      if (::isatty(STDIN_FILENO) != 0) return horalis::PasswordFromTerminal(STDIN_FILENO);
      return horalis::PasswordFromStream(std::cin);
    };
    const std::time_t now = std::time(nullptr);
    const horalis::ExportRun run =
        horalis::RunExport(arguments, askPassword, Today(now), InUtc(now));
    WriteAll(stderr, run.messages);
    if (!WriteAll(stdout, run.output)) {
      std::fprintf(stderr, "horalis-export: Die Ausgabe konnte nicht geschrieben werden (%s).\n",
                   std::strerror(errno));
      return horalis::kExportFailed;
    }
    return run.exitCode;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "horalis-export: %s\n", error.what());
    return horalis::kExportFailed;
  }
}
