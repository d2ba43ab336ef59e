/*
 * Builds the German phrases about the flextime balance and the running day, then packs them into
 * rows. TodayPhrases starts from the balance at the end of yesterday; only when TodayArrival finds
 * an arrival does it add the hours worked and the leave times. FlowIntoRows works on the finished
 * phrases and knows nothing of their content.
 */
#include "account_screen/today_lines.h"

#include <cmath>

#include "account/stamp_file.h"
#include "account/today_target.h"
#include "common/clock_time.h"
#include "common/cp437.h"
#include "common/numbers.h"

namespace horalis {
namespace {

bool MaskShowsToday(const MaskEntry& typed, const CalendarDate& today) {
  return typed.Day() == today.day && typed.Month() == today.month &&
         ParseInteger(typed.yearText) == today.year;
}

// The arrival the day's phrases count from when the mask shows today: the KOMMTZEIT typed,
// or else the arrival stamped with `horalis kommt` and still open.
std::optional<std::string> TodayArrival(const AccountView& view) {
  if (!MaskShowsToday(view.typed, view.today)) return std::nullopt;
  // A typed arrival counts only if ClockMinute can read it, which is why TodayPhrases may
  // dereference ClockMinute of the result.
  if (ClockMinute(view.typed.arrival)) return view.typed.arrival;
  if (const std::optional<int> open = OpenArrivalMinuteOn(view.today)) return ClockText(*open);
  return std::nullopt;
}

std::string Figure(AccountHours hours) {
  return FormatFixed(hours.Hours(), 1, kAccountHourDecimals);
}

std::string Clock(const std::optional<int>& minute) {
  return minute ? ClockText(*minute) : std::string("--:--");
}

// "bis +40.000: 43.200", or "über +40.000: 3.500" once the balance lies beyond it.
std::string LimitDistance(AccountHours balance, AccountHours limit, bool upper) {
  const std::string name = (upper ? "+" : "-") + Figure(limit);
  // The minus limit is held as a positive amount, so it is added: balance -5 and limit 20 leave 15
  // hours down to -20. A negative room means the limit is passed.
  const AccountHours room = upper ? limit - balance : balance + limit;
  if (room < AccountHours{})
    return std::string(upper ? "über "_cp : "unter ") + name + ": " + Figure(-room);
  return "bis " + name + ": " + Figure(room);
}

}  // namespace

std::vector<std::string> TodayPhrases(const AccountView& view, const TimeOfDay& now) {
  std::vector<std::string> phrases;
  const Account& account = *view.account;
  const AccountCalendar& calendar = account.Calendar();
  // Ends with yesterday, so that today's hours can be counted on top of it below.
  const AccountHours balance = account.BalanceAtEndOf(AddDays(view.today, -1));
  if (account.Begin()) {
    phrases.push_back("Saldo bis gestern " + Figure(balance));
    if (calendar.plusLimit) phrases.push_back(LimitDistance(balance, *calendar.plusLimit, true));
    if (calendar.minusLimit) phrases.push_back(LimitDistance(balance, *calendar.minusLimit, false));
  }
  const std::optional<std::string> arrival = TodayArrival(view);
  if (!arrival) return phrases;
  const std::string& status = view.typed.status;
  const ParameterRecord& parameters = view.program.settings.parameterRecord;
  const int minute = now.hours * 60 + now.minutes;
  if (const std::optional<double> worked = WorkedSoFar(*arrival, status, parameters, minute);
      worked && *ClockMinute(*arrival) < minute) {
    // Rounded to whole minutes before the split, so 7.999 hours become 480 minutes and read 8:00,
    // never 7:60.
    const long minutes = std::lround(*worked * 60);
    phrases.push_back("Bisher " + FormatInteger(minutes / 60) + ":" +
                      TwoDigits(static_cast<int>(minutes % 60)));
  }
  // The last argument is the surplus wanted beyond the day's target, in hours; 0 asks for the
  // target itself. Without a result Clock shows "--:--".
  phrases.push_back("Soll erreicht um " + Clock(EarliestLeave(*arrival, status, parameters, 0)));
  // A debt too small to show in the figures is not worth a phrase. A balance of -1.5 asks for a
  // surplus of 1.5 hours.
  if (balance < AccountHours{} && !balance.ShowsAsZero()) {
    phrases.push_back("Konto ausgeglichen um " +
                      Clock(EarliestLeave(*arrival, status, parameters, -balance.Hours())));
  }
  if (calendar.plusLimit && balance < *calendar.plusLimit) {
    // Only when it can be reached today: a limit far off says nothing of this day.
    const double needed = (*calendar.plusLimit - balance).Hours();
    if (const std::optional<int> leave = EarliestLeave(*arrival, status, parameters, needed))
      phrases.push_back("Obergrenze erreicht um " + ClockText(*leave));
  }
  return phrases;
}

std::vector<std::string> FlowIntoRows(const std::vector<std::string>& phrases, std::size_t width) {
  constexpr std::string_view kGap = "   ";
  std::vector<std::string> rows;
  for (const std::string& phrase : phrases) {
    // The gap counts towards the width: phrases of 8 and 9 characters need 20. A phrase wider than
    // the row still gets one of its own, uncut.
    if (!rows.empty() && rows.back().size() + kGap.size() + phrase.size() <= width) {
      rows.back() += std::string(kGap) + phrase;
    } else {
      rows.push_back(phrase);
    }
  }
  return rows;
}

}  // namespace horalis
