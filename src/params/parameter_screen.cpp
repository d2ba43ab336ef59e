#include "params/parameter_screen.h"

#include <optional>
#include <string>
#include <string_view>

#include "account/account_file_fault.h"
#include "account/parameter_history.h"
#include "common/cp437.h"
#include "common/keys.h"
#include "core/parameter_file.h"
#include "screen/attributes.h"
#include "screen/saved_screen.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"
#include "widgets/field_cursor.h"
#include "widgets/field_typing.h"
#include "widgets/yes_no_question.h"

namespace horalis {

using enum ParameterSlot;

// clang-format off
const std::array<ParameterField, kParameterFieldCount + 1> kParameterFieldTable = {{
    {0, "", 0, "", hoursPerDay, 0},
    {5,  "Stunden pro Tag      : ", 4,  "    Std. : x/10-Stunde", hoursPerDay, 2},
    {6,  "Mittagspause         : ", 4,  "    Std. : x/10-Stunde", lunchBreak, 2},
    {7,  "Pause                : ", 4,  "    Std. : x/10-Stunde", coffeeBreak, 2},
    {8,  "Arbeitsbeginn        : ", 5,  "   Uhr    Kernarbeitszeit !", workBegin, 3},
    {9,  "Arbeitsende          : ", 5,  "   Uhr    Kernarbeitszeit !", workEnd, 3},
    {10, "Passwort             : ", 5,  "   5 Zeichen erforderlich !", currentPassword, 0},
    {11, "Arbeitseinheit       : ", 4,  "    Min", workUnit, 2},
    {12, "Stundenlohn          : ", 6,  "  DM", hourlyWage, 4},
    {13, "Gehalt (Angestellte) : ", 6,  "  DM", salary, 0},
    {14, "Faktor Grundlohn     : ", 4,  "", baseFactor, 2},
    {15, "Faktor \x9A" "berstunden   : ", 4,  "", overtimeFactor, 2},
    {16, "Freiwillige Zulagen  : ", 6,  "  DM ", allowance, 0},
    {17, "Urlaubstage          : ", 3,  "     Tage", vacationEntitlement, 0},
    {18, "Alter Urlaub         : ", 3,  "     Tage", vacationCarriedOver, 0},
    {19, "Berechnungsart       : ", 1,  "       1 = Minutentakt   2 = 6-Minutentakt", calculationMethod, 0},
    {20, "Text                 : ", 50, "", textLine1, 0},
    {21, "Text                 : ", 50, "", textLine2, 0},
}};
// clang-format on

namespace {

constexpr int kFirstRow = 5;
// The last column inside the frame.
constexpr int kLineEnd = 79;

const ParameterField& Field(int number) {
  return kParameterFieldTable[static_cast<std::size_t>(number)];
}

void WholeScreen(Console& console) {
  console.Window(1, 1, kScreenColumns, kScreenRows);
}

std::string Padded(std::string_view text) {
  std::string line(text);
  line.resize(67, ' ');
  return line;
}

void PaintField(ScreenState& state, const FieldCursor& cursor, std::uint8_t attribute) {
  SetAttributeRun(state, cursor.Column(), cursor.Row(), Field(cursor.Number()).width, attribute);
}

// How keys are typed into field `number`: its decimal point or colon is passed over,
// Backspace erases, Tab is typed.
FieldTyping TypingOf(int number) {
  FieldTyping typing;
  typing.width = Field(number).width;
  typing.separatorCell = Field(number).separator;
  typing.backspaceErases = true;
  typing.tab = TabKey::kTyped;
  return typing;
}

// F7: "Sichern ?" at row 12; J stores. False when the save was refused (a locked directory,
// a history that cannot be written): the screen stays, with what was typed. A record that
// took effect from a later day than today leaves the screen once its message has been
// read, at the next key.
bool AskToSave(ScreenState& state, ParameterRecord& parameters, int fieldNumber) {
  const Answer answer = AskYesNo(state, 55, 12, "Sichern ?  J/N   ");
  state.console.Write(Letter(answer));
  if (answer != Answer::kYes) return true;
  switch (SaveParameters(state, parameters, fieldNumber)) {
    case StoreOutcome::kRefused:
      return false;
    case StoreOutcome::kStoredFromLaterDay:
      ReadKeyPress(state.platform);
      return true;
    case StoreOutcome::kStored:
      return true;
  }
  return true;
}

// What a key of the dispatch leads to.
struct Dispatched {
  bool leave = false;
  EditState edit = EditState::kNormal;
};

Dispatched Dispatch(ScreenState& state, FieldCursor& cursor, ParameterRecord& parameters,
                    const KeyPress& key) {
  switch (cursor.Move(key, state.console, TypingOf(cursor.Number()))) {
    case CursorMove::kToOtherField:
      ShowParameterHelp(state, cursor.Number());
      return {};
    case CursorMove::kInsideField:
      return {.edit = EditState::kCursorMoved};
    case CursorMove::kNone:
      break;
  }
  if (!key.IsExtended()) return {};
  switch (key.Code()) {
    case scan::kF1:
      DrawParameterMask(state, parameters);
      cursor.Select(1);
      ShowParameterHelp(state, cursor.Number());
      break;
    case scan::kF2:
      SaveParameters(state, parameters, cursor.Number());
      break;
    case scan::kF5:
      return {.leave = true};
    case scan::kF7:
      return {.leave = AskToSave(state, parameters, cursor.Number())};
    default:  // F3, F4, F6 and every other key: nothing
      break;
  }
  return {};
}

}  // namespace

void DrawParameterMask(ScreenState& state, const ParameterRecord& parameters) {
  Console& console = state.console;
  console.Window(2, 3, 79, 22);
  console.ClearWindow();
  WholeScreen(console);
  for (int number = 1; number <= kParameterFieldCount; ++number) {
    const ParameterField& field = Field(number);
    console.GoTo(6, field.row);
    // A slot longer than its field (a file written elsewhere) is cut at the frame.
    const std::string line =
        std::string(field.label) + parameters[field.slot] + std::string(field.unit);
    console.Write(std::string_view(line).substr(0, kLineEnd - 6 + 1));
  }
  console.GoTo(1, 24);
  console.Write("F1 MASKE   F2 SICHERN   F3         F4         F5ABBRECHEN  F6           F7 ENDE ");
  for (const auto& [first, last] :
       {std::pair{3, 9}, {14, 22}, {27, 33}, {38, 44}, {49, 57}, {62, 70}, {75, 80}}) {
    SetAttributeRun(state, first, 24, last - first + 1, kAttrHighlight);
  }
  WholeScreen(console);
}

namespace {

// The help line of each field, by its number (0 has none).
constexpr std::string_view kParameterHelp[] = {
    "",
    "Hier die Sollarbeitszeit pro Tag eingeben ! (Format beachten)",
    "Hier die Mittagspause in Stunden eingeben ! (Format beachten)",
    "Hier die Kaffeepause in Stunden eingeben ! (Format beachten)",
    "Hier den Arbeitsbeginn im vorgegebenen Format eingeben !",
    "Hier das Arbeitsende im vorgegebenen Format eingeben !",
    "Hier das Passwort für die Daten eingeben ! (5 Zeichen erforderlich)"_cp,
    "Hier eine Arbeitseinheit in Minuten eingeben !",
    "Hier den Stundenlohn eingeben !",
    "Hier das Gehalt eingeben, bei Stundenweiser Bezahlung \"000000\" !",
    "Hier den Faktor des Gehalts oder des Stundenlohnes angeben !(Hilfe)",
    "Hier wird der Faktor der Überstunden eingegeben ! (siehe Hilfe)"_cp,
    "Hier wird die freiwillige Zulage des Arbeitgebers eingegeben !",
    "Hier werden die gesetzlichen Urlaubstage eines Jahres eingegeben !",
    "Hier die verbliebenen Urlaubstage aus dem Vorjahr eingtragen !",
    "Berechnung im Minutentakt oder alle vollen 6 Minuten einer Stunde !",
    "Hier kann eine Bemerkung eingetragen werden.",
    "Hier kann eine Bemerkung eingetragen werden.",
};

}  // namespace

const std::array<std::string, kParameterFieldCount + 1>& ParameterHelpLines() {
  static const std::array<std::string, kParameterFieldCount + 1> lines = [] {
    std::array<std::string, kParameterFieldCount + 1> padded{};
    for (std::size_t entry = 1; entry <= kParameterFieldCount; ++entry)
      padded[entry] = Padded(kParameterHelp[entry]);
    return padded;
  }();
  return lines;
}

void ShowParameterHelp(ScreenState& state, int fieldNumber) {
  Console& console = state.console;
  WholeScreen(console);
  if (fieldNumber >= 1 && fieldNumber <= kParameterFieldCount) {
    console.GoTo(6, 22);
    console.Write(ParameterHelpLines()[static_cast<std::size_t>(fieldNumber)]);
  }
  SetAttributeRun(state, 2, 22, 78, kAttrHighlight);
}

namespace {

// A message on the help line, in place of the field's help, until the next field's help.
void ShowHelpLineMessage(ScreenState& state, std::string_view message) {
  Console& console = state.console;
  WholeScreen(console);
  console.WriteAt(2, 22, std::string(78, ' '));
  console.WriteAt(6, 22, message.substr(0, 74));
  SetAttributeRun(state, 2, 22, 78, kAttrAlert);
}

}  // namespace

StoreOutcome SaveParameters(ScreenState& state, ParameterRecord& parameters, int fieldNumber) {
  ParameterRecord typed = parameters;
  for (int number = 1; number <= kParameterFieldCount; ++number) {
    const ParameterField& field = Field(number);
    typed[field.slot] = ReadScreenText(state, field.row, kParameterValueColumn,
                                       kParameterValueColumn + field.width - 1);
  }
  std::string& method = typed[calculationMethod];
  if (method != "1" && method != "2") method = "1";
  const CalendarDate today = state.platform.Today();
  CalendarDate effective = today;
  // The parameter file and the history of the records in force, the stored record in force
  // from today on. A locked directory, or a fault of the history or of the journal found
  // before anything changed, refuses the store: the program goes on with the parameters of
  // the file, and the screen keeps what was typed. The parameter file's own faults, and
  // every failure after the change was committed, end the program as every file error does.
  if (const std::optional<std::string> refused =
          RefusalOf([&] { effective = StoreParameters(parameters, typed, today); })) {
    ShowHelpLineMessage(state, *refused);
    return StoreOutcome::kRefused;
  }
  parameters = typed;
  if (effective != today) {
    // The clock stands before the latest change: the record took that change's place.
    ShowHelpLineMessage(state, std::string("Gespeichert, gültig ab "_cp) + GermanText(effective) +
                                   std::string(" wie die letzte Änderung (Uhr prüfen) !"_cp));
    return StoreOutcome::kStoredFromLaterDay;
  }
  // A message of an earlier refusal gives way to the field's help again.
  ShowParameterHelp(state, fieldNumber);
  return StoreOutcome::kStored;
}

void EditParameters(ScreenState& state, ParameterRecord& parameters) {
  SetCursorVisible(state, true);
  const SavedScreen saved(state.platform.Screen());

  DrawParameterMask(state, parameters);
  FieldCursor cursor(kParameterFieldCount);
  cursor.Place(kParameterValueColumn, kFirstRow);
  ShowParameterHelp(state, cursor.Number());
  state.console.GoTo(kParameterValueColumn, kFirstRow);
  SetMaskColours(state);
  // The first pass goes straight to typing into field 1: the F6 that opened the screen is
  // not dispatched.
  std::optional<KeyPress> left;
  for (;;) {
    EditState edit = EditState::kNormal;
    SetMaskColours(state);
    if (left) {
      const KeyPress key = left->IsExtended() ? *left : KeyPress::Extended(scan::kDown);
      PaintField(state, cursor, kAttrNormal);
      const Dispatched dispatched = Dispatch(state, cursor, parameters, key);
      if (dispatched.leave) break;
      edit = dispatched.edit;
      SetMaskColours(state);
    }
    cursor.Place(kParameterValueColumn, Field(cursor.Number()).row);
    if (edit != EditState::kCursorMoved) {
      WholeScreen(state.console);
      PaintField(state, cursor, kAttrHighlight);
      state.console.Window(kParameterValueColumn, cursor.Row(),
                           kParameterValueColumn + Field(cursor.Number()).width, cursor.Row());
    }
    left = TypeIntoField(state, cursor.Column(), cursor.Row(), TypingOf(cursor.Number()));
    SetMaskColours(state);
  }
  saved.RestoreTo(state.platform.Screen());
}

}  // namespace horalis
