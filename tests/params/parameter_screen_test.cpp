/*
 * Plays keys into the parameter screen through a Scenario and checks the result in three places:
 * the cells and cursor on the screen, the bytes of horalis.par, and the parameter record in the
 * program's state. A test starts in the mask, opens the screen with F6, queues its keys and then
 * calls Run; the results are read only after that. Keys change the screen first. F2, or F7
 * answered with J, carries the fields into the record and the file, while F1, F5 and F7 answered
 * with N fall back to what was stored last.
 */
#include "params/parameter_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp437.h"
#include "core/parameter_file.h"
#include "screen/attributes.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

const CalendarDate kDate{1995, 3, 5};

// A record is 26 slots of 81 bytes, 2106 in all; a slot is a length byte followed by room for 80
// characters. Record 2, slot 1 has its length at 2 * 2106 + 81 = 4293 and its text from 4294. The
// cast keeps a length above 127 from turning negative.
std::string SlotText(const std::string& file, std::size_t record, std::size_t slot) {
  const std::size_t offset = record * 2106 + slot * 81;
  return file.substr(offset + 1, static_cast<unsigned char>(file[offset]));
}

TEST(ParameterScreen, Layout) {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF6);
  s.Run();
  SCOPED_TRACE(s.Dump());
  const std::pair<int, std::string> rows[] = {
      {5, "Stunden pro Tag      : 7.20    Std. : x/10-Stunde"},
      {8, "Arbeitsbeginn        : 07:00   Uhr    Kernarbeitszeit !"},
      {10,
       "Passwort             : " + std::string(kDefaultPassword) + "   5 Zeichen erforderlich !"},
      {12, "Stundenlohn          : 060.32  DM"},
      {15, "Faktor Überstunden   : 0.50"},
      {16, "Freiwillige Zulagen  : 000350  DM "},
      {18, "Alter Urlaub         : 022     Tage"},
      {19, "Berechnungsart       : 1       1 = Minutentakt   2 = 6-Minutentakt"},
      {21, "Text                 : " + std::string(50, ' ')},
  };
  // The last column is counted in code page 437 bytes, one for each cell, because an umlaut takes
  // two bytes in UTF-8. "Faktor Überstunden   : 0.50" fills 27 cells, so it is read from column 6
  // to 32.
  for (const auto& [row, text] : rows) {
    EXPECT_EQ(s.Text(row, 6, 5 + static_cast<int>(Utf8ToCp437(text).size())), text) << row;
  }
  EXPECT_EQ(s.Text(24, 1, 80),
            "F1 MASKE   F2 SICHERN   F3         F4         F5ABBRECHEN  F6           F7 ENDE ");
  // One character for each of the 80 columns, H where the key's label is highlighted; the key
  // names between them stay normal.
  const std::string highlighted =
      "..HHHHHHH....HHHHHHHHH....HHHHHHH....HHHHHHH....HHHHHHHHH....HHHHHHHHH....HHHHHH";
  for (int column = 1; column <= 80; ++column) {
    const bool label = highlighted[static_cast<std::size_t>(column - 1)] == 'H';
    EXPECT_EQ(s.Attribute(column, 24), label ? kAttrHighlight : kAttrNormal) << column;
  }
  EXPECT_EQ(s.Text(22, 6, 66), "Hier die Sollarbeitszeit pro Tag eingeben ! (Format beachten)");
  EXPECT_EQ(s.Text(2, 25, 37), "H O R A L I S");  // the header and frame stay
  EXPECT_EQ(s.Text(23, 1, 1), "╚");
  EXPECT_EQ(s.Attribute(29, 5), kAttrHighlight);
  EXPECT_EQ(s.CursorColumn(), 29);
  EXPECT_EQ(s.CursorRow(), 5);
}

// The mask is given unsaved input first, so the test also shows that this input survives the visit
// to the parameter screen.
TEST(ParameterScreen, LeavingWithoutStoringRestoresTheMask) {
  struct Case {
    const char* what;
    std::vector<Key> leave;
    std::string answer;
  } cases[] = {{"F5", {Key::kF5}, ""}, {"F7 and N", {Key::kF7}, "n"}};
  for (const Case& c : cases) {
    Scenario s{kDate};
    std::string before;
    s.StartInMask().Type("04").Press(Key::kDown).Type("08");  // month, then the arrival
    // Runs in its place in the key sequence, just before F6, so `before` is filled only once Run
    // has been called.
    s.Then([&] { before = s.Dump(); });
    s.Press(Key::kF6).Type("9").Press(Key::kDown).Type("1111");
    for (const Key key : c.leave)
      s.Press(key);
    s.Type(c.answer).Idle(1);
    // Run has to come first: it plays the keys, and the file is read as they left it.
    const std::string file = [&] {
      s.Run();
      return s.FileBytes("horalis.par");
    }();
    SCOPED_TRACE(c.what);
    // The file is one record written three times over, here still with the default values.
    EXPECT_EQ(file, [] {
      const auto bytes = EncodeParameterRecord(DefaultParameters());
      const std::string one(bytes.begin(), bytes.end());
      return one + one + one;
    }());
    EXPECT_EQ(s.State().settings.parameterRecord, DefaultParameters());
    // The field window is opened afresh, so the cursor stands on the field's first cell.
    EXPECT_EQ(s.Dump(), before.replace(before.find("cursor 24,9"), 11, "cursor 21,9"));
    EXPECT_EQ(s.ActiveField(), 4);
  }
}

TEST(ParameterScreen, StoringWithF2AndF7) {
  struct Case {
    const char* what;
    std::vector<std::string> steps;  // "#F2", "#F5", "#F7", "#Down", or text
    std::string hoursPerDay;
    std::string lunchBreak;
  } cases[] = {
      {"F2 stores, F5 keeps what F2 stored", {"8", "#F2", "#Down", "1", "#F5"}, "8.20", "0.75"},
      {"F7 and J stores", {"8", "#Down", "1", "#F7", "j"}, "8.20", "1.75"},
      {"F2 then F7 and N keeps the F2 values",
       {"6", "#F2", "#Down", "1", "#F7", "n"},
       "6.20",
       "0.75"},
  };
  for (const Case& c : cases) {
    // A fresh Scenario for each case, so that no stored value reaches the next one.
    Scenario s{kDate};
    s.StartInMask().Press(Key::kF6);
    for (const std::string& step : c.steps) {
      if (step == "#F2")
        s.Press(Key::kF2);
      else if (step == "#F5")
        s.Press(Key::kF5);
      else if (step == "#F7")
        s.Press(Key::kF7);
      else if (step == "#Down")
        s.Press(Key::kDown);
      else
        s.Type(step);
    }
    s.Run();
    SCOPED_TRACE(c.what);
    const std::string file = s.FileBytes("horalis.par");
    // Three records of 2106 bytes. A shorter file would make the slot offsets below run past its
    // end.
    ASSERT_EQ(file.size(), 6318u);
    // Reads the last of the three copies, then compares the record in memory, so that file and
    // state cannot drift apart unnoticed.
    EXPECT_EQ(SlotText(file, 2, 0), c.hoursPerDay);
    EXPECT_EQ(SlotText(file, 2, 1), c.lunchBreak);
    EXPECT_EQ(s.State().settings.parameterRecord[ParameterSlot::hoursPerDay], c.hoursPerDay);
    EXPECT_EQ(s.State().settings.parameterRecord[ParameterSlot::lunchBreak], c.lunchBreak);
  }
}

TEST(ParameterScreen, TheFileAfterF2) {
  Scenario s{kDate};
  // Fourteen steps down from the first field lead to the calculation method; a field added before
  // it changes this count.
  std::vector<Key> toMethod(14, Key::kDown);
  s.StartInMask().Press(Key::kF6);
  for (const Key key : toMethod)
    s.Press(key);
  // No Down is needed between the two: the method has one cell, and filling it moves the cursor on
  // to the text line.
  s.Type("3").Type("freier text");  // method 3, then the first text line
  s.Press(Key::kF2);
  s.Run();
  const std::string file = s.FileBytes("horalis.par");
  ASSERT_EQ(file.size(), 6318u);
  // With the first copy equal to both others, checking the slots of record 0 below covers all
  // three.
  EXPECT_EQ(file.substr(0, 2106), file.substr(2106, 2106));
  EXPECT_EQ(file.substr(0, 2106), file.substr(4212, 2106));
  // The text lines are stored in capitals and padded to 50 characters, 11 + 39 for the first. An
  // empty text in this list means a length byte of 0, not a slot of blanks.
  const std::pair<std::size_t, std::string> slots[] = {
      {0, "7.20"},
      {1, "0.75"},
      {2, "0.25"},
      {3, "07:00"},
      {4, "15:12"},
      {5, "6.00"},
      {6, "060.32"},
      {7, "008095"},
      {8, "0.55"},
      {9, "0.50"},
      {10, "000350"},
      {11, "030"},
      {12, "022"},
      {20, std::string(kDefaultPassword)},
      {21, "1"},  // the method 3 is stored as 1
      {22, "FREIER TEXT" + std::string(39, ' ')},
      {23, std::string(50, ' ')},
      {13, ""},
      {19, ""},
      {24, ""},
      {25, ""},
  };
  for (const auto& [slot, text] : slots)
    EXPECT_EQ(SlotText(file, 0, slot), text) << slot;
  EXPECT_EQ(s.Text(19, 29, 29), "3");  // the screen keeps what was typed
}

// Values start in column 29, so the point of the hours is in column 30. Typing "12" puts 1 into
// column 29 and 2 into column 31, past the point; Backspace then clears column 31 and stays there,
// leaving "1. 0".
TEST(ParameterScreen, TheCursorSkipsSeparators) {
  struct Case {
    const char* what;
    std::vector<Key> toField;
    std::string typed;
    std::vector<Key> after;
    // Where the cursor must stand at the end; `text` is the content of the edited field, which the
    // cursor may have left by then.
    int column;
    int row;
    std::string text;
  } cases[] = {
      {"a digit in the hours moves onto the first digit after the point",
       {},
       "5",
       {},
       31,
       5,
       "5.20"},
      {"0830 gives 08:30 and moves on",
       {Key::kDown, Key::kDown, Key::kDown},
       "0830",
       {},
       29,
       9,
       "08:30"},
      {"Right skips the point", {}, "", {Key::kRight}, 31, 5, "7.20"},
      {"Left skips the point", {}, "", {Key::kRight, Key::kLeft}, 29, 5, "7.20"},
      {"Right stops at the last cell",
       {},
       "",
       {Key::kRight, Key::kRight, Key::kRight},
       32,
       5,
       "7.20"},
      {"the wage has its point in cell 4",
       {Key::kDown, Key::kDown, Key::kDown, Key::kDown, Key::kDown, Key::kDown, Key::kDown},
       "123",
       {},
       33,
       12,
       "123.32"},
      {"Backspace erases the cell left of the cursor", {}, "12", {Key::kBackspace}, 31, 5, "1. 0"},
      {"letters in the password are upper-cased",
       {Key::kDown, Key::kDown, Key::kDown, Key::kDown, Key::kDown},
       "ab",
       {},
       31,
       10,
       "AB" + std::string(kDefaultPassword.substr(2))},
  };
  for (const Case& c : cases) {
    Scenario s{kDate};
    s.StartInMask().Press(Key::kF6);
    for (const Key key : c.toField)
      s.Press(key);
    s.Type(c.typed);
    for (const Key key : c.after)
      s.Press(key);
    s.Run();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(s.CursorColumn(), c.column);
    EXPECT_EQ(s.CursorRow(), c.row);
    // A full work begin moves the cursor on to row 9, but the value to check is still the one in
    // row 8. Four characters are read from column 29 to 32.
    EXPECT_EQ(s.Text(c.row == 9 ? 8 : c.row, 29, 28 + static_cast<int>(c.text.size())), c.text);
  }
}

// Up from the first field wraps to the last, and Down from there wraps back.
TEST(ParameterScreen, FieldsCycle) {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF6).Press(Key::kUp);
  s.Run();
  EXPECT_EQ(s.CursorRow(), 21);  // from the first field up to the last text line
  EXPECT_EQ(s.Text(22, 6, 49), "Hier kann eine Bemerkung eingetragen werden.");
  Scenario t{kDate};
  // F3 and F4 have no label on this screen and must leave the cursor where it is.
  t.StartInMask().Press(Key::kF6).Press(Key::kUp).Press(Key::kDown).Press(Key::kF3).Press(Key::kF4);
  t.Run();
  EXPECT_EQ(t.CursorRow(), 5);
}

// Both typed digits are dropped, not just the one in the active field, and the cursor returns to
// the first field. Nothing was stored, so the record still holds 7.20 and 0.75.
TEST(ParameterScreen, F1RedrawsFromTheRecord) {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF6).Type("9").Press(Key::kDown).Type("1").Press(Key::kF1);
  s.Run();
  EXPECT_EQ(s.Text(5, 29, 32), "7.20");
  EXPECT_EQ(s.Text(6, 29, 32), "0.75");
  EXPECT_EQ(s.CursorRow(), 5);
}

// The legend must take the hour from the record just stored, without a restart of the program.
TEST(ParameterScreen, ANewWorkBeginShowsInTheLegend) {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF6).Press(Key::kDown).Press(Key::kDown).Press(Key::kDown);
  s.Type("0630").Press(Key::kF7).Type("j");
  // Back in the mask (month field): down to the status field.
  s.Press(Key::kDown).Press(Key::kDown).Press(Key::kDown).Press(Key::kDown);
  s.Run();
  EXPECT_EQ(s.Text(14, 29, 39), "A Vor 06:30");
}

// One session changes the password and saves a day; two more then start from its files, one with
// the old password and one with the new.
TEST(ParameterScreen, ANewPasswordIsCarriedAndAskedFor) {
  static_assert(kDefaultPassword != "NEU12",
                "the default password may not be NEU12, the new password of this test");
  std::string parameterFile;
  std::string lastTimes;
  std::string monthFile;
  {
    // The block ends this session before the next ones start; the files are kept as strings, which
    // outlive it.
    Scenario s{kDate};
    s.StartInMask();
    s.Press(Key::kF6);
    for (int i = 0; i < 5; ++i)
      s.Press(Key::kDown);
    s.Type("neu12").Press(Key::kF7).Type("j");
    s.Press(Key::kF2);  // today, 07:00 to 15:12, saved under the new password
    s.Run();
    parameterFile = s.FileBytes("horalis.par");
    lastTimes = s.FileBytes("horalis1.dat");
    monthFile = s.FileBytes("1995.03");
  }
  // A month record has 451 bytes and ends with the password: a length byte at 445 and five
  // characters. The day is the 5th, so record 5 is read, from byte 5 * 451 + 445 = 2700. Record 35
  // must carry the new password as well.
  EXPECT_EQ(monthFile.substr(5 * 451 + 445, 6), "\x05NEU12");
  EXPECT_EQ(monthFile.substr(35 * 451 + 445, 6), "\x05NEU12");
  // The new password is typed in small letters although NEU12 is stored, so the start must not
  // depend on the case.
  for (const auto& [password, accepted] :
       {std::pair{std::string(kDefaultPassword), false}, {std::string("neu12"), true}}) {
    Scenario s{kDate};
    s.WriteFile("horalis.par", parameterFile);
    s.WriteFile("horalis1.dat", lastTimes);
    s.StartWith(password);
    const auto exitCode = s.Run();
    // Accepted means that the program is still running, with no exit code, and has reached the
    // mask; either one missing counts as refused.
    EXPECT_EQ(!exitCode.has_value() && s.InMask(), accepted) << password;
  }
}

}  // namespace
}  // namespace horalis::testing
