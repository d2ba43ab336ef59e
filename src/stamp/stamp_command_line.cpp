/*
 * Turns the arguments of the three stamping commands into a StampCommandLine. StampCommandIndex
 * finds the command word, ParseStampCommandLine stores it and passes the remaining arguments to
 * ReadArguments, whose handlers write straight into the request. The command has to be in the
 * request before ReadArguments runs, because the checks there depend on it. An error comes back as
 * a sentence, to which the usage of the command is added.
 */
#include "stamp/stamp_command_line.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "common/calendar_date.h"
#include "common/clock_time.h"
#include "common/command_line_parser.h"
#include "core/day_status.h"

namespace horalis {
namespace {

// A day as the screens write it (06.03.1995) or in ISO (1995-03-06).
std::optional<CalendarDate> DayNamed(const std::string& text) {
  // The German form is tried first; a text that fits neither form gives nothing, which the --tag
  // handler turns into its error.
  if (std::optional<CalendarDate> day = ParseGermanDate(text)) return day;
  return ParseIsoDate(text);
}

// "HH:MM", or "H:MM" as a time is often written; nothing for any other text.
std::optional<std::string> ClockTimeNamed(const std::string& text) {
  // Only four characters with the colon in second place get the zero: "7:05" becomes "07:05",
  // while "7:5" goes to ClockMinute unchanged.
  const std::string time = text.size() == 4 && text[1] == ':' ? "0" + text : text;
  // The minute is only tested here and the text is kept, since TimeOfRequest runs ClockMinute on
  // it again.
  if (!ClockMinute(time)) return std::nullopt;
  return time;
}

// A status code as the mask takes it: a small letter is its capital.
std::string StatusCode(std::string text) {
  // The lambda takes an unsigned char because toupper is undefined for negative values, which a
  // byte of a UTF-8 umlaut is where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string CommandName(StampCommand command) {
  switch (command) {
    case StampCommand::kArrive:
      return "kommt";
    case StampCommand::kLeave:
      return "geht";
    case StampCommand::kStatus:
      return "status";
  }
  // Reached only by a value outside the three enumerators; each of them returns in the switch.
  return {};
}

// "--json gehört nur zu horalis status."
std::string OnlyWith(const std::string& option, const std::string& commands) {
  return option + " gehört nur zu horalis " + commands + ".";
}

// Reads the options and the time into `line`; nothing when all were right, otherwise the
// sentence for the first that was not.
std::optional<std::string> ReadArguments(const std::vector<std::string>& arguments,
                                         StampCommandLine& line) {
  StampRequest& request = line.request;
  const bool stamps = request.command != StampCommand::kStatus;
  const bool leaves = request.command == StampCommand::kLeave;
  CommandLineParser parser;
  parser.Flag({"--help", "-h"}, line.help);
  parser.Flag({"--ersetzen"}, request.replace).Flag({"--json"}, request.json);
  parser.Value(DirectoryOption(line.directory));
  parser.Value({.name = "--tag",
                .missing = "der Tag, etwa 03.01.2027",
                .take = [&request](const std::string& text) -> std::optional<std::string> {
                  // Like the other handlers, this one answers nothing for a good value and the
                  // error sentence for a bad one.
                  request.day = DayNamed(text);
                  if (request.day) return std::nullopt;
                  return "Unbekannter Tag \"" + text +
                         "\"; möglich sind TT.MM.JJJJ und JJJJ-MM-TT.";
                },
                .emptyIsMissing = true,
                .onlyOnce = true});
  parser.Value({.name = "--status",
                .missing = "der Status, 0 bis 9 oder A bis K",
                .take = [&request](const std::string& text) -> std::optional<std::string> {
                  // The request keeps the capital, so "b" is stored as "B", while the error quotes
                  // the text as it was typed.
                  const std::string code = StatusCode(text);
                  if (FindDayStatus(code) == nullptr) {
                    return "Unbekannter Status \"" + text + "\"; möglich sind 0 bis 9 und A bis K.";
                  }
                  request.status = code;
                  return std::nullopt;
                },
                .emptyIsMissing = true,
                .onlyOnce = true});
  // emptyIsMissing is not set here, unlike for --tag: RemarkLineOf makes a blank line of an empty
  // remark, so geht can clear the first remark line of a saved day with it.
  parser.Value({.name = "--bemerkung",
                .missing = "der Text",
                .take = [&request](const std::string& text) -> std::optional<std::string> {
                  request.remark = text;
                  return std::nullopt;
                },
                .onlyOnce = true});
  parser.Value({.name = "--passwort-datei",
                .missing = "die Datei",
                .take = [&line](const std::string& path) -> std::optional<std::string> {
                  line.passwordFile = path;
                  return std::nullopt;
                },
                .emptyIsMissing = true,
                .onlyOnce = true});
  parser.PlainArguments([&](const std::string& text) -> std::optional<std::string> {
    if (!stamps) return "horalis status nimmt keine Uhrzeit, auch nicht \"" + text + "\".";
    // request.time is filled only by a valid time, so with "08:00 09:00" the second one is refused
    // here instead of replacing the first.
    if (request.time) return "Nur eine Uhrzeit ist möglich, nicht auch \"" + text + "\".";
    request.time = ClockTimeNamed(text);
    if (!request.time) return "Unbekannte Uhrzeit \"" + text + "\"; möglich ist HH:MM.";
    return std::nullopt;
  });
  // The checks below look at the finished request, so they hold wherever an option stood; an error
  // from the parser is reported before them.
  if (std::optional<std::string> wrong = parser.Parse(arguments)) return wrong;
  if (request.json && request.command != StampCommand::kStatus) return OnlyWith("--json", "status");
  // StampArrival reads none of these three fields, so kommt refuses the options rather than
  // dropping them. StampStatus does read request.status, but a status command with --status is
  // refused here.
  if (!leaves && request.replace) return OnlyWith("--ersetzen", "geht");
  if (!leaves && request.status) return OnlyWith("--status", "geht");
  if (!leaves && request.remark) return OnlyWith("--bemerkung", "geht");
  return std::nullopt;
}

}  // namespace

// The match is exact, capitals included: "Kommt" names no command.
std::optional<StampCommand> StampCommandNamed(const std::string& argument) {
  if (argument == "kommt") return StampCommand::kArrive;
  if (argument == "geht") return StampCommand::kLeave;
  if (argument == "status") return StampCommand::kStatus;
  return std::nullopt;
}

std::optional<std::size_t> StampCommandIndex(const std::vector<std::string>& arguments) {
  std::size_t index = 0;
  // Steps over leading pairs of -C and directory: for "-C a -C b geht" the index goes 0, 2, 4. The
  // word after -C is never taken as the command, so "-C status" ends at index 2, past the end, and
  // gives nothing.
  while (index + 1 < arguments.size() && arguments[index] == "-C")
    index += 2;
  if (index < arguments.size() && StampCommandNamed(arguments[index])) return index;
  return std::nullopt;
}

StampCommandLine ParseStampCommandLine(const std::vector<std::string>& arguments) {
  StampCommandLine line;
  const std::optional<std::size_t> index = StampCommandIndex(arguments);
  // No usage is added to this message, because StampUsage needs a command to show.
  if (!index) {
    line.wrong = "Es fehlt der Befehl kommt, geht oder status.";
    return line;
  }
  const auto commandAt = arguments.begin() + static_cast<std::ptrdiff_t>(*index);
  // Both dereferences hold because StampCommandIndex returns only an index whose argument names a
  // command.
  const StampCommand command = *StampCommandNamed(*commandAt);
  line.request.command = command;
  // The options before the command (-C) and after it, in their order.
  std::vector<std::string> options(arguments.begin(), commandAt);
  // Only the command word drops out: "-C dir geht --tag x" becomes "-C dir --tag x". With the
  // command in last place the range is empty.
  options.insert(options.end(), commandAt + 1, arguments.end());
  if (std::optional<std::string> wrong = ReadArguments(options, line))
    line.wrong = *wrong + " " + StampUsage(command);
  return line;
}

std::string StampUsage(StampCommand command) {
  std::string start = "Aufruf: horalis [-C VERZEICHNIS] " + CommandName(command);
  const std::string common = " [--tag TAG] [--passwort-datei DATEI]";
  switch (command) {
    case StampCommand::kArrive:
      return start + " [HH:MM]" + common;
    case StampCommand::kLeave:
      return start + " [HH:MM]" + common + " [--status X] [--bemerkung TEXT] [--ersetzen]";
    case StampCommand::kStatus:
      return start + common + " [--json]";
  }
  return start;
}

}  // namespace horalis
