#include "common/cp437.h"
#include "common/directory_lock.h"
#include "core/stored_day.h"
#include "entry/day_operations.h"
#include "entry/read_mask_entry.h"
#include "screen/screen_text.h"
#include "widgets/yes_no_question.h"

namespace horalis {
namespace {

bool AskToDelete(ScreenState& screen) {
  AskYesNo(screen, 55, 14, "Löschen ?  J/N   "_cp);
  screen.console.GoTo(55, 14);
  screen.console.Write(std::string(24, ' '));
  return screen.answerKey == 'J';
}

}  // namespace

SaveOutcome DeleteDay(Program& program) {
  ScreenState& screen = program.screen;
  if (!AskToDelete(screen)) return SaveOutcome::kSaved;
  screen.messageLine.clear();
  screen.console.GoTo(6, 21);
  screen.console.Write(std::string(51, ' '));
  SetCursorVisible(screen, false);
  SaveOutcome outcome = SaveOutcome::kSaved;
  try {
    EmptyEntry(ReadMaskEntry(screen),
               program.settings.parameterRecord[ParameterSlot::currentPassword]);
  } catch (const DirectoryInUse& locked) {
    screen.messageLine = DirectoryInUseMessage(locked.FileName());
    outcome = SaveOutcome::kLocked;
  }
  SetCursorVisible(screen, true);
  return outcome;
}

}  // namespace horalis
