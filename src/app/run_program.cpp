#include "app/run_program.h"

#include "app/load_or_create_parameters.h"
#include "app/start_password.h"
#include "common/file_journal.h"
#include "common/file_services.h"
#include "entry/edit_main_mask.h"
#include "entry/main_mask.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

constexpr int kDissolveSteps = 10000;
// The dissolve is shown in 100 frames of 10 ms, so that it lasts about a second, as it did
// on the machines the program was written for.
constexpr int kDissolveStepsPerFrame = 100;
constexpr int kDissolveFrameMilliseconds = 10;

int EndSequence(Program& program) {
  DissolveScreen(program.screen);
  SetCursorVisible(program.screen, true);
  program.screen.console.ClearWindow();
  return 0;
}

}  // namespace

void DissolveScreen(ScreenState& state) {
  Console& console = state.console;
  console.Window(1, 1, kScreenColumns, kScreenRows);
  SetCursorVisible(state, false);
  for (int step = 1; step <= kDissolveSteps; ++step) {
    const int column = state.random.Below(82);
    const int row = state.random.Below(25);
    console.GoTo(column, row);  // column 0, 81 and row 0 are outside and ignored
    console.Write(' ');
    if (step % kDissolveStepsPerFrame == 0) state.platform.Delay(kDissolveFrameMilliseconds);
  }
}

int RunProgram(Program& program) {
  // What a crash left half-written is of no use to anyone; a change of several files that
  // it interrupted after its commit is completed, before any file is read.
  RemoveStaleTemporaryFiles();
  CompleteInterruptedChange();
  ScreenState& screen = program.screen;
  SelectVideoSegment(screen);
  SetMaskColours(screen);
  if (!LoadOrCreateParameters(program)) return 0;
  if (!CheckStartPassword(program)) return EndSequence(program);
  // The mask is drawn afresh until F10 ends the program.
  for (;;) {
    screen.console.Window(1, 1, kScreenColumns, kScreenRows);
    screen.console.ClearWindow();
    const CalendarDate today = DrawMainMask(screen, program.settings);
    SetMaskColours(screen);
    if (EditMainMask(program, today) == MaskResult::kEndProgram) break;
  }
  return EndSequence(program);
}

}  // namespace horalis
