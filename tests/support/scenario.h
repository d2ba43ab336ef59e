// A user's session with the whole program on the scripted backend, in a fresh directory:
//
//   Scenario s{CalendarDate{1995, 3, 5}};
//   s.Press(Key::Enter).Type(kDefaultPassword).Press(Key::F10);
//   s.Run();
//   EXPECT_EQ(s.Text(2, 25, 37), "H O R A L I S");
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scripted/scripted_platform.h"
#include "program/program.h"
#include "support/default_password.h"
#include "support/temporary_directory.h"

namespace horalis::testing {

enum class Key {
  kEnter,
  kEsc,
  kTab,
  kBackspace,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kUp,
  kDown,
  kLeft,
  kRight,
  kPgUp,
  kPgDn,
  kHome,
  kEnd,
  kInsert,
  kDelete,
  kWithoutMeaning,  // an Alt chord, Shift-Tab, Ctrl-Left: an extended key no screen acts on
};

// The bytes the keyboard gives for a named key (0 and the scan code for extended keys).
std::vector<std::uint8_t> KeyBytes(Key key);

// A step of a key script kept as data (a test's table of cases): text or a named key.
using KeyStep = std::variant<std::string, Key>;

class Scenario {
 public:
  explicit Scenario(CalendarDate date, TimeOfDay time = {9, 0, 0, 0});

  // Script steps.
  // Each character as its code page 437 key, as the terminal gives it: "•" (7) and "♪"
  // (13) as typed glyphs, "\r" as Enter; characters without a byte (€) are dropped.
  Scenario& Type(std::string_view utf8);
  Scenario& Press(Key key);
  // Each step in turn: text as Type takes it, a named key as Press does.
  Scenario& Play(const std::vector<KeyStep>& steps);
  Scenario& Idle(double seconds);
  // The next key comes after the program has polled the keyboard this many times without
  // waiting (while it reads files or prints).
  Scenario& AfterPolls(int polls);
  // Remembers the screen dump at the moment the program next waits for a key.
  Scenario& Snapshot();
  // Runs any check or change at the moment the program next waits for a key.
  Scenario& Then(std::function<void()> action);

  // First start with the default password, then the start password: the mask follows.
  Scenario& StartFirstTime();
  // A later start: types the password.
  Scenario& StartWith(std::string_view password);
  // The files of an earlier run (default parameters, these last times), then the start
  // with the default password: the mask follows with the cursor in the month field.
  Scenario& StartInMask(std::string_view lastArrival = "07:00",
                        std::string_view lastLeave = "15:12");

  // Whether the main mask is on the screen (its labels), as after an accepted password.
  bool InMask() const;
  // The main mask's field the editor is in, as the screen shows it: the highlighted field
  // that holds the cursor (its spare cell included); 0 when the cursor is in none.
  int ActiveField() const;
  // The same for the parameter screen's fields.
  int ActiveParameterField() const;
  // Where the cursor is.
  int CursorColumn() const { return platform_.CursorColumn(); }
  int CursorRow() const { return platform_.CursorRow(); }
  bool CursorShown() const { return platform_.GetCursorShape().Visible(); }

  // Runs the program; returns its exit code, or nothing when the script ran out first.
  std::optional<int> Run();

  // The screen now.
  std::string Text(int row, int firstColumn, int lastColumn) const;
  std::uint8_t Attribute(int column, int row) const;
  std::string Dump() const;
  const std::vector<std::string>& Snapshots() const { return snapshots_; }

  // Files in the program's directory.
  bool FileExists(std::string_view name) const;
  std::string FileBytes(std::string_view name) const;
  void WriteFile(std::string_view name, std::string_view bytes) const;
  std::vector<std::string> FileNames() const;

  ScriptedPlatform& Platform() { return platform_; }
  Program& State() { return program_; }

 private:
  TemporaryDirectory directory_;
  ScriptedPlatform platform_;
  Program program_;
  std::vector<std::string> snapshots_;
};

// Runs the scenario; the error number of the IoError that ended it, or nothing when the
// script ran out first.
std::optional<int> IoErrorOfRun(Scenario& s);

// The error that ended the run: its number and the file it names; 0 and empty when none did.
struct RunError {
  int error = 0;
  std::string file;
};
RunError RunErrorOf(Scenario& s);

// The main mask's rows as text, all but the help line of the active field: after a report
// the mask goes on with the Enter that answered the prompt, which moves it to the next field.
std::vector<std::string> MaskRows(const Scenario& s);

}  // namespace horalis::testing
