// kommt and geht: the open arrival in horalis.stm, and the day saved as F2 saves it. The
// day is saved before the open arrival is removed, so that a kill at any moment leaves one
// of the two; an open arrival whose day is saved already is done and goes.
#include <optional>
#include <string>
#include <variant>

#include "account/stamp_file.h"
#include "common/calendar_date.h"
#include "common/clock_time.h"
#include "stamp/stamp_access.h"
#include "stamp/stamp_command.h"
#include "stamp/stamp_day_file.h"
#include "stamp/stamp_entry.h"

namespace horalis {
namespace {

// The day and the minute a command stamps, or the result that refuses them.
struct StampTime {
  CalendarDate day;
  int minute = 0;
};

std::variant<StampTime, StampResult> TimeOfRequest(const StampRequest& request,
                                                   const StampEnvironment& environment) {
  const CalendarDate day = request.day.value_or(environment.today);
  int minute = environment.now;
  if (request.time) {
    const std::optional<int> given = ClockMinute(*request.time);
    if (!given) {
      return StampResult{kStampUsage,
                         {},
                         "horalis: Die Uhrzeit \"" + *request.time +
                             "\" ist keine Uhrzeit HH:MM von 00:00 bis 23:59.\n"};
    }
    minute = *given;
  }
  if (day > environment.today) {
    return Refusal("Der " + GermanText(day) + " liegt in der Zukunft; nichts gestempelt.");
  }
  if (day == environment.today && minute > environment.now) {
    return Refusal(ClockText(minute) + " liegt in der Zukunft (jetzt ist es " +
                   ClockText(environment.now) + "); nichts gestempelt.");
  }
  return StampTime{day, minute};
}

std::variant<std::string, StampResult> StatusOfRequest(const StampRequest& request,
                                                       const CalendarDate& day) {
  if (!request.status) return DefaultStatus(day);
  if (!IsStatusCode(*request.status)) {
    return Refusal("Der Status \"" + *request.status +
                   "\" steht nicht in der Statustabelle (0-9, A-K); nichts gestempelt.");
  }
  // Direct overtime is typed into the mask's HHH:D cells, which a stamp has none of: a
  // stamped day of status 8 would count nothing.
  if (*request.status == "8") {
    return Refusal(
        "Status 8 (Überstunden direkt) nur in der Maske: er braucht die Stunden, nicht die "
        "Zeiten; nichts gestempelt.");
  }
  return *request.status;
}

std::string CloseHint(const OpenArrival& open) {
  return "horalis geht --tag " + GermanText(open.day) + " HH:MM";
}

// Whether the open arrival is done: its day is saved already (a geht that was ended
// between the save and the removal). It is removed then.
bool ClearedAsDone(const std::optional<OpenArrival>& open) {
  if (!open) return false;
  const DayOnFile stored = ReadDayOnFile(open->day);
  if (!stored.day) return false;
  RemoveOpenArrival();
  return true;
}

// The entry of a new day: the status asked for, the remark given, or a note's remark lines.
MaskEntry NewDayEntry(const StampTime& leave, int arrival, const std::string& status,
                      const StampRequest& request, const DayOnFile& stored) {
  MaskEntry entry =
      StampEntry(leave.day, arrival, leave.minute, status, request.remark.value_or(""));
  if (stored.note) {
    const MaskEntry kept = EntryOfRecord(leave.day, *stored.note);
    entry.remarks = kept.remarks;
    if (request.remark) entry.remarks[0] = RemarkLineOf(*request.remark);
  }
  return entry;
}

// The leave of a day that was saved before: a new leave time after the question.
StampResult ReplaceLeave(const StampRequest& request, const StampEnvironment& environment,
                         const StampAccess& access, const StampTime& leave,
                         const DayRecord& record) {
  MaskEntry entry = EntryOfRecord(leave.day, record);
  const std::string oldLeave = entry.leave;
  const std::string newLeave = ClockText(leave.minute);
  const std::string change = "Der " + GermanText(leave.day) + " ist gespeichert (" +
                             StoredTimes(record) + "); Gehtzeit alt " + oldLeave + ", neu " +
                             newLeave;
  if (!request.replace) {
    const std::optional<bool> answer =
        environment.confirm ? environment.confirm(change + ". Ersetzen (J/N)?") : std::nullopt;
    if (!answer) return Refusal(change + ". Nichts geändert; ersetzen mit --ersetzen.");
    if (!*answer) return Refusal(change + ". Nichts geändert.");
  }
  entry.leave = newLeave;
  if (request.status) {
    const auto status = StatusOfRequest(request, leave.day);
    if (const auto* refused = std::get_if<StampResult>(&status)) return *refused;
    entry.status = std::get<std::string>(status);
  }
  if (request.remark) entry.remarks[0] = RemarkLineOf(*request.remark);
  if (auto rejection = SaveAsF2(entry, access.password)) return Refusal(*rejection);
  return {kStampDone,
          "Gehtzeit am " + GermanText(leave.day) + " von " + oldLeave + " auf " + newLeave +
              " geändert.\n",
          {}};
}

// Saves the day of the open arrival with this leave, then removes the open arrival.
StampResult CloseOpenDay(const StampRequest& request, const StampAccess& access,
                         const OpenArrival& open, const StampTime& leave, const DayOnFile& stored) {
  const auto status = StatusOfRequest(request, leave.day);
  if (const auto* refused = std::get_if<StampResult>(&status)) return *refused;
  const auto& code = std::get<std::string>(status);
  const MaskEntry entry = NewDayEntry(leave, open.minute, code, request, stored);
  if (auto rejection = SaveAsF2(entry, access.password)) return Refusal(*rejection);
  RemoveOpenArrival();
  return {kStampDone,
          "Gegangen am " + GermanText(leave.day) + " um " + ClockText(leave.minute) +
              "; der Tag ist gespeichert (" + entry.arrival + " bis " + entry.leave + ", Status " +
              code + ").\n",
          {}};
}

// kommt while the arrival of an earlier day is open: with a terminal to ask on, that day's
// leave is asked for and saved first; without one, the refusal says how to close it.
std::optional<StampResult> CloseForgottenLeave(const StampEnvironment& environment,
                                               const StampAccess& access, const OpenArrival& open) {
  const std::string what = "Vom " + GermanText(open.day) + " ist noch das Kommen um " +
                           ClockText(open.minute) + " offen";
  const std::optional<std::string> answer =
      environment.askTime ? environment.askTime(what + ". Gehtzeit an dem Tag (HH:MM):")
                          : std::nullopt;
  if (!answer) {
    return Refusal(what + "; bitte zuerst schließen: " + CloseHint(open) + ". Nichts gestempelt.");
  }
  const std::optional<int> minute = ClockMinute(*answer);
  if (!minute) {
    return Refusal("\"" + *answer + "\" ist keine Uhrzeit HH:MM; nichts gestempelt.");
  }
  const StampResult closed =
      CloseOpenDay(StampRequest{}, access, open, {open.day, *minute}, ReadDayOnFile(open.day));
  if (closed.exitCode != kStampDone) return closed;
  return std::nullopt;
}

}  // namespace

StampResult StampArrival(const StampRequest& request, const StampEnvironment& environment) {
  auto opened = OpenForStamping(environment);
  if (auto* refused = std::get_if<StampResult>(&opened)) return *refused;
  const auto& access = std::get<StampAccess>(opened);
  const auto time = TimeOfRequest(request, environment);
  if (const auto* refused = std::get_if<StampResult>(&time)) return *refused;
  const auto arrival = std::get<StampTime>(time);

  std::string before;  // what was done first: a forgotten leave closed
  std::optional<OpenArrival> open = ReadOpenArrival();
  if (ClearedAsDone(open)) open.reset();
  if (open && open->day == arrival.day) {
    return Refusal("Am " + GermanText(open->day) + " ist das Kommen um " + ClockText(open->minute) +
                   " schon gestempelt; nichts geändert.");
  }
  const DayOnFile stored = ReadDayOnFile(arrival.day);
  if (stored.unreadable) return Refusal(*stored.unreadable + " Nichts gestempelt.");
  if (stored.day) {
    return Refusal("Der " + GermanText(arrival.day) + " ist schon gespeichert (" +
                   StoredTimes(*stored.day) + "); nichts geändert.");
  }
  if (open && open->day > arrival.day) {
    return Refusal("Vom " + GermanText(open->day) + " ist noch das Kommen um " +
                   ClockText(open->minute) + " offen; bitte zuerst schließen: " + CloseHint(*open) +
                   ". Nichts gestempelt.");
  }
  if (open) {
    if (auto refused = CloseForgottenLeave(environment, access, *open)) return *refused;
    before = "Der " + GermanText(open->day) + " ist gespeichert.\n";
  }
  WriteOpenArrival({arrival.day, arrival.minute});
  return {kStampDone,
          before + "Gekommen am " + GermanText(arrival.day) + " um " + ClockText(arrival.minute) +
              ".\n",
          {}};
}

StampResult StampLeave(const StampRequest& request, const StampEnvironment& environment) {
  auto opened = OpenForStamping(environment);
  if (auto* refused = std::get_if<StampResult>(&opened)) return *refused;
  const auto& access = std::get<StampAccess>(opened);
  const auto time = TimeOfRequest(request, environment);
  if (const auto* refused = std::get_if<StampResult>(&time)) return *refused;
  const auto leave = std::get<StampTime>(time);

  std::optional<OpenArrival> open = ReadOpenArrival();
  if (ClearedAsDone(open)) open.reset();
  const DayOnFile stored = ReadDayOnFile(leave.day);
  if (stored.unreadable) return Refusal(*stored.unreadable + " Nichts gestempelt.");
  if (stored.day) return ReplaceLeave(request, environment, access, leave, *stored.day);
  if (open && open->day == leave.day) return CloseOpenDay(request, access, *open, leave, stored);
  if (open) {
    return Refusal("Am " + GermanText(leave.day) +
                   " ist kein Kommen gestempelt; offen ist das "
                   "Kommen vom " +
                   GermanText(open->day) + " um " + ClockText(open->minute) +
                   ", zu schließen mit: " + CloseHint(*open) + ".");
  }
  return Refusal("Am " + GermanText(leave.day) +
                 " ist weder ein Kommen gestempelt noch ein Tag "
                 "gespeichert; bitte zuerst: horalis kommt HH:MM.");
}

}  // namespace horalis
