#include "export/ics_format.h"

#include "common/cp437.h"
#include "core/day_status.h"

namespace horalis {
namespace {

std::string LegendOf(char code) {
  return Cp437ToUtf8(FindDayStatus(std::string_view(&code, 1))->legend);
}

// The remark lines that hold text, one a line.
std::string Remarks(const ExportDay& day) {
  std::string text;
  for (const std::string& remark : day.remarks) {
    if (remark.empty()) continue;
    text += (text.empty() ? "" : "\n") + remark;
  }
  return text;
}

void AppendEvent(std::string& out, const ExportDay& day, Absence absence, const CalendarDate& date,
                 const std::string& stamp) {
  const std::string summary = AbsenceSummary(absence);
  out += IcsLine("BEGIN:VEVENT");
  out += IcsLine("UID:" + IcsDate(date) + "@horalis");
  out += IcsLine("DTSTAMP:" + stamp);
  out += IcsLine("DTSTART;VALUE=DATE:" + IcsDate(date));
  out += IcsLine("DTEND;VALUE=DATE:" + IcsDate(AddDays(date, 1)));
  out += IcsLine("SUMMARY:" + IcsText(summary));
  if (const std::string remarks = Remarks(day); !remarks.empty()) {
    out += IcsLine("DESCRIPTION:" + IcsText(remarks));
  }
  // Vacation and half days share their category, so a calendar can show them alike.
  out += IcsLine("CATEGORIES:" + IcsText(absence == Absence::kHalfVacation
                                             ? AbsenceSummary(Absence::kVacation)
                                             : summary));
  // A whole day away is busy time for whoever plans a meeting; of a half day nobody
  // knows which half, so it blocks nothing.
  out += IcsLine(absence == Absence::kHalfVacation ? "TRANSP:TRANSPARENT" : "TRANSP:OPAQUE");
  // Whoever the calendar is shared with sees the time taken, not that it was sickness.
  if (absence == Absence::kSick) out += IcsLine("CLASS:PRIVATE");
  out += IcsLine("END:VEVENT");
}

}  // namespace

std::optional<Absence> AbsenceOfStatus(std::string_view status) {
  const DayStatus* const entry = FindDayStatus(status);
  if (entry == nullptr) return std::nullopt;
  if (entry->vacationDays == 1) return Absence::kVacation;
  if (entry->vacationDays == 0.5) return Absence::kHalfVacation;
  if (entry->sick) return Absence::kSick;
  if (entry->code == 'B') return Absence::kHoliday;
  return std::nullopt;
}

std::string AbsenceSummary(Absence absence) {
  switch (absence) {
    case Absence::kVacation:
      return LegendOf('1');
    case Absence::kHalfVacation:
      return LegendOf('1') + " (halber Tag)";
    case Absence::kSick:
      return LegendOf('3');
    case Absence::kHoliday:
      return LegendOf('B');
  }
  return {};
}

std::string FormatIcs(const ExportData& data, const UtcTime& stamp) {
  std::string out = IcsLine("BEGIN:VCALENDAR");
  out += IcsLine("VERSION:2.0");
  out += IcsLine("PRODID:-//HORALIS//horalis-export//DE");
  out += IcsLine("CALSCALE:GREGORIAN");
  out += IcsLine("X-WR-CALNAME:" + IcsText("HORALIS " + data.period));
  // A day away in a slot beyond its month's end has no date to be an event on: the file
  // names it among the calendar's own properties, which calendar programs leave alone.
  for (const ImpossibleDay& day : data.impossibleDays) {
    if (day.row.foreignPassword) continue;
    const std::optional<Absence> absence = AbsenceOfStatus(day.row.status);
    if (!absence) continue;
    out +=
        IcsLine("X-HORALIS-DAY-WITHOUT-DATE:" + IcsText(ImpossibleDayName(day.monthFile, day.day) +
                                                        ": " + AbsenceSummary(*absence)));
  }
  const std::string stampText = IcsUtcTime(stamp);
  for (const ExportDay& day : data.days) {
    if (day.foreignPassword) continue;
    const std::optional<Absence> absence = AbsenceOfStatus(day.status);
    const std::optional<CalendarDate> date = ParseGermanDate(day.date);
    if (!absence || !date) continue;
    AppendEvent(out, day, *absence, *date, stampText);
  }
  out += IcsLine("END:VCALENDAR");
  return out;
}

}  // namespace horalis
