#include "common/directory_lock.h"
#include "core/stored_day.h"
#include "entry/day_operations.h"
#include "entry/read_mask_entry.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

MaskSaveResult Store(Program& program, DayKind kind) {
  ScreenState& screen = program.screen;
  Console& console = screen.console;
  console.Window(1, 1, kScreenColumns, kScreenRows);
  console.GoTo(6, 21);
  console.Write(std::string(52, ' '));
  SetCursorVisible(screen, false);

  const std::string& password = program.settings.parameterRecord[ParameterSlot::currentPassword];
  try {
    if (auto message = SaveEntry(ReadMaskEntry(screen), password, kind).rejection) {
      SetCursorVisible(screen, true);
      return {SaveOutcome::kRejected, std::move(*message)};
    }
  } catch (const DirectoryInUse& locked) {
    SetCursorVisible(screen, true);
    return {SaveOutcome::kLocked, DirectoryInUseMessage(locked.FileName())};
  }
  SetCursorVisible(screen, true);
  return {};
}

}  // namespace

MaskSaveResult SaveDay(Program& program) {
  return Store(program, DayKind::kDay);
}

MaskSaveResult SaveNote(Program& program) {
  return Store(program, DayKind::kNote);
}

}  // namespace horalis
