/*
 * Builds the JSON text of one day's facts from finished pieces. Each value is complete JSON,
 * whether a quoted string, a number, a truth value or null, before Member sets its key in front,
 * and a last loop joins the members with commas. Member neither quotes nor escapes, so a text has
 * to go through String first.
 */
#include "stamp/status_json.h"

#include <cstdio>

#include "common/clock_time.h"
#include "common/cp437.h"
#include "common/numbers.h"

namespace horalis {
namespace {

// A JSON string with its quotes, of a text in code page 437.
std::string String(std::string_view cp437) {
  std::string json = "\"";
  // The loop sees UTF-8 bytes. Those of a character beyond ASCII are 0x80 or more and negative
  // where char is signed, so without the cast below they would be escaped as control characters.
  for (const char c : Cp437ToUtf8(cp437)) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

std::string Time(const std::optional<int>& minute) {
  return minute ? String(ClockText(*minute)) : "null";
}

std::string Hours(const std::optional<double>& hours) {
  return hours ? FormatFixed(*hours, 0, kAccountHourDecimals) : "null";
}

std::string_view StateName(StatusDayState state) {
  switch (state) {
    case StatusDayState::kNone:
      return "none";
    case StatusDayState::kOpen:
      return "open";
    case StatusDayState::kSaved:
      return "saved";
    case StatusDayState::kForeign:
      return "foreignPassword";
    case StatusDayState::kUnreadable:
      return "unreadable";
  }
  return "none";
}

std::string Member(std::string_view key, const std::string& value) {
  return "  \"" + std::string(key) + "\": " + value;
}

}  // namespace

// The status is a plain string and cannot say that it is unknown, so the day's state decides
// whether it becomes null. The times and hours become null through their own empty optionals.
std::string StatusJson(const StatusFacts& facts) {
  // Of a day under another password nothing is shown, not even its status.
  const bool shown =
      facts.state != StatusDayState::kForeign && facts.state != StatusDayState::kUnreadable;
  const std::string openArrival =
      facts.openArrival ? "{\"date\": " + String(IsoText(facts.openArrival->day)) +
                              ", \"time\": " + String(ClockText(facts.openArrival->minute)) + "}"
                        : "null";
  const std::optional<double> balance =
      facts.balance ? std::optional<double>(facts.balance->Hours()) : std::nullopt;
  const std::string members[] = {
      Member("format", FormatInteger(kStatusJsonFormat)),
      Member("date", String(IsoText(facts.date))),
      Member("state", String(StateName(facts.state))),
      Member("status", shown ? String(facts.status) : "null"),
      Member("arrival", Time(facts.arrival)),
      Member("leave", Time(facts.leave)),
      Member("worked", Hours(facts.worked)),
      Member("targetReachedAt", Time(facts.targetReachedAt)),
      Member("openArrival", openArrival),
      Member("account", facts.accountFiles ? "true" : "false"),
      Member("balance", Hours(balance)),
      Member("balancedAt", Time(facts.balancedAt)),
  };
  std::string json = "{\n";
  // The opening brace and its line break are two characters, so a size above 2 means that a member
  // already stands there and a comma is due.
  for (const std::string& member : members)
    json += (json.size() > 2 ? ",\n" : "") + member;
  return json + "\n}\n";
}

}  // namespace horalis
