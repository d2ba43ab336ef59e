#include <string>

#include "common/cp437.h"
#include "common/numbers.h"
#include "core/month_file.h"
#include "core/month_reader.h"
#include "reports/period_prompt.h"
#include "reports/report_screen.h"
#include "reports/reports.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

constexpr int kOvertimeDecimals = 3;

// List positions: the first page starts at row 6 with position 1; later pages start at
// row 6 with position -2, so that a page break inside a day's lines continues at the top.
class ListPages {
 public:
  explicit ListPages(ScreenState& state) : state_(state) {}

  int Position() const { return position_; }
  int Row() const { return position_ + (firstPage_ ? 5 : 8); }
  void Advance() { ++position_; }

  void WriteLine(int column, std::string_view text) { WriteAt(state_, column, Row(), text); }

  // "Weiter mit Return", a key, and a fresh page below the heading.
  void Break(int resetPosition) {
    WriteAt(state_, 2, 24, "Weiter mit Return ");
    WaitForAnswerKey(state_);
    position_ = resetPosition;
    WriteAt(state_, 2, 24, std::string(20, ' '));
    ClearArea(state_, 2, 6, 79, 22);
    firstPage_ = false;
  }

  // After a day's note or remark line: the day goes on below, or on the next page.
  void NextLineOfDay() {
    Advance();
    if (position_ >= 15) Break(-2);
  }

 private:
  ScreenState& state_;
  int position_ = 0;
  bool firstPage_ = true;
};

void ListDay(const DayRecord& day, ListPages& pages, const Totals& totals) {
  pages.Advance();
  pages.WriteLine(3, day.Text(day_field::kDayMark) + "  " + day.Text(day_field::kArriveTime) + " " +
                         day.Text(day_field::kLeaveTime) + " ");
  // 7:3 from column 19 keeps even -12.500 clear of the BEMERKUNG column. The column stays
  // empty for what would show as 0.000: a day on its target may leave a residue like -8.9e-16.
  if (!ShowsAsZero(totals.dayOvertime, kOvertimeDecimals)) {
    pages.WriteLine(19, FormatFixed(totals.dayOvertime, 7, kOvertimeDecimals));
  }
  if (!totals.dayNote.empty()) {
    pages.WriteLine(27, totals.dayNote);
    pages.NextLineOfDay();
  }
  const std::string blank(kRemarkLength, ' ');
  for (std::size_t line = 0; line < kRemarkLines; ++line) {
    const std::string remark = day.Remark(line);
    if (remark == blank) continue;
    pages.WriteLine(27, remark);
    pages.NextLineOfDay();
  }
}

void ShowTotals(ScreenState& state, const Totals& totals) {
  ClearArea(state, 2, 3, 79, 22);
  const auto line = [&state](int row, std::string_view label, const std::string& value) {
    std::string text = std::string(8, ' ') + std::string(label);
    text.resize(8 + 18, ' ');
    WriteAt(state, 2, row, text + ": " + value);
  };
  line(4, "Gesamtstundenzahl", FormatFixed(totals.totalHours, 6, 3) + " Std.");
  line(5, "Überstunden"_cp, FormatFixed(totals.totalOvertime, 6, 3) + " Std.");
  line(6, "Arbeitstage", FormatInteger(totals.workingDays));
  line(7, "Urlaubstage", FormatFixed(totals.vacationDays, 3, 1));
  line(8, "Krankheitstage", FormatInteger(totals.sickDays));
  line(9, "Samstage", FormatInteger(totals.saturdays));
  line(10, "Sonntage", FormatInteger(totals.sundays));
}

}  // namespace

void MonthOverview(Program& program, ReportContext& context) {
  ScreenState& state = program.screen;
  if (!MonthFileReadable(state, context.periodName)) return;
  MonthReader reader(context.periodName, program.settings.parameterRecord, Evaluation::kEveryDay);
  ClearArea(state, 2, 3, 79, 22);
  WriteAt(state, 3, 4, "TAG KOMMT GEHT  ÜBERS.  BEMERKUNG"_cp);
  WriteAt(state, 2, 5, std::string(78, '\xC4'));
  ListPages pages(state);
  while (!reader.AtEnd()) {
    if (const MonthSlot slot = reader.Next(context.totals); slot.evaluated)
      ListDay(slot.record, pages, context.totals);
    if (pages.Position() >= 13) pages.Break(-3);
  }
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  WaitForAnswerKey(state);
  ShowTotals(state, context.totals);
  WaitForAnswerKey(state);
}

}  // namespace horalis
