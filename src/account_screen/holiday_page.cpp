// The public holidays of the shown year, where the settings say: each holiday on Monday to
// Friday without a saved day, from the account's first day on, is marked, up to today since its
// target hours are missing from the account, after today as still to come; F2 saves status B on
// those up to today after J, through the same save as F2 on the main mask, under the current
// password. A day already saved is never touched, a future holiday never filled in.

#include "account/account_file_fault.h"
#include "account/holidays.h"
#include "account_screen/account_pages.h"
#include "account_screen/key_bar.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "core/last_times_file.h"
#include "core/stored_day.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "widgets/page_loop.h"
#include "widgets/yes_no_question.h"

namespace horalis {
namespace {

constexpr int kListColumn = 6;
constexpr int kListWidth = 70;
constexpr int kHeadingRow = 5;
constexpr int kFirstRow = 6;
constexpr int kRows = 14;
constexpr std::string_view kWithoutDay = "ohne Eintrag";
constexpr std::string_view kToCome = "künftig"_cp;
constexpr int kMarkColumn = kListColumn + 56;

constexpr std::string_view kWeekdays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

struct HolidayLine {
  Holiday holiday;
  bool marked = false;  // Monday to Friday, and no day saved
  bool future = false;  // after today: nothing is missing yet, and F2 leaves it

  // F2 saves status B here.
  bool Fillable() const { return marked && !future; }
};

bool SavedOn(const AccountView& view, const CalendarDate& date) {
  for (const AccountDay& day : view.account->Days().days)
    if (day.date == date) return day.saved;
  return false;
}

// A holiday before the account's first day misses nothing from it: it is not marked, as
// the check does not name it.
std::vector<HolidayLine> LinesOf(const AccountView& view) {
  std::vector<HolidayLine> lines;
  const std::optional<CalendarDate> begin = view.account->Begin();
  for (const Holiday& holiday : view.HolidaysOf(view.year)) {
    const bool counted = begin && *begin <= holiday.date;
    const bool weekday = Weekday(holiday.date) <= 5;
    lines.push_back(
        {holiday, counted && weekday && !SavedOn(view, holiday.date), view.today < holiday.date});
  }
  return lines;
}

int MarkedCount(const std::vector<HolidayLine>& lines) {
  int count = 0;
  for (const HolidayLine& line : lines)
    count += line.marked ? 1 : 0;
  return count;
}

int FillableCount(const std::vector<HolidayLine>& lines) {
  int count = 0;
  for (const HolidayLine& line : lines)
    count += line.Fillable() ? 1 : 0;
  return count;
}

// The mark behind a holiday's name, and its colour.
std::string_view MarkOf(const HolidayLine& line) {
  if (!line.marked) return {};
  return line.future ? kToCome : kWithoutDay;
}

// A year with more holidays than rows (Bavaria with Augsburg before 1995 has 16) scrolls
// its lines; there is no bar.
void DrawPage(AccountView& view, const std::vector<HolidayLine>& lines, const ScrolledList& list) {
  ScreenState& state = view.program.screen;
  Console& console = state.console;
  std::string title = "FEIERTAGE " + FormatInteger(view.year);
  if (view.holidays.region)
    title += " (" + std::string(StateCode(view.holidays.region->state)) + ")";
  DrawPageFrame(state, title);
  console.WriteAt(kListColumn, kHeadingRow, Padded("DATUM       TAG FEIERTAG", kListWidth));
  SetAttributeRun(state, kListColumn, kHeadingRow, kListWidth, kAttrHighlight);
  if (!view.holidays.region) {
    console.WriteAt(kListColumn, kFirstRow, "Kein Bundesland eingestellt: F6 auf der Kontoseite");
    console.WriteAt(kListColumn, kFirstRow + 1, "(bundesland= in horalis.cfg).");
  }
  for (int n = 0; n < list.ShownRows(); ++n) {
    const std::size_t index = static_cast<std::size_t>(list.Top()) + static_cast<std::size_t>(n);
    const HolidayLine& line = lines[index];
    const int row = kFirstRow + n;
    const std::string weekday(kWeekdays[Weekday(line.holiday.date) - 1]);
    console.WriteAt(kListColumn, row,
                    Padded(GermanText(line.holiday.date) + "  " + weekday + "  " +
                               Utf8ToCp437(line.holiday.name),
                           56) +
                        std::string(MarkOf(line)));
    // Only a missing target is a notice; a holiday to come is not missing anything yet.
    if (line.Fillable()) {
      SetAttributeRun(state, kMarkColumn, row, static_cast<int>(kWithoutDay.size()), kAttrNotice);
    }
  }
  // All of them, also those scrolled out of the list: up to today those the check names
  // too, which F2 fills in, and those to come apart.
  const int fillable = FillableCount(lines);
  const int toCome = MarkedCount(lines) - fillable;
  std::string count;
  if (fillable > 0 && toCome == 0) {
    count =
        FormatInteger(fillable) + " Feiertag(e) Mo-Fr ohne Eintrag: F2 speichert dort Status B.";
  } else if (fillable > 0) {
    count = FormatInteger(fillable) + " Feiertag(e) ohne Eintrag bis heute (F2: Status B), " +
            FormatInteger(toCome) + std::string(" künftige."_cp);
  } else if (toCome > 0) {
    count = FormatInteger(toCome) + std::string(" künftige Feiertag(e) Mo-Fr ohne Eintrag."_cp);
  }
  console.WriteAt(kListColumn, 20, count);
  ShowPageHelp(state, static_cast<int>(lines.size()) > kRows
                          ? std::string("Jahr zurück/vor mit <PgUp>/<PgDn>, Zeilen mit "
                                        "<\x18><\x19>, zurück mit <ESC>"_cp)
                          : std::string("Jahr zurück/vor mit <PgUp>/<PgDn>, zurück mit <ESC>"_cp));
  DrawKeyBar(state, {{"F2", "STATUS B"},
                     {"F3", "HILFE"},
                     {"PgUp", "JAHR-"},
                     {"PgDn", "JAHR+"},
                     {"ESC", "ZURÜCK"_cp}});
}

MaskEntry HolidayEntry(const CalendarDate& date, const LastTimes& times) {
  MaskEntry entry;
  entry.dayText = TwoDigits(date.day);
  entry.monthText = TwoDigits(date.month) + " ";
  entry.yearText = FormatInteger(date.year);
  // The times of the last-times file, so that the save writes that file as it was.
  entry.arrival = times.arrival;
  entry.leave = times.leave;
  entry.status = "B";
  entry.overtime = std::string(5, ' ');
  for (std::string& remark : entry.remarks)
    remark = std::string(kRemarkLength, ' ');
  return entry;
}

// Status B on every marked holiday up to today; the message to show.
std::string SaveHolidays(AccountView& view, const std::vector<HolidayLine>& lines) {
  const bool toCome = FillableCount(lines) < MarkedCount(lines);
  if (FillableCount(lines) == 0) {
    return std::string(toCome
                           ? "Kein Feiertag Mo-Fr bis heute ohne Eintrag, künftige bleiben leer."_cp
                           : "Kein Feiertag Mo-Fr ohne Eintrag.");
  }
  // The question says beside it that the holidays to come are left as they are.
  if (toCome) ShowPageMessage(view.program.screen, "Künftige Feiertage bleiben leer."_cp);
  const Answer answer = AskYesNo(view.program.screen, 55, 21, "Status B ?  J/N  ");
  if (answer != Answer::kYes) return {};
  const std::string& password =
      view.program.settings.parameterRecord[ParameterSlot::currentPassword];
  int saved = 0;
  int left = 0;
  std::optional<std::string> rejection;
  const std::optional<std::string> refused = RefusalOf([&] {
    const LastTimes times = ReadLastTimesFile();
    for (const HolidayLine& line : lines) {
      if (!line.Fillable()) continue;
      const MaskEntry entry = HolidayEntry(line.holiday.date, times);
      // Only an empty day is saved: a note or a day saved meanwhile stays as it is.
      const LookUpOutcome found = LookUpEntry(entry).outcome;
      if (found != LookUpOutcome::kEmptyDay && found != LookUpOutcome::kMissing) {
        ++left;
        continue;
      }
      rejection = SaveEntry(entry, password, DayKind::kDay).rejection;
      if (rejection) return;
      ++saved;
    }
  });
  view.Reload();
  if (refused) return *refused;
  if (rejection) return *rejection;
  std::string message = FormatInteger(saved) + " Tag(e) mit Status B gespeichert.";
  if (left > 0)
    message += " " + FormatInteger(left) + std::string(" nicht leer, nicht geändert."_cp);
  return message;
}

}  // namespace

void HolidayPage(AccountView& view) {
  ScreenState& state = view.program.screen;
  std::string message;
  std::vector<HolidayLine> lines;
  ScrolledList list(kRows, ListBar::kNone);
  const auto stepYear = [&](int step) {
    list.Reset();
    view.StepYear(step);
  };
  RunPage(state, {.draw =
                      [&] {
                        lines = LinesOf(view);
                        list.SetCount(static_cast<int>(lines.size()));
                        DrawPage(view, lines, list);
                        ShowPageMessage(state, message);
                        message.clear();
                      },
                  .help = [&] { ShowAccountHelp(state); },
                  .keys = {{scan::kPgUp, [&] { stepYear(-1); }},
                           {scan::kPgDn, [&] { stepYear(1); }},
                           {scan::kF2, [&] { message = SaveHolidays(view, lines); }}},
                  .list = &list});
}

}  // namespace horalis
