// The account's settings (horalis.cfg) and the parameter history (horalis.hst): when the
// vacation carried over lapses, the entries of the history with the day each took effect,
// and the day of the latest entry moved back for a contract that began before it was typed.
#include <algorithm>
#include <iterator>
#include <span>

#include "account/account_file_fault.h"
#include "account/history_change.h"
#include "account/parameter_history.h"
#include "account/settings_file.h"
#include "account_screen/account_pages.h"
#include "account_screen/key_bar.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "widgets/fixed_cell_prompt.h"
#include "widgets/page_loop.h"

namespace horalis {
namespace {

constexpr int kLabelColumn = 6;
constexpr int kFirstSettingRow = 6;
constexpr int kProblemRow = 11;
constexpr int kHistoryTitleRow = 12;
constexpr int kHistoryHeadingRow = 13;
constexpr int kFirstHistoryRow = 14;
constexpr int kHistoryRows = 4;
constexpr int kMoveRow = 19;
constexpr std::string_view kMoveLabel = "Die letzte Änderung gilt ab    : "_cp;
constexpr int kMoveCell = kLabelColumn + static_cast<int>(kMoveLabel.size());
constexpr int kMoveCells = 10;

// The settings of horalis.cfg, a row each; the labels are of one length, so that the
// values stand in one column.
enum class Setting { kLapse, kState, kAugsburg, kCatholic, kMinimumRest };
struct SettingRow {
  std::string_view label;
  Setting setting;
  int cells;
};
constexpr SettingRow kSettings[] = {
    {"Alter Urlaub verfällt am (TT.MM. oder keiner) : "_cp, Setting::kLapse, 6},
    {"Bundesland (BW BY BE BB HB HH ... TH, leer: -): "_cp, Setting::kState, 2},
    {"Augsburger Friedensfest (JA oder NEIN)        : "_cp, Setting::kAugsburg, 4},
    {"Katholische Gemeinde (JA, NEIN, leer: Vorgabe): "_cp, Setting::kCatholic, 4},
    {"Mindestruhezeit in Stunden (11 oder 10)       : "_cp, Setting::kMinimumRest, 2},
};
constexpr int kSettingCount = static_cast<int>(std::size(kSettings));
constexpr int kValueColumn = kLabelColumn + static_cast<int>(kSettings[0].label.size());
static_assert(kSettings[1].label.size() == kSettings[0].label.size() &&
              kSettings[2].label.size() == kSettings[0].label.size() &&
              kSettings[3].label.size() == kSettings[0].label.size() &&
              kSettings[4].label.size() == kSettings[0].label.size());

std::string YesNo(bool yes) {
  return yes ? "ja" : "nein";
}

// A ja/nein setting as the file holds it, in small letters; `otherwise` when it is not
// there or does not read.
std::string FileYesNo(const AccountView& view, std::string_view key, std::string_view otherwise) {
  std::string value = view.settings.Value(key).value_or(std::string());
  for (char& c : value)
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return value == "ja" || value == "nein" ? value : std::string(otherwise);
}

// What the program goes by, as the row shows it.
std::string ValueOf(const AccountView& view, Setting setting) {
  const std::optional<HolidayRegion>& region = view.holidays.region;
  switch (setting) {
    case Setting::kLapse:
      return VacationLapseText(view.account->Lapse().day);
    case Setting::kState:
      return region ? std::string(StateCode(region->state)) : std::string();
    // These two as the file holds them: they count only with a state, but are kept
    // without one.
    case Setting::kAugsburg:
      return region ? YesNo(region->augsburg) : FileYesNo(view, kAugsburgKey, "nein");
    case Setting::kCatholic:
      if (region) {
        return region->catholicMunicipality ? YesNo(*region->catholicMunicipality) : std::string();
      }
      return FileYesNo(view, kCatholicKey, "");
    case Setting::kMinimumRest:
      return FormatInteger(view.minimumRest.hours);
  }
  return {};
}

// The first setting that did not read, with its line.
std::optional<SettingProblem> FirstProblem(const AccountView& view) {
  if (view.lapseProblem) return view.lapseProblem;
  if (!view.holidays.problems.empty()) return view.holidays.problems.front();
  return view.minimumRest.problem;
}

// An entry as the history lists it; the password is never shown.
std::string EntryLine(const HistoryEntry& entry) {
  const ParameterRecord& record = entry.record;
  const std::string from =
      entry.effective == kHistoryBegin ? std::string("Anfang") : GermanText(entry.effective);
  return Padded(from, 12) + Padded(record[ParameterSlot::hoursPerDay], 9) +
         Padded(record[ParameterSlot::lunchBreak], 8) +
         Padded(record[ParameterSlot::coffeeBreak], 7) +
         Padded(record[ParameterSlot::workBegin], 8) +
         Padded(record[ParameterSlot::calculationMethod], 6) +
         Padded(record[ParameterSlot::vacationEntitlement], 8) +
         Padded(record[ParameterSlot::vacationCarriedOver], 3);
}

void DrawPage(AccountView& view, int selected) {
  ScreenState& state = view.program.screen;
  Console& console = state.console;
  DrawPageFrame(state, "EINSTELLUNGEN (horalis.cfg) UND PARAMETER-HISTORIE (horalis.hst)");
  for (int n = 0; n < kSettingCount; ++n) {
    const SettingRow& row = kSettings[n];
    console.WriteAt(kLabelColumn, kFirstSettingRow + n,
                    std::string(row.label) + ValueOf(view, row.setting));
    if (n == selected) {
      SetAttributeRun(state, kLabelColumn, kFirstSettingRow + n,
                      static_cast<int>(row.label.size()) - 3, kAttrHighlight);
    }
  }
  if (view.settingsFault) {
    console.WriteAt(kLabelColumn, kProblemRow, Padded(*view.settingsFault, 70));
    SetAttributeRun(state, kLabelColumn, kProblemRow, 70, kAttrNotice);
  } else if (const std::optional<SettingProblem> problem = FirstProblem(view)) {
    console.WriteAt(kLabelColumn, kProblemRow,
                    Padded("Zeile " + FormatInteger(problem->line) + " \"" +
                               Utf8ToCp437(problem->text).substr(0, 30) +
                               "\" nicht lesbar, es gilt " + problem->defaultText,
                           70));
    SetAttributeRun(state, kLabelColumn, kProblemRow, 70, kAttrNotice);
  }
  console.WriteAt(kLabelColumn, kHistoryTitleRow, std::string("Parameter, jeweils gültig ab:"_cp));
  console.WriteAt(
      kLabelColumn, kHistoryHeadingRow,
      Padded(std::string("GÜLTIG AB   STD/TAG  MITTAG  PAUSE  BEGINN  ART   URLAUB  ALT"_cp), 70));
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
  ShowPageHelp(
      state,
      std::string("Auswahl mit <\x18><\x19>, F2 ändert sie, F4 den Tag der letzten Änderung"_cp));
  DrawKeyBar(state, {{"F2", std::string("ÄNDERN"_cp)},
                     {"F3", "HILFE"},
                     {"F4", std::string("GÜLTIG AB"_cp)},
                     {"ESC", std::string("ZURÜCK"_cp)}});
}

// Runs the entry of the cells and returns what stands in them; nothing after Esc.
std::optional<std::string> TypeCells(ScreenState& state, int column, int row, int cells,
                                     std::span<const CellSeparator> separators = {}) {
  SetCursorVisible(state, true);
  ShowPageHelp(state, std::string("Eingabe mit <ENTER> bestätigen, Abbruch mit <ESC>"_cp));
  const PromptResult entry = EditFixedCells(state, column, row, cells, separators);
  SetAttributeRun(state, column, row, cells, kAttrNormal);
  SetCursorVisible(state, false);
  if (entry.end == PromptEnd::kCancelled) return std::nullopt;
  return ReadScreenText(state, row, column, column + cells - 1);
}

// The value typed for a setting as the file holds it; nothing when it does not read.
std::optional<std::string> FileValue(Setting setting, std::string typed) {
  typed = std::string(Trimmed(typed, " "));
  // The masks take every letter in capitals.
  switch (setting) {
    case Setting::kLapse: {
      if (typed == "KEINER") typed = "keiner";
      const std::optional<std::optional<DayOfYear>> lapse = ParseVacationLapse(typed);
      if (!lapse) return std::nullopt;
      return VacationLapseText(*lapse);
    }
    case Setting::kState:
      if (typed.empty() || StateOfCode(typed)) return typed;
      return std::nullopt;
    case Setting::kAugsburg:
    case Setting::kCatholic:
      if (typed == "JA") return "ja";
      if (typed == "NEIN") return "nein";
      if (typed.empty() && setting == Setting::kCatholic) return typed;
      return std::nullopt;
    case Setting::kMinimumRest:
      if (typed == "11" || typed == "10") return typed;
      return std::nullopt;
  }
  return std::nullopt;
}

std::string_view KeyOf(Setting setting) {
  switch (setting) {
    case Setting::kLapse:
      return kVacationLapseKey;
    case Setting::kState:
      return kStateKey;
    case Setting::kAugsburg:
      return kAugsburgKey;
    case Setting::kCatholic:
      return kCatholicKey;
    case Setting::kMinimumRest:
      return kMinimumRestKey;
  }
  return {};
}

std::string_view HintOf(Setting setting) {
  switch (setting) {
    case Setting::kLapse:
      return "Bitte TT.MM. oder keiner eingeben !";
    case Setting::kState:
      return "Bitte ein Kürzel wie BY eingeben, oder nichts !"_cp;
    case Setting::kAugsburg:
      return "Bitte JA oder NEIN eingeben !";
    case Setting::kCatholic:
      return "Bitte JA, NEIN oder nichts eingeben !";
    case Setting::kMinimumRest:
      return "Bitte 11 oder 10 eingeben !";
  }
  return {};
}

std::string ChangeSetting(AccountView& view, int selected) {
  ScreenState& state = view.program.screen;
  const SettingRow& row = kSettings[selected];
  // "ja" typed over "nein" would leave "JAin": the two words differ in length, so their
  // cells start empty.
  if (row.setting == Setting::kAugsburg || row.setting == Setting::kCatholic)
    state.console.WriteAt(kValueColumn, kFirstSettingRow + selected,
                          std::string(static_cast<std::size_t>(row.cells), ' '));
  const std::optional<std::string> typed =
      TypeCells(state, kValueColumn, kFirstSettingRow + selected, row.cells);
  if (!typed) return {};
  const std::optional<std::string> value = FileValue(row.setting, *typed);
  if (!value) return std::string(HintOf(row.setting));
  if (const std::optional<std::string> refused =
          RefusalOf([&] { WriteSetting(KeyOf(row.setting), *value); }))
    return *refused;
  view.Reload();
  return "Gespeichert.";
}

std::string MoveLatest(AccountView& view) {
  ScreenState& state = view.program.screen;
  const ParameterHistory& shown = view.account->History();
  ParameterHistory history = shown;
  const std::optional<CalendarDate> earliest = history.EarliestMoveFor();
  if (!earliest) return std::string("Die letzte Änderung läßt sich nicht weiter zurücklegen !"_cp);
  const std::optional<std::string> typed =
      TypeCells(state, kMoveCell, kMoveRow, kMoveCells, kDateSeparators);
  if (!typed) return {};
  const std::optional<CalendarDate> date = ParseGermanDate(*typed);
  if (!date || !history.MoveLatestBack(*date)) {
    return std::string("Nur zurück, frühestens auf den "_cp) + GermanText(*earliest) + " !";
  }
  bool moved = false;
  if (const std::optional<std::string> refused = RefusalOf([&] {
        moved = ReplaceHistoryIfUnchanged(shown, history);
        // A file that can no longer be read says why, rather than that it was changed.
        if (!moved) ReadParameterHistory();
      }))
    return *refused;
  if (!moved) return std::string("horalis.hst wurde inzwischen geändert: nichts geändert !"_cp);
  view.Reload();
  return "Gespeichert.";
}

}  // namespace

void SettingsPage(AccountView& view) {
  ScreenState& state = view.program.screen;
  std::string message;
  // All the settings stand on the page; the bar goes round.
  ScrolledList list(kSettingCount, ListBar::kWrap);
  list.SetCount(kSettingCount);
  RunPage(state, {.draw =
                      [&] {
                        DrawPage(view, list.Selected());
                        ShowPageMessage(state, message);
                        message.clear();
                      },
                  .help = [&] { ShowAccountHelp(state); },
                  .keys = {{scan::kF2, [&] { message = ChangeSetting(view, list.Selected()); }},
                           {scan::kF4, [&] { message = MoveLatest(view); }}},
                  .list = &list});
}

}  // namespace horalis
