#include "entry/edit_main_mask.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "account_screen/account_screen.h"
#include "common/cp437.h"
#include "common/keys.h"
#include "common/numbers.h"
#include "core/day_status.h"
#include "entry/day_operations.h"
#include "entry/look_up_guard.h"
#include "entry/main_mask.h"
#include "entry/read_mask_entry.h"
#include "help/help_window.h"
#include "params/parameter_screen.h"
#include "reports/output_menu.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "widgets/field_cursor.h"
#include "widgets/field_typing.h"
#include "widgets/fixed_cell_prompt.h"
#include "widgets/yes_no_question.h"

namespace horalis {
namespace {

constexpr int kColonCell = 3;
constexpr int kOvertimeColonCell = 4;

// How keys are typed into field `number`: a time's colon is passed over; in the remark
// lines Backspace erases and Tab jumps, elsewhere Tab does nothing.
FieldTyping TypingOf(int number) {
  const bool remark = number >= kFirstRemarkField;
  FieldTyping typing;
  typing.width = MainFieldAt(number).width;
  typing.separatorCell = number == kArrivalField || number == kLeaveField ? kColonCell : 0;
  typing.backspaceErases = remark;
  typing.tab = remark ? TabKey::kJumps : TabKey::kIgnored;
  typing.screenSaver = true;
  return typing;
}

void WholeScreen(Console& console) {
  console.Window(1, 1, kScreenColumns, kScreenRows);
}

// What the editor keeps while it runs, made afresh for every mask it edits.
struct MainMaskState {
  explicit MainMaskState(const CalendarDate& shownToday) : today(shownToday) {}

  FieldCursor cursor{kMainFieldCount};
  // The date the mask shows as today; the output menu's prompts propose it.
  CalendarDate today;
  // The mask after the last look-up, F1 or save; nothing before the first one.
  std::optional<MaskSnapshot> lookedUp;
};

// What a key of the dispatch leads to.
struct Dispatched {
  std::optional<MaskResult> result = std::nullopt;  // after F10: the editor ends
  EditState edit = EditState::kNormal;
  // The screen called last ended with Enter: the next pass acts on it as on a typed Enter.
  bool enterLeft = false;
};

void PaintField(ScreenState& state, const FieldCursor& cursor, std::uint8_t attribute) {
  SetAttributeRun(state, cursor.Column(), cursor.Row(), MainFieldAt(cursor.Number()).width,
                  attribute);
}

// The active field as the console's window, one cell wider than the field: the cursor on
// that spare cell says that the field is full.
void OpenFieldWindow(ScreenState& state, int number) {
  const MainField& field = MainFieldAt(number);
  state.console.Window(field.column, field.row, field.column + field.width, field.row);
}

// Row 21 shows the message, blinking.
void ShowMessage(ScreenState& state, const std::string& message) {
  Console& console = state.console;
  WholeScreen(console);
  console.WriteAt(6, kMessageRow, std::string(50, ' '));
  console.WriteAt(6, kMessageRow, message);
  SetAttributeRun(state, 6, kMessageRow, 50, kAttrAlert);
}

// After a save or a note: the message line is emptied, and shows why when it was rejected.
// What was saved is what the mask now holds: nothing typed is left to protect.
void ShowOutcome(ScreenState& screen, MainMaskState& mask, const MaskSaveResult& saved) {
  WholeScreen(screen.console);
  screen.console.WriteAt(6, kMessageRow, std::string(50, ' '));
  if (saved.outcome != SaveOutcome::kSaved) {
    ShowMessage(screen, saved.message);
  } else {
    mask.lookedUp = TakeSnapshot(screen);
  }
}

// F10: "Sichern ?", then save on J; a rejected save starts the mask afresh. A save refused
// for a locked directory keeps the mask as typed, with its message, and the program runs on.
std::optional<MaskResult> EndQuestion(Program& program, MainMaskState& mask) {
  ScreenState& screen = program.screen;
  const Answer answer = AskYesNo(screen, 55, 14, "Sichern ?  J/N   ");
  screen.console.Write(Letter(answer));
  if (answer != Answer::kYes) return MaskResult::kEndProgram;
  const MaskSaveResult saved = SaveDay(program);
  switch (saved.outcome) {
    case SaveOutcome::kSaved:
      return MaskResult::kEndProgram;
    case SaveOutcome::kRejected:
      return MaskResult::kRestartMask;
    case SaveOutcome::kLocked:
      screen.console.GoTo(55, 14);
      screen.console.Write(std::string(24, ' '));
      ShowOutcome(screen, mask, saved);
      return std::nullopt;
  }
  return MaskResult::kEndProgram;
}

// What follows every move onto another field with Up or Down.
void AfterVerticalMove(Program& program, MainMaskState& mask) {
  ScreenState& screen = program.screen;
  const int number = mask.cursor.Number();
  if (number == kStatusField) {
    ShowStatusLegend(screen, program.settings.parameterRecord);
  } else {
    screen.console.Window(29, 4, 78, 15);
    screen.console.ClearWindow();
  }
  // Onto a date field: the stored day is looked up, unless that would throw away what was
  // typed for this very date; the screen then stays as it is.
  if (number <= 4 && !LookUpWouldDiscardTyping(screen, mask.lookedUp)) {
    ShowMessage(screen, LookUpDay(program));
    mask.lookedUp = TakeSnapshot(screen);
  }
  ShowFieldHelp(screen, number);
}

// F2 on a day of the account: the date typed into the date fields, and the cursor moved
// on to the arrival time as a move from the year field moves it, with its look-up, so that
// the day can be mended at once.
void TypeDateAndLookUp(Program& program, MainMaskState& mask, const CalendarDate& date) {
  Console& console = program.screen.console;
  WholeScreen(console);
  const auto type = [&](int number, const std::string& text) {
    console.WriteAt(MainFieldAt(number).column, MainFieldAt(number).row, text);
  };
  type(kDayField, TwoDigits(date.day));
  type(kMonthField, TwoDigits(date.month));
  const std::string year = FormatInteger(date.year);
  type(kYearField, std::string(4 - std::min<std::size_t>(year.size(), 4), '0') + year);
  mask.cursor.Select(kArrivalField);
  AfterVerticalMove(program, mask);
}

// Acts on the key the typing loop left over, an extended key; a character here is the Enter
// or Esc that ended the direct entry of overtime, which only says what comes next.
Dispatched Dispatch(Program& program, MainMaskState& mask, const KeyPress& key) {
  ScreenState& state = program.screen;
  if (!key.IsExtended()) return {.enterLeft = key.IsCharacter(kEnter)};
  switch (mask.cursor.Move(key, state.console, TypingOf(mask.cursor.Number()))) {
    case CursorMove::kToOtherField:
      AfterVerticalMove(program, mask);
      return {};
    case CursorMove::kInsideField:
      return {.edit = EditState::kCursorMoved};
    case CursorMove::kNone:
      break;
  }
  switch (key.Code()) {
    case scan::kF1:
      WholeScreen(state.console);
      state.console.ClearWindow();
      mask.today = DrawMainMask(state, program.settings);
      mask.lookedUp = TakeSnapshot(state);
      mask.cursor.Select(1);
      ShowFieldHelp(state, mask.cursor.Number());
      break;
    case scan::kF2:
      ShowOutcome(state, mask, SaveDay(program));
      break;
    case scan::kF3:
      HelpWindow(state);
      break;
    case scan::kF4:
      ShowOutcome(state, mask, SaveNote(program));
      break;
    case scan::kF5:
      // An Enter the menu ended with moves the mask on, whether typed or from the printer
      // dialog.
      return {.enterLeft = OutputMenu(program, mask.today).IsCharacter(kEnter)};
    case scan::kF6:
      EditParameters(state, program.settings.parameterRecord);
      break;
    case scan::kF7:
      if (const MaskSaveResult deleted = DeleteDay(program);
          deleted.outcome == SaveOutcome::kLocked)
        ShowMessage(state, deleted.message);
      break;
    case scan::kF8: {
      // A file of the account that cannot be read is named here, as a month file is; what
      // was typed stays.
      const AccountResult account = AccountScreen(program, ReadMaskEntry(state));
      if (account.fault) ShowMessage(state, *account.fault);
      if (account.lookUp) TypeDateAndLookUp(program, mask, *account.lookUp);
      break;
    }
    case scan::kF10:
      return {.result = EndQuestion(program, mask)};
    default:  // F9 and every other key: nothing
      break;
  }
  return {};
}

// Checks the status field when the cursor leaves it with `key`, Up or Down; runs the direct
// entry of overtime for status 8. Returns the key to dispatch: `key`, or the Enter or Esc
// that ended the overtime entry.
KeyPress LeaveStatusField(ScreenState& state, FieldCursor& cursor, const KeyPress& key) {
  const MainField& statusCell = MainFieldAt(kStatusField);
  const std::string status =
      ReadScreenText(state, statusCell.row, statusCell.column, statusCell.column);
  if (FindDayStatus(status) == nullptr) {
    // The move that follows brings the cursor back, or one further up.
    cursor.Select(cursor.Number() - 1);
    return key;
  }
  Console& console = state.console;
  WholeScreen(console);
  if (status == "8") {
    console.WriteAt(MainFieldAt(kLeaveField).column, MainFieldAt(kLeaveField).row, "00:00");
    console.WriteAt(MainFieldAt(kArrivalField).column, MainFieldAt(kArrivalField).row, "00:00");
    SetAttributeRun(state, statusCell.column, statusCell.row, 1, kAttrNormal);
    // The entry starts from the overtime the mask shows (a looked-up day's), "000:0" when
    // it shows none.
    if (ReadScreenText(state, kOvertimeRow, kOvertimeColumn,
                       kOvertimeColumn + kOvertimeCells - 1) == std::string(kOvertimeCells, ' ')) {
      console.WriteAt(kOvertimeColumn, kOvertimeRow, "000:0");
    }
    // The colon stands in its place, also in a day saved with a digit there (which the
    // evaluation never read), so that the cells show the hours that count.
    console.WriteAt(kOvertimeColumn + kOvertimeColonCell - 1, kOvertimeRow, ":");
    // Hours and tenths, HHH:D: the colon is passed over as in the times, so that "0025"
    // is 002:5 as it is typed, and "012:5" typed with its colon stays 012:5. Esc returns at
    // once: the status field stays active, the cells keep what was typed.
    const PromptResult entry = EditFixedCells(state, kOvertimeColumn, kOvertimeRow, kOvertimeCells,
                                              {kOvertimeColonCell, ':'});
    if (entry.end == PromptEnd::kCancelled) return entry.key;
    cursor.Select(cursor.Number() + 1);
    SetAttributeRun(state, kOvertimeColumn, kOvertimeRow, 5, kAttrNormal);
    // The Enter is acted on in the next pass: the cursor ends one field below the first
    // remark line.
    return entry.key;
  }
  console.WriteAt(kOvertimeColumn, kOvertimeRow, std::string(10, ' '));
  console.WriteLineEnd();
  return key;
}

}  // namespace

MaskResult EditMainMask(Program& program, const CalendarDate& today) {
  ScreenState& state = program.screen;
  MainMaskState mask(today);
  FieldCursor& cursor = mask.cursor;
  state.idleSeconds = 0;
  state.lastSecond = 0;
  SetCursorVisible(state, true);
  cursor.Place(MainFieldAt(1).column, MainFieldAt(1).row);
  state.console.GoTo(cursor.Column(), cursor.Row());
  SetMaskColours(state);
  // The first pass acts as Enter in the day field: on to the month, with a look-up.
  KeyPress key = kEnterKey;
  for (;;) {
    SetMaskColours(state);
    // Enter (and what counts as Enter: Esc, a full field) is a move down.
    if (key.IsCharacter(kEnter)) key = KeyPress::Extended(scan::kDown);
    if (cursor.Number() == kStatusField &&
        (key.IsScanCode(scan::kDown) || key.IsScanCode(scan::kUp))) {
      key = LeaveStatusField(state, cursor, key);
    }
    PaintField(state, cursor, kAttrNormal);
    const Dispatched dispatched = Dispatch(program, mask, key);
    if (dispatched.result) return *dispatched.result;
    cursor.Place(MainFieldAt(cursor.Number()).column, MainFieldAt(cursor.Number()).row);
    if (dispatched.edit != EditState::kCursorMoved) {
      WholeScreen(state.console);
      PaintField(state, cursor, kAttrHighlight);
      OpenFieldWindow(state, cursor.Number());
    }
    SetMaskColours(state);
    key = dispatched.enterLeft
              ? kEnterKey
              : TypeIntoField(state, cursor.Column(), cursor.Row(), TypingOf(cursor.Number()));
  }
}

}  // namespace horalis
