#include "entry/edit_main_mask.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "common/cp437.h"
#include "common/keys.h"
#include "core/day_status.h"
#include "entry/day_operations.h"
#include "entry/look_up_guard.h"
#include "entry/main_mask.h"
#include "help/help_window.h"
#include "params/parameter_screen.h"
#include "reports/output_menu.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "widgets/field_typing.h"
#include "widgets/fixed_cell_prompt.h"
#include "widgets/yes_no_question.h"

namespace horalis {
namespace {

constexpr int kColonCell = 3;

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

void PaintField(ScreenState& state, std::uint8_t attribute) {
  SetAttributeRun(state, state.fieldColumn, state.fieldRow, MainFieldAt(state.fieldNumber).width,
                  attribute);
}

// The active field as the console's window, one cell wider than the field: the cursor on
// that spare cell says that the field is full.
void OpenFieldWindow(ScreenState& state) {
  const MainField& field = MainFieldAt(state.fieldNumber);
  state.console.Window(field.column, field.row, field.column + field.width, field.row);
}

// Row 21 shows MessageLine, blinking.
void ShowMessage(ScreenState& state) {
  Console& console = state.console;
  WholeScreen(console);
  console.WriteAt(6, kMessageRow, std::string(50, ' '));
  console.WriteAt(6, kMessageRow, state.messageLine);
  SetAttributeRun(state, 6, kMessageRow, 50, kAttrAlert);
}

// After a save or a note: the message line is emptied, and shows why when it was rejected.
// What was saved is what the mask now holds: nothing typed is left to protect.
void ShowOutcome(Program& program, SaveOutcome outcome) {
  ScreenState& screen = program.screen;
  WholeScreen(screen.console);
  screen.console.WriteAt(6, kMessageRow, std::string(50, ' '));
  if (outcome != SaveOutcome::kSaved) {
    ShowMessage(screen);
  } else {
    program.lookedUpMask = TakeSnapshot(screen);
  }
}

// F10: "Sichern ?", then save on J; a rejected save starts the mask afresh. A save refused
// for a locked directory keeps the mask as typed, with its message, and the program runs on.
std::optional<MaskResult> EndQuestion(Program& program) {
  ScreenState& screen = program.screen;
  AskYesNo(screen, 55, 14, "Sichern ?  J/N   ");
  screen.console.Write(screen.answerKey);
  if (screen.answerKey != 'J') return MaskResult::kEndProgram;
  switch (SaveDay(program)) {
    case SaveOutcome::kSaved:
      return MaskResult::kEndProgram;
    case SaveOutcome::kRejected:
      return MaskResult::kRestartMask;
    case SaveOutcome::kLocked:
      screen.console.GoTo(55, 14);
      screen.console.Write(std::string(24, ' '));
      ShowOutcome(program, SaveOutcome::kLocked);
      return std::nullopt;
  }
  return MaskResult::kEndProgram;
}

// What follows every move onto another field with Up or Down.
void AfterVerticalMove(Program& program) {
  ScreenState& screen = program.screen;
  if (screen.fieldNumber == kStatusField) {
    ShowStatusLegend(screen, program.settings.parameterRecord);
  } else {
    screen.console.Window(29, 4, 78, 15);
    screen.console.ClearWindow();
  }
  // Onto a date field: the stored day is looked up, unless that would throw away what was
  // typed for this very date; the screen then stays as it is.
  if (screen.fieldNumber <= 4 && !LookUpWouldDiscardTyping(screen, program.lookedUpMask)) {
    LookUpDay(program);
    ShowMessage(screen);
    program.lookedUpMask = TakeSnapshot(screen);
  }
  ShowFieldHelp(screen);
}

// Acts on a key that the typing loop left over; returns the mask's result after F10.
std::optional<MaskResult> Dispatch(Program& program) {
  ScreenState& state = program.screen;
  switch (state.lastKey) {
    case scan::kF1:
      WholeScreen(state.console);
      state.console.ClearWindow();
      DrawMainMask(state, program.settings);
      program.lookedUpMask = TakeSnapshot(state);
      state.fieldNumber = 1;
      ShowFieldHelp(state);
      break;
    case scan::kF2:
      ShowOutcome(program, SaveDay(program));
      break;
    case scan::kF3:
      HelpWindow(state);
      break;
    case scan::kF4:
      ShowOutcome(program, SaveNote(program));
      break;
    case scan::kF5:
      OutputMenu(program);
      break;
    case scan::kF6:
      EditParameters(state, program.settings.parameterRecord);
      break;
    case scan::kF7:
      if (DeleteDay(program) == SaveOutcome::kLocked) ShowMessage(state);
      break;
    case scan::kF10:
      return EndQuestion(program);
    case scan::kUp:
      state.fieldNumber = state.fieldNumber == 1 ? kMainFieldCount : state.fieldNumber - 1;
      AfterVerticalMove(program);
      break;
    case scan::kDown:
      state.fieldNumber = state.fieldNumber == kMainFieldCount ? 1 : state.fieldNumber + 1;
      AfterVerticalMove(program);
      break;
    case scan::kRight:
      MoveCursorRight(state, TypingOf(state.fieldNumber));
      break;
    case scan::kLeft:
      MoveCursorLeft(state, TypingOf(state.fieldNumber));
      break;
    default:  // F8, F9 and every other key: nothing
      break;
  }
  return std::nullopt;
}

}  // namespace

void LeaveStatusField(ScreenState& state) {
  const MainField& statusCell = MainFieldAt(kStatusField);
  const std::string status =
      ReadScreenText(state, statusCell.row, statusCell.column, statusCell.column);
  if (FindDayStatus(status) == nullptr) {
    --state.fieldNumber;  // the move that follows brings the cursor back, or one further up
    return;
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
    // Esc returns at once: the status field stays active, the cells keep what was typed.
    if (EditFixedCells(state, kOvertimeColumn, kOvertimeRow, kOvertimeCells) ==
        PromptEnd::kCancelled)
      return;
    ++state.fieldNumber;
    SetAttributeRun(state, kOvertimeColumn, kOvertimeRow, 5, kAttrNormal);
    state.lastKey = kEnter;
    return;
  }
  console.WriteAt(kOvertimeColumn, kOvertimeRow, std::string(10, ' '));
  console.WriteLineEnd();
}

MaskResult EditMainMask(Program& program) {
  ScreenState& state = program.screen;
  program.lookedUpMask.reset();
  state.idleSeconds = 0;
  state.lastSecond = 0;
  SetCursorVisible(state, true);
  state.fieldNumber = 1;
  state.fieldColumn = MainFieldAt(1).column;
  state.fieldRow = MainFieldAt(1).row;
  // The first pass acts as Enter in the day field: on to the month, with a look-up.
  state.lastKey = kEnter;
  state.console.GoTo(state.fieldColumn, state.fieldRow);
  SetMaskColours(state);
  for (;;) {
    state.editState = EditState::kNormal;
    SetMaskColours(state);
    if (state.lastKey == 0 || state.lastKey == kEnter) {
      if (state.lastKey == 0) state.lastKey = state.platform.ReadKey();
      if (state.lastKey == kEnter) state.lastKey = scan::kDown;
      if (state.fieldNumber == kStatusField &&
          (state.lastKey == scan::kDown || state.lastKey == scan::kUp)) {
        LeaveStatusField(state);
      }
      PaintField(state, kAttrNormal);
      if (const auto result = Dispatch(program)) return *result;
    }
    state.fieldColumn = MainFieldAt(state.fieldNumber).column;
    state.fieldRow = MainFieldAt(state.fieldNumber).row;
    if (state.editState != EditState::kCursorMoved) {
      WholeScreen(state.console);
      PaintField(state, kAttrHighlight);
      OpenFieldWindow(state);
    }
    SetMaskColours(state);
    TypeIntoField(state, TypingOf(state.fieldNumber));
  }
}

}  // namespace horalis
