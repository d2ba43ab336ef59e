/*
 * Prints one month as a list of days followed by its totals. MonthPrintout hands PrintMonth to
 * RunPrintout, which calls it once the printer is ready. MonthReader then delivers slot after slot
 * and adds each evaluated day into context.totals, which PrintDay reads for the current day and
 * PrintFoot for the whole month. Each line goes out through PrintLine; a failed write leaves
 * PrintMonth by an exception that RunPrintout catches.
 */
#include <string>

#include "common/cp437.h"
#include "common/numbers.h"
#include "core/month_file.h"
#include "core/month_reader.h"
#include "reports/printer.h"
#include "reports/report_screen.h"
#include "reports/reports.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

const std::string kRule(78, '\xC4');

void PrintHead(ScreenState& state, const ReportContext& context) {
  PrintLine(state, "");
  PrintLine(state, std::string(25, ' ') + "STUNDENUEBERSICHT " + context.periodMonth + "." +
                       context.periodYear);
  // The rule is as wide as the heading above it: 18 characters of title and blank, 2 of month, a
  // dot and 4 of year make 25.
  PrintLine(state, std::string(25, ' ') + std::string(25, '='));
  PrintLine(state, "TAG  KOMMT  GEHT  ÜBERS.  BEMERKUNG"_cp);
  PrintLine(state, kRule);
}

// dayOvertime and dayNote belong to the slot read last, so a day must be printed before the reader
// moves on.
void PrintDay(ScreenState& state, const DayRecord& day, const Totals& totals) {
  PrintLine(state, day.Text(day_field::kDayMark) + "   " + day.Text(day_field::kArriveTime) + "  " +
                       day.Text(day_field::kLeaveTime) + " " +
                       FormatFixed(totals.dayOvertime, 5, 3) + "    " + totals.dayNote);
  const std::string blank(kRemarkLength, ' ');
  for (std::size_t line = 0; line < kRemarkLines; ++line) {
    // 26 blanks put a remark under BEMERKUNG, which starts after 26 characters of the column
    // heading.
    if (day.Remark(line) != blank) PrintLine(state, std::string(26, ' ') + day.Remark(line));
  }
}

void PrintFoot(ScreenState& state, const Totals& totals) {
  PrintLine(state, "");
  PrintLine(state, kRule);
  PrintLine(state, "");
  PrintLine(state, "        Gesamtstundenzahl : " + FormatFixed(totals.totalHours, 6, 3) + " Std.");
  PrintLine(state,
            "        Ueberstunden      : " + FormatFixed(totals.totalOvertime, 6, 3) + " Std.");
  PrintLine(state, "        Arbeitstage       : " + FormatInteger(totals.workingDays));
  PrintLine(state, "        Urlaubstage       : " + FormatFixed(totals.vacationDays, 3, 1));
  PrintLine(state, "        Krankheitstage    : " + FormatInteger(totals.sickDays));
  PrintLine(state, "        Samstage          : " + FormatInteger(totals.saturdays));
  PrintLine(state, "        Sonntage          : " + FormatInteger(totals.sundays));
  for (int line = 0; line < 5; ++line)
    PrintLine(state, "");
  PrintLine(state, "\f");
}

// Everything after the printer dialog.
void PrintMonth(Program& program, ReportContext& context) {
  ScreenState& state = program.screen;
  if (const MonthFileAccess access = ReportFileAccess(context.periodName);
      access != MonthFileAccess::kReadable) {
    // The printout is already open here, so it is ended before the message, although no line has
    // been sent.
    StopPrintout(state);
    WriteAt(state, 2, 24, std::string(19, ' '));
    if (access == MonthFileAccess::kMissing) {
      ShowMissingFile(state);
    } else {
      ShowUnreadableFile(state, context.periodName);
    }
    return;
  }
  MonthReader reader(context.periodName, program.settings.parameterRecord, Evaluation::kEveryDay);
  PrintHead(state, context);
  while (!reader.AtEnd()) {
    // Esc is looked for between two slots, so a day is printed whole or not at all. What was sent
    // before stays in the printout, which then has no totals.
    if (EscPressed(state)) {
      reader.Close();
      StopPrintout(state);
      return;
    }
    const MonthSlot slot = reader.Next(context.totals);
    // An empty day still takes a line on paper; a slot that is neither empty nor evaluated takes
    // none.
    if (slot.content == SlotContent::kEmptyDay) {
      PrintLine(state, "");
    } else if (slot.evaluated) {
      PrintDay(state, slot.record, context.totals);
    }
  }
  PrintFoot(state, context.totals);
  // Ending the printout can fail too; the exception then reaches RunPrintout like that of a failed
  // write.
  FinishPrintout(state);
}

}  // namespace

std::optional<KeyPress> MonthPrintout(Program& program, ReportContext& context) {
  ScreenState& state = program.screen;
  // The job's title for a print system, in UTF-8.
  const std::string title =
      "Stundenübersicht " + Cp437ToUtf8(context.periodMonth + "." + context.periodYear);
  return RunPrintout(state, title, [&] { PrintMonth(program, context); });
}

}  // namespace horalis
