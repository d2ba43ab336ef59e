#include "app/start_password.h"

#include <string>

#include "common/cp437.h"
#include "core/password.h"
#include "entry/main_mask.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"
#include "widgets/fixed_cell_prompt.h"

namespace horalis {
namespace {

constexpr int kPasswordLength = 5;

}  // namespace

bool CreatePassword(Program& program) {
  constexpr int kFirstCell = 55;
  constexpr int kRow = 6;
  Console& console = program.screen.console;
  console.Window(1, 1, kScreenColumns, kScreenRows);
  console.ClearWindow();
  console.WriteAt(10, kRow, "Bitte erstellen Sie Ihr Passwort        :    ");
  console.Write(program.settings.parameterRecord[ParameterSlot::currentPassword]);
  SetCursorVisible(program.screen, true);
  console.WriteAt(10, 9, "Abbruch mit ESC .");
  console.WriteAt(10, 8, "Es sind 5 Zeichen erforderlich !");
  console.WriteAt(10, 12, "Ohne diese Passwort können Sie dieses Programm nicht starten !"_cp);
  console.WriteAt(10, 13, "Dieses Passwort gut im Gedächtnis behalten !!!!!"_cp);
  SetAttributeRun(program.screen, 10, 12, 63, kAttrNotice);
  SetAttributeRun(program.screen, 10, 13, 60, kAttrNotice);

  if (EditFixedCells(program.screen, kFirstCell, kRow, kPasswordLength).end ==
      PromptEnd::kCancelled)
    return false;

  SetAttributeRun(program.screen, kFirstCell, kRow, kPasswordLength, kAttrNormal);
  SetCursorVisible(program.screen, true);
  program.settings.parameterRecord[ParameterSlot::currentPassword] =
      ReadScreenText(program.screen, kRow, kFirstCell, kFirstCell + kPasswordLength - 1);
  return true;
}

bool CheckStartPassword(Program& program) {
  constexpr int kFirstCell = 27;
  constexpr int kRow = 6;
  Console& console = program.screen.console;
  console.Window(1, 1, kScreenColumns, kScreenRows);
  console.ClearWindow();
  SetCursorVisible(program.screen, false);
  DrawMaskHeader(program.screen);
  DrawBox(console, 1, 1, 80, 23);

  std::string entry;
  int keystrokes = 0;
  console.WriteAt(10, kRow, "Passwort    :    ");
  console.WriteAt(10, 8, "5 Tastendrücke erforderlich !"_cp);
  SetCursorVisible(program.screen, true);
  console.WriteAt(2, 24, "Abbruch mit ESC .");
  console.GoTo(kFirstCell, kRow);

  // An extended key gives two codes, 0 and its scan code, and so counts twice; the entry
  // ends after the fifth code, also when that is the 0 of an extended key.
  do {
    SetAttributeRun(program.screen, kFirstCell, kRow, kPasswordLength, kAttrHighlight);
    const KeyPress key = ReadKeyPress(program.screen.platform).UpCased();
    if (key.IsControl(kEsc)) return false;
    if (key.IsControl(kEnter)) break;
    for (int code = 0; code < key.CodeCount() && keystrokes < kPasswordLength; ++code) {
      ++keystrokes;
      console.Write('*');
      entry += static_cast<char>(key.CodeAt(code));
    }
  } while (keystrokes < kPasswordLength);
  SetAttributeRun(program.screen, kFirstCell, kRow, kPasswordLength, kAttrNormal);

  if (PasswordMatches(entry, program.settings.parameterRecord[ParameterSlot::currentPassword]))
    return true;
  SetCursorVisible(program.screen, false);
  console.WriteAt(10, 10, "PASSWORTSCHUTZ AKTIV !");
  SetAttributeRun(program.screen, 10, 10, 30, kAttrAlert);
  program.screen.platform.Delay(3000);
  return false;
}

}  // namespace horalis
