/*
 * Plays scripted keys into the main mask and checks where the cursor ends up, what the cells show
 * and what reaches the month file. Most tests build a Session, which runs the whole script while
 * it is being constructed, so their expectations see the state left when the keys ran out. Tests
 * that must look midway, or that follow the program to its end, queue their steps on a Scenario
 * themselves and call Run last. Where a test has a table of cases, each case gets its own run, so
 * nothing typed in one shows up in the next.
 */
#include "entry/edit_main_mask.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/month_reader.h"
#include "entry/main_mask.h"
#include "screen/attributes.h"
#include "support/month_file_fixture.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

// The expected texts depend on this date: the month field starts as "03", the year as "1995", and
// the month file is named 1995.03. Changing it means changing those expectations too.
const CalendarDate kDate{1995, 3, 5};

// A session in the mask: the given keys, then the script runs out and the state is read.
struct Session {
  // The keys are only queued by Play; Run works through them. Once the constructor returns, the
  // script is over and the screen can only be read.
  explicit Session(const std::vector<KeyStep>& steps) {
    s.StartInMask();
    s.Play(steps);
    s.Run();
  }
  Scenario s{kDate};
};

// Looks at the first cell of the field only. The field number is used as the table index without
// an offset, so fields count from 1 here, as they do in ActiveField.
std::uint8_t FieldAttribute(Scenario& s, int field) {
  const MainField& cell = kMainFieldTable[static_cast<std::size_t>(field)];
  return s.Attribute(cell.column, cell.row);
}

// With no keys at all the mask already stands on field 2, the month, and not on field 1, the day.
// The key lists of the other tests start counting from there.
TEST(EditMainMask, TheFirstPassMovesToTheMonthField) {
  Session session({});
  Scenario& s = session.s;
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.ActiveField(), 2);
  EXPECT_EQ(s.CursorColumn(), 21);
  EXPECT_EQ(s.CursorRow(), 6);
  EXPECT_TRUE(s.CursorShown());
  EXPECT_EQ(s.Attribute(21, 6), kAttrHighlight);
  EXPECT_EQ(s.Attribute(22, 6), kAttrHighlight);
  // Column 23 lies just past the two month cells, so the highlight must not reach it.
  EXPECT_EQ(s.Attribute(23, 6), kAttrNormal);
  EXPECT_EQ(s.Attribute(21, 5), kAttrNormal);
  EXPECT_EQ(s.Text(22, 6, 72),
            "An dieser Stelle den Monat des zu speichernden Datums eingeben !   ");
  EXPECT_EQ(s.Attribute(6, 21), kAttrAlert);  // the message line after the look-up
}

// Each case starts in the month field. For the colon cases, two Downs lead to field 4, whose cells
// are columns 21 to 25 with the colon in 23: the first Right goes to 22, the second to 24.
TEST(EditMainMask, MovingBetweenFields) {
  struct Case {
    const char* what;
    std::vector<KeyStep> keys;
    int field;
    // The cursor's column at the end, which tells apart keys that leave the field from keys that
    // only move inside it.
    int column;
  } cases[] = {
      {"Enter moves down", {Key::kEnter}, 3, 21},
      {"Esc moves down", {Key::kEsc}, 3, 21},
      {"Down moves down", {Key::kDown}, 3, 21},
      {"Up moves up", {Key::kUp}, 1, 21},
      {"Up from the day field wraps to the last remark line", {Key::kUp, Key::kUp}, 11, 21},
      {"Down from the last remark line wraps to the day field",
       {Key::kUp, Key::kUp, Key::kDown},
       1,
       21},
      {"a full field acts as Enter", {std::string("04")}, 3, 21},
      {"the day field fills with two characters", {Key::kUp, std::string("15")}, 2, 21},
      {"Right stops at the last cell", {Key::kRight, Key::kRight, Key::kRight}, 2, 22},
      {"Left stops at the first cell", {Key::kRight, Key::kLeft, Key::kLeft}, 2, 21},
      {"Right skips the colon", {Key::kDown, Key::kDown, Key::kRight, Key::kRight}, 4, 24},
      {"Right stops at the last time cell",
       {Key::kDown, Key::kDown, Key::kRight, Key::kRight, Key::kRight, Key::kRight, Key::kRight},
       4,
       25},
      {"Left skips the colon",
       {Key::kDown, Key::kDown, Key::kDown, Key::kRight, Key::kRight, Key::kLeft},
       5,
       22},
      {"typing the hours jumps over the colon", {Key::kDown, Key::kDown, std::string("07")}, 4, 24},
      {"F9 does nothing", {Key::kF9, Key::kPgDn}, 2, 21},
      {"F1 goes to the day field", {Key::kDown, Key::kDown, Key::kF1}, 1, 21},
  };
  for (const Case& c : cases) {
    Session session(c.keys);
    Scenario& s = session.s;
    EXPECT_EQ(s.ActiveField(), c.field) << c.what;
    EXPECT_EQ(s.CursorColumn(), c.column) << c.what;
    // Checks the field's first cell, even in cases where the cursor stands further right.
    EXPECT_EQ(FieldAttribute(s, c.field), kAttrHighlight) << c.what;
  }
}

// Two Downs from the month lead to field 4. Looking at all eleven fields also proves that the
// month and year fields, passed on the way, lost their highlight again.
TEST(EditMainMask, OnlyTheActiveFieldIsHighlighted) {
  Session session({Key::kDown, Key::kDown});
  Scenario& s = session.s;
  for (int field = 1; field <= 11; ++field) {
    EXPECT_EQ(FieldAttribute(s, field), field == 4 ? kAttrHighlight : kAttrNormal) << field;
  }
  EXPECT_EQ(s.Text(22, 6, 61), "Hier den Arbeitsbeginn im vorgegebenen Format eingeben !");
}

// Typing replaces the cell under the cursor and inserts nothing: "1" over the month "03" gives
// "13". Backspace differs by field: in the month and the times it only moves back, in a remark
// line it also erases. Six Ups from the month pass fields 1, 11, 10, 9 and 8 and end on 7, the
// first remark line.
TEST(EditMainMask, TypingOverTheFields) {
  struct Case {
    const char* what;
    std::vector<KeyStep> keys;
    int row;
    int firstColumn;
    // Both columns are included in the text. For the remark lines the range runs past the typed
    // letters, so that the blank cells after them are checked as well.
    int lastColumn;
    std::string text;
    // A field that was filled to its last cell hands over to the next one; a partly filled field
    // stays active.
    int field;
  } cases[] = {
      {"0730 gives 07:30 and leaves the field",
       {Key::kDown, Key::kDown, std::string("0730")},
       9,
       21,
       25,
       "07:30",
       5},
      {"the leave time likewise",
       {Key::kDown, Key::kDown, Key::kDown, std::string("1645")},
       10,
       21,
       25,
       "16:45",
       6},
      {"typing 15 into the day", {Key::kUp, std::string("15")}, 5, 21, 22, "15", 2},
      {"Backspace in the month only moves back",
       {std::string("0"), Key::kBackspace, std::string("1")},
       6,
       21,
       22,
       "13",
       2},
      {"Backspace in a time field cannot cross the colon",
       {Key::kDown, Key::kDown, std::string("08"), Key::kBackspace, std::string("1")},
       9,
       21,
       25,
       "08:10",
       4},
      {"Tab in the month does nothing", {Key::kTab, std::string("1")}, 6, 21, 22, "13", 2},
      {"remark letters are upper-cased, umlauts too, ß has no capital",
       {Key::kUp, Key::kUp, Key::kUp, Key::kUp, Key::kUp, Key::kUp, std::string("abc äß z")},
       16,
       21,
       28,
       "ABC Äß Z",
       7},
      {"Tab moves eight cells",
       {Key::kUp, Key::kUp, Key::kUp, Key::kUp, Key::kUp, Key::kUp, Key::kTab, std::string("x")},
       16,
       21,
       30,
       "        X ",
       7},
      {"Backspace erases the cell left of the cursor",
       {Key::kUp, Key::kUp, Key::kUp, Key::kUp, Key::kUp, Key::kUp, std::string("abc"),
        Key::kBackspace, Key::kBackspace, std::string("x")},
       16,
       21,
       24,
       "AX  ",
       7},
      {"Backspace in the first cell erases it",
       {Key::kUp, Key::kUp, Key::kUp, Key::kUp, Key::kUp, Key::kUp, std::string("a"), Key::kLeft,
        Key::kBackspace},
       16,
       21,
       22,
       "  ",
       7},
  };
  for (const Case& c : cases) {
    Session session(c.keys);
    Scenario& s = session.s;
    EXPECT_EQ(s.Text(c.row, c.firstColumn, c.lastColumn), c.text) << c.what;
    EXPECT_EQ(s.ActiveField(), c.field) << c.what;
  }
}

// A remark line has 52 cells, columns 21 to 72. Tab moves eight cells only if the target is still
// inside, otherwise the cursor stays where it is.
TEST(EditMainMask, TabStopsShortOfTheFieldEnd) {
  std::vector<KeyStep> keys(6, Key::kUp);  // month to the first remark line
  keys.push_back(std::string(44, '-'));
  keys.push_back(Key::kTab);  // cell 45: eight more would leave the field
  keys.push_back(std::string("x"));
  Session session(keys);
  // Columns 64 to 66: the last of the 44 dashes, the X in cell 45 where the ignored Tab left the
  // cursor, and an untouched blank.
  EXPECT_EQ(session.s.Text(16, 21 + 43, 21 + 45), "-X ");

  std::vector<KeyStep> fromCell44(6, Key::kUp);
  fromCell44.push_back(std::string(43, '-'));
  fromCell44.push_back(Key::kTab);  // cell 44: cell 52 is still inside
  fromCell44.push_back(std::string("y"));
  Session second(fromCell44);
  // The 43 dashes leave the cursor in column 64, and the Tab takes it to column 72, the last cell.
  EXPECT_EQ(second.s.Text(16, 72, 72), "Y");
  EXPECT_EQ(second.s.ActiveField(), 8);  // the last cell filled the line
}

// Leaving the status field depends on its code: Down and typing go on only with a valid one, while
// Up with an invalid one skips the leave field and lands on arrival. Status 8 opens the overtime
// cells as 000:0, so "801" followed by Esc leaves 010:0. In "123456" the digits 1 to 3 fill the
// hours, 4 passes the colon into the last cell, and 5 and 6 overwrite it there, giving 123:6.
TEST(EditMainMask, StatusField) {
  const std::vector<KeyStep> toStatus = {Key::kDown, Key::kDown, Key::kDown, Key::kDown};
  struct Case {
    const char* what;
    std::vector<KeyStep> keys;
    int field;
    // The code as shown, which is upper-cased even when it is invalid.
    std::string status;
    // Status 8 sets both times to 00:00, and a later change to another code does not bring the old
    // times back, as the last case shows.
    std::string times;     // arrival and leave
    std::string overtime;  // row 13, columns 21-28 (the legend begins in column 29)
    bool legend;
  } cases[] = {
      {"the legend shows on the status field",
       {},
       6,
       "0",
       "07:00 15:12",
       std::string(8, ' '),
       true},
      {"a valid code moves on to the first remark line",
       {std::string("1")},
       7,
       "1",
       "07:00 15:12",
       std::string(8, ' '),
       false},
      {"an invalid code keeps the cursor there",
       {std::string("x")},
       6,
       "X",
       "07:00 15:12",
       std::string(8, ' '),
       true},
      {"Down with an invalid code keeps it too",
       {std::string("x"), Key::kDown},
       6,
       "X",
       "07:00 15:12",
       std::string(8, ' '),
       true},
      {"Up with an invalid code goes to the arrival field",
       {std::string("x"), Key::kUp},
       4,
       "X",
       "07:00 15:12",
       std::string(8, ' '),
       false},
      {"Up with a valid code goes to the leave field",
       {Key::kUp},
       5,
       "0",
       "07:00 15:12",
       std::string(8, ' '),
       false},
      {"status 8 takes the overtime and ends on the second remark line",
       {std::string("8012:5"), Key::kEnter},
       8,
       "8",
       "00:00 00:00",
       "012:5   ",
       false},
      {"the overtime entry stays in its five cells and keeps its colon",
       {std::string("8"), Key::kLeft, std::string("123456"), Key::kRight, Key::kEnter},
       8,
       "8",
       "00:00 00:00",
       "123:6   ",
       false},
      {"four digits pass over the colon, as in the times",
       {std::string("80025"), Key::kEnter},
       8,
       "8",
       "00:00 00:00",
       "002:5   ",
       false},
      {"Right and Left pass over the colon",
       {std::string("812"), Key::kRight, std::string("7"), Key::kLeft, std::string("9"),
        Key::kEnter},
       8,
       "8",
       "00:00 00:00",
       "129:7   ",
       false},
      {"Esc in the overtime entry returns to the status field",
       {std::string("801"), Key::kEsc},
       6,
       "8",
       "00:00 00:00",
       "010:0   ",
       true},
      {"a valid code empties the overtime cells",
       {std::string("8012:5"), Key::kEnter, Key::kUp, Key::kUp, std::string("2")},
       7,
       "2",
       "00:00 00:00",
       std::string(8, ' '),
       false},
  };
  for (const Case& c : cases) {
    // Every case shares the four Downs from the month to the status field; its own keys follow
    // them.
    std::vector<KeyStep> keys = toStatus;
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    Session session(keys);
    Scenario& s = session.s;
    SCOPED_TRACE(c.what);
    EXPECT_EQ(s.ActiveField(), c.field);
    EXPECT_EQ(s.Text(12, 21, 21), c.status);
    EXPECT_EQ(s.Text(9, 21, 25) + " " + s.Text(10, 21, 25), c.times);
    EXPECT_EQ(s.Text(13, 21, 28), c.overtime);
    // Compares two truth values, so a legend that stays on the screen fails the case just as a
    // missing one does.
    EXPECT_EQ(s.Text(4, 29, 42) == "0 Normaler Tag", c.legend);
  }
}

TEST(EditMainMask, DirectOvertimeIsSavedAndCountedAsItIsShown) {
  // Hours and tenths: the evaluation reads the three digits before the colon and the one
  // after it.
  struct Case {
    // Only the overtime part; the 8 that opens the entry is put in front when the keys are built.
    const char* typed;
    std::string saved;
    double hours;
  } cases[] = {
      {"0025", "002:5", 2.5},
      {"012:5", "012:5", 12.5},
      {"0080", "008:0", 8.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Enter has to close the overtime entry before F2 saves the day. The file is complete once the
    // constructor returns, so the reader below can open it.
    Session session({Key::kDown, Key::kDown, Key::kDown, Key::kDown, std::string("8") + c.typed,
                     Key::kEnter, Key::kF2});
    Scenario& s = session.s;
    EXPECT_EQ(s.Text(13, 21, 25), c.saved);
    MonthReader reader("1995.03", s.State().settings.parameterRecord, Evaluation::kEveryDay);
    Totals totals;
    MonthSlot slot;
    // Next goes through the month slot by slot and adds to the totals on the way. The total can
    // equal the day's overtime only because no earlier day contributes any.
    while (slot.day != kDate.day)
      slot = reader.Next(totals);
    EXPECT_EQ(slot.record.Text(day_field::kOvertimeText), c.saved);
    EXPECT_DOUBLE_EQ(totals.dayOvertime, c.hours);
    EXPECT_DOUBLE_EQ(totals.totalOvertime, c.hours);
  }
}

TEST(EditMainMask, TheOvertimeEntryPutsTheColonBackInItsPlace) {
  // A day saved with a digit where the colon stands, as typing over the colon left it:
  // "00250" counted 2.0 hours, which the entry now shows as 002:0.
  Scenario s{kDate};
  StoredDay saved = Worked(kDate.day, "00:00", "00:00", "8");
  saved.overtime = "00250";
  // The file has to exist before the script runs, so that the mask finds the saved day.
  WriteMonthFile("1995.03", {saved});
  s.StartInMask().Press(Key::kDown).Press(Key::kDown).Press(Key::kDown).Press(Key::kDown);
  // The callback runs at this point of the script, between the fourth Down and the fifth, and sees
  // the cells before the entry touches them.
  s.Then([&s] { EXPECT_EQ(s.Text(13, 21, 25), "00250") << "the day as it was saved"; });
  // Down on a status of 8 enters the overtime cells. The entry overwrites the fourth cell with the
  // colon and keeps the other four, so 00250 becomes 002:0.
  s.Press(Key::kDown);
  s.Then([&s] { EXPECT_EQ(s.Text(13, 21, 25), "002:0"); });
  s.Type("0025").Press(Key::kEnter);
  s.Run();
  EXPECT_EQ(s.Text(13, 21, 25), "002:5");
}

// Esc goes back to the status field without taking the highlight off the five overtime cells, so
// two places are highlighted at once. Enter does clear it, as the next test checks.
TEST(EditMainMask, OvertimeCellsStayHighlightedAfterEsc) {
  Session session({Key::kDown, Key::kDown, Key::kDown, Key::kDown, std::string("801"), Key::kEsc});
  Scenario& s = session.s;
  for (int column = 21; column <= 25; ++column)
    EXPECT_EQ(s.Attribute(column, 13), kAttrHighlight);
  EXPECT_EQ(s.Attribute(21, 12), kAttrHighlight);  // the status field is active again
}

TEST(EditMainMask, StatusEightEndsWithTheHelpOfTheSecondRemarkLine) {
  Session session({Key::kDown, Key::kDown, Key::kDown, Key::kDown, std::string("8"), Key::kEnter});
  Scenario& s = session.s;
  // Row 17 is the second remark line: after an overtime entry the first one, in row 16, is passed
  // over.
  EXPECT_EQ(s.CursorRow(), 17);
  EXPECT_EQ(s.Text(22, 6, 63), "Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !");
  for (int column = 21; column <= 25; ++column)
    EXPECT_EQ(s.Attribute(column, 13), kAttrNormal);
}

// Both entries fill their fields, so the cursor has already moved on to field 4 when F1 comes. F1
// puts back the month and year of the date and goes to the day field.
TEST(EditMainMask, F1DropsWhatWasTyped) {
  Session session({std::string("04"), std::string("1999"), Key::kF1});
  Scenario& s = session.s;
  EXPECT_EQ(s.Text(6, 21, 22), "03");
  EXPECT_EQ(s.Text(7, 21, 24), "1995");
  EXPECT_EQ(s.ActiveField(), 1);
  EXPECT_EQ(s.Text(22, 6, 67), "An dieser Stelle den Tag des zu speichernden Datums eingeben !");
}

TEST(EditMainMask, EndQuestionWaitsForJOrN) {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF10).Type("x").Press(Key::kEnter);
  // The question must be looked at from inside the script, because the answer that follows ends
  // the program. Neither the x nor Enter counts as an answer, and the x is not shown.
  s.Then([&s] {
    EXPECT_EQ(s.Text(14, 55, 72), "Sichern ?  J/N    ");  // no answer yet
    for (int column = 55; column <= 79; ++column) {
      EXPECT_EQ(s.Attribute(column, 14), kAttrAlert) << column;
    }
  });
  s.Type("n");
  EXPECT_EQ(s.Run(), 0);
  EXPECT_FALSE(s.FileExists("1995.03")) << "the answer was N: nothing saved";
}

TEST(EditMainMask, EndQuestionTakesSmallLetters) {
  // Until days can be saved, J ends the program like N.
  for (const char* answer : {"j", "J", "n"}) {
    Scenario s{kDate};
    s.StartInMask().Press(Key::kF10).Type(answer);
    EXPECT_EQ(s.Run(), 0) << answer;
    // Only J, small or capital, leaves a month file behind. The "n" comes after both, so it also
    // shows that a new Scenario does not see the files of the one before.
    EXPECT_EQ(s.FileExists("1995.03"), std::toupper(answer[0]) == 'J') << answer;
  }
}

}  // namespace
}  // namespace horalis::testing
