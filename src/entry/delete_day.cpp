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
  const Answer answer = AskYesNo(screen, 55, 14, "Löschen ?  J/N   "_cp);
  screen.console.GoTo(55, 14);
  screen.console.Write(std::string(24, ' '));
  return answer == Answer::kYes;
}

}  // namespace

MaskSaveResult DeleteDay(Program& program) {
  ScreenState& screen = program.screen;
  if (!AskToDelete(screen)) return {};
  screen.console.GoTo(6, 21);
  screen.console.Write(std::string(51, ' '));
  SetCursorVisible(screen, false);
  MaskSaveResult result;
  try {
    EmptyEntry(ReadMaskEntry(screen),
               program.settings.parameterRecord[ParameterSlot::currentPassword]);
  } catch (const DirectoryInUse& locked) {
    result = {SaveOutcome::kLocked, DirectoryInUseMessage(locked.FileName())};
  }
  SetCursorVisible(screen, true);
  return result;
}

}  // namespace horalis
