// The account's settings (horalis.cfg) and the parameter history (horalis.hst): when the
// vacation carried over lapses, the entries of the history with the day each took effect,
// and the day of the latest entry moved back for a contract that began before it was typed.
#include <algorithm>

#include "account/parameter_history.h"
#include "account/settings_file.h"
#include "account_screen/account_pages.h"
#include "account_screen/key_bar.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"
#include "widgets/fixed_cell_prompt.h"

namespace horalis {
namespace {

constexpr int kLabelColumn = 6;
constexpr int kLapseRow = 6;
constexpr std::string_view kLapseLabel = "Alter Urlaub verfällt am (TT.MM. oder keiner) : "_cp;
constexpr int kLapseCell = kLabelColumn + static_cast<int>(kLapseLabel.size());
constexpr int kLapseCells = 6;
constexpr int kHistoryTitleRow = 9;
constexpr int kHistoryHeadingRow = 10;
constexpr int kFirstHistoryRow = 11;
constexpr int kHistoryRows = 6;
constexpr int kMoveRow = 19;
constexpr std::string_view kMoveLabel = "Die letzte Änderung gilt ab    : "_cp;
constexpr int kMoveCell = kLabelColumn + static_cast<int>(kMoveLabel.size());
constexpr int kMoveCells = 10;

std::string Cell(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// An entry as the history lists it; the password is never shown.
std::string EntryLine(const HistoryEntry& entry) {
  const ParameterRecord& record = entry.record;
  const std::string from =
      entry.effective == kHistoryBegin ? std::string("Anfang") : GermanText(entry.effective);
  return Cell(from, 12) + Cell(record[ParameterSlot::hoursPerDay], 9) +
         Cell(record[ParameterSlot::lunchBreak], 8) + Cell(record[ParameterSlot::coffeeBreak], 7) +
         Cell(record[ParameterSlot::workBegin], 8) +
         Cell(record[ParameterSlot::calculationMethod], 6) +
         Cell(record[ParameterSlot::vacationEntitlement], 8) +
         Cell(record[ParameterSlot::vacationCarriedOver], 3);
}

void DrawPage(AccountView& view) {
  ScreenState& state = view.program.screen;
  Console& console = state.console;
  DrawPageFrame(state, "EINSTELLUNGEN (horalis.cfg) UND PARAMETER-HISTORIE (horalis.hst)");
  console.WriteAt(kLabelColumn, kLapseRow,
                  std::string(kLapseLabel) + VacationLapseText(view.account->Lapse().day));
  if (view.lapseProblem) {
    console.WriteAt(kLabelColumn, kLapseRow + 1,
                    "Zeile " + FormatInteger(view.lapseProblem->line) + " \"" +
                        Utf8ToCp437(view.lapseProblem->text).substr(0, 30) +
                        "\" nicht lesbar, es gilt " + view.lapseProblem->defaultText);
    SetAttributeRun(state, kLabelColumn, kLapseRow + 1, 70, kAttrNotice);
  }
  console.WriteAt(kLabelColumn, kHistoryTitleRow, std::string("Parameter, jeweils gültig ab:"_cp));
  console.WriteAt(
      kLabelColumn, kHistoryHeadingRow,
      Cell(std::string("GÜLTIG AB   STD/TAG  MITTAG  PAUSE  BEGINN  ART   URLAUB  ALT"_cp), 70));
  SetAttributeRun(state, kLabelColumn, kHistoryHeadingRow, 70, kAttrHighlight);
  const std::vector<HistoryEntry> entries = view.account->History().Entries();
  const std::size_t first = entries.size() > kHistoryRows ? entries.size() - kHistoryRows : 0;
  for (std::size_t n = first; n < entries.size(); ++n) {
    console.WriteAt(kLabelColumn, kFirstHistoryRow + static_cast<int>(n - first),
                    EntryLine(entries[n]));
  }
  if (first > 0) {
    console.WriteAt(
        kLabelColumn, kFirstHistoryRow + kHistoryRows,
        "(" + FormatInteger(static_cast<long>(first)) + std::string(" ältere Einträge)"_cp));
  }
  if (!entries.empty()) {
    console.WriteAt(kLabelColumn, kMoveRow,
                    std::string(kMoveLabel) + (entries.back().effective == kHistoryBegin
                                                   ? std::string("Anfang    ")
                                                   : GermanText(entries.back().effective)));
  }
  ShowPageHelp(state, std::string("F2 ändert den Verfall, F4 den Tag der letzten Änderung"_cp));
  DrawKeyBar(state, {{"F2", "VERFALL"},
                     {"F3", "HILFE"},
                     {"F4", std::string("GÜLTIG AB"_cp)},
                     {"ESC", std::string("ZURÜCK"_cp)}});
}

// Runs the entry of the cells and returns what stands in them; nothing after Esc.
std::optional<std::string> TypeCells(ScreenState& state, int column, int row, int cells) {
  SetCursorVisible(state, true);
  ShowPageHelp(state, std::string("Eingabe mit <ENTER> bestätigen, Abbruch mit <ESC>"_cp));
  const PromptResult entry = EditFixedCells(state, column, row, cells);
  SetAttributeRun(state, column, row, cells, kAttrNormal);
  SetCursorVisible(state, false);
  if (entry.end == PromptEnd::kCancelled) return std::nullopt;
  return ReadScreenText(state, row, column, column + cells - 1);
}

std::string ChangeLapse(AccountView& view) {
  ScreenState& state = view.program.screen;
  std::optional<std::string> typed = TypeCells(state, kLapseCell, kLapseRow, kLapseCells);
  if (!typed) return {};
  // The masks take every letter in capitals.
  std::string value = *typed;
  while (!value.empty() && value.back() == ' ')
    value.pop_back();
  if (value == "KEINER") value = "keiner";
  const std::optional<std::optional<DayOfYear>> lapse = ParseVacationLapse(value);
  if (!lapse) return "Bitte TT.MM. oder keiner eingeben !";
  if (const std::optional<std::string> locked =
          LockedMessage([&] { WriteSetting(kVacationLapseKey, VacationLapseText(*lapse)); }))
    return *locked;
  view.Reload();
  return "Gespeichert.";
}

std::string MoveLatest(AccountView& view) {
  ScreenState& state = view.program.screen;
  ParameterHistory history = view.account->History();
  const std::optional<CalendarDate> earliest = history.EarliestMoveFor();
  if (!earliest) return std::string("Die letzte Änderung läßt sich nicht weiter zurücklegen !"_cp);
  const std::optional<std::string> typed = TypeCells(state, kMoveCell, kMoveRow, kMoveCells);
  if (!typed) return {};
  const std::optional<CalendarDate> date = ParseGermanDate(*typed);
  if (!date || !history.MoveLatestBack(*date)) {
    return std::string("Nur zurück, frühestens auf den "_cp) + GermanText(*earliest) + " !";
  }
  if (const std::optional<std::string> locked =
          LockedMessage([&] { WriteParameterHistory(history); }))
    return *locked;
  view.Reload();
  return "Gespeichert.";
}

}  // namespace

void SettingsPage(AccountView& view) {
  ScreenState& state = view.program.screen;
  std::string message;
  for (;;) {
    DrawPage(view);
    ShowPageMessage(state, message);
    message.clear();
    const KeyPress key = ReadKeyPress(state.platform);
    if (key.IsControl(kEsc) || key.IsScanCode(scan::kF10)) return;
    if (key.IsScanCode(scan::kF2)) message = ChangeLapse(view);
    if (key.IsScanCode(scan::kF3)) ShowAccountHelp(state);
    if (key.IsScanCode(scan::kF4)) message = MoveLatest(view);
  }
}

}  // namespace horalis
