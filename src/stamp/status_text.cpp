/*
 * Composes the status line from up to three sentences: the day, the account's balance, and an
 * arrival left open on another day. DayPart and AccountPart collect phrases that Joined strings
 * together with commas, and StatusParagraph adds the head and the full stops. AccountPart reads
 * the balance unchecked, so it may be called only when there is one.
 */
#include "stamp/status_text.h"

#include <cmath>
#include <vector>

#include "common/clock_time.h"
#include "common/numbers.h"

namespace horalis {
namespace {

// Hours as the account's today line shows them: "3:30".
std::string HoursAndMinutes(double hours) {
  // Rounding to whole minutes comes before the split, so 3.999 hours give 240 minutes and "4:00",
  // never "3:60".
  const long minutes = std::lround(hours * 60);
  // The sign is written apart because the division would lose it below one hour: -0.5 hours are
  // -30 minutes, shown as "-0:30" and not "0:30".
  const long sign = minutes < 0 ? -1 : 1;
  return std::string(minutes < 0 ? "-" : "") + FormatInteger(sign * minutes / 60) + ":" +
         TwoDigits(static_cast<int>(sign * minutes % 60));
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts)
    joined += (joined.empty() ? "" : ", ") + part;
  return joined;
}

// What the day itself says, without the head and the full stop.
std::string DayPart(const StatusFacts& facts) {
  std::vector<std::string> parts;
  // The first three states return at once, since neither phrases nor a target time follow them; an
  // open or a stored day goes on to the target below.
  switch (facts.state) {
    case StatusDayState::kNone:
      return "noch nicht gekommen";
    case StatusDayState::kForeign:
      return "unter einem anderen Passwort gespeichert";
    case StatusDayState::kUnreadable:
      return "die Monatsdatei " + facts.monthFile + " ist nicht lesbar";
    case StatusDayState::kOpen:
      // An open day must carry its arrival, which is read here without a check.
      parts.push_back("gekommen um " + ClockText(*facts.arrival));
      if (!facts.isToday) {
        parts.push_back("nicht gegangen (horalis geht --tag " + GermanText(facts.date) + " HH:MM)");
      } else if (facts.worked) {
        parts.push_back("bisher " + HoursAndMinutes(*facts.worked));
      }
      break;
    case StatusDayState::kSaved: {
      std::string saved = "gespeichert";
      // The span needs both ends; with one missing the day is just "gespeichert".
      if (facts.arrival && facts.leave)
        saved += " von " + ClockText(*facts.arrival) + " bis " + ClockText(*facts.leave);
      parts.push_back(saved);
      if (facts.worked) parts.push_back(HoursAndMinutes(*facts.worked) + " Stunden");
      break;
    }
  }
  if (facts.targetReachedAt)
    parts.push_back("Soll erreicht um " + ClockText(*facts.targetReachedAt));
  return Joined(parts);
}

std::string AccountPart(const StatusFacts& facts) {
  std::vector<std::string> parts;
  // The balance ends the day before the one shown, so "gestern" is right only when that day is
  // today; for 05.01.2027 seen later it reads 04.01.2027.
  const std::string until =
      facts.isToday ? std::string("gestern") : GermanText(AddDays(facts.date, -1));
  parts.push_back("Saldo bis " + until + " " +
                  FormatFixed(facts.balance->Hours(), 1, kAccountHourDecimals));
  if (facts.balancedAt) parts.push_back("Konto ausgeglichen um " + ClockText(*facts.balancedAt));
  return Joined(parts);
}

}  // namespace

std::string StatusParagraph(const StatusFacts& facts) {
  std::string text = (facts.isToday ? "Heute, " : std::string()) + GermanText(facts.date) + ": " +
                     DayPart(facts) + ".";
  if (facts.balance) text += " " + AccountPart(facts) + ".";
  // An arrival of another day still open: how to close it.
  if (facts.openArrival && facts.openArrival->day != facts.date) {
    const std::string day = GermanText(facts.openArrival->day);
    text += " Offen seit " + day + " " + ClockText(facts.openArrival->minute) +
            ": horalis geht --tag " + day + " HH:MM.";
  }
  return text + "\n";
}

}  // namespace horalis
