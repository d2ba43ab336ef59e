/*
 * Drives the salary overview, the third item of the menu, with scripted keys and checks what it
 * shows for prepared month files and parameters. The tests of the layout, the income estimate and
 * the password note go through SalaryOverviewOf, which plays one whole scenario and hands back the
 * screen kept while the report waited. The tests of a missing file, of Esc and of the final key
 * build their own Scenario, because they look at the main mask the program returns to. Keys and
 * Then steps are queued and take effect in Run, so a Then step has to stand before the key that
 * leaves the screen it reads, and results are compared after Run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/io_error.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "screen/attributes.h"
#include "shown_report.h"
#include "support/month_file_fixture.h"
#include "support/scenario.h"
#include "support/screen_dump.h"

namespace horalis::testing {
namespace {

// The prompt proposes the month of this date, so a test that types nothing into it opens the file
// 1995.03.
const CalendarDate kDate{1995, 3, 5};

// The left-hand half of a row (labels from column 2) and the right-hand half (from
// column 45).
std::string Left(const Shown& shown, int row) {
  return shown.Cells(row, 2, 44);
}
std::string Right(const Shown& shown, int row) {
  return shown.Cells(row, 45, 79);
}

// Takes the day by value, so the caller's day keeps its password and only the returned copy is
// stored under another one.
StoredDay WithPassword(StoredDay day, std::string password) {
  day.password = std::move(password);
  return day;
}

// Starts with these parameters in the parameter file instead of the defaults.
void StartWithParameters(Scenario& s, const ParameterRecord& parameters) {
  WriteParameterFile(parameters);
  WriteLastTimesFile({"07:00", "15:12"});
  s.StartWith(kDefaultPassword);
}

// Opens menu item 3 and answers the prompt: with the proposed 03.1995, or with `typed`
// typed after the cursor keys `moves` from the prompt's first cell on.
void OpenSalaryOverview(Scenario& s, std::string_view typed = "",
                        const std::vector<Key>& moves = {}) {
  s.Press(Key::kF5).Press(Key::kDown).Press(Key::kDown).Press(Key::kEnter);
  for (const Key key : moves)
    s.Press(key);
  // With `typed` empty, Enter accepts the proposal as it stands. Typed characters replace cells
  // from the cursor on and leave the others: "04" turns 03.1995 into 04.1995, and "19/5" after
  // three moves to the right turns it into 03.19/5.
  s.Type(typed).Press(Key::kEnter);
}

// The overview of March 1995 over `days`, kept when the report waits for its final key.
std::optional<Shown> SalaryOverviewOf(
    const std::vector<StoredDay>& days, const ParameterRecord& parameters = DefaultParameters(),
    const std::string& fillerPassword = std::string(kDefaultPassword)) {
  Scenario s{kDate};
  StartWithParameters(s, parameters);
  // `fillerPassword` goes to the slots of the month that `days` leaves empty. The entries of
  // `days` carry their own password, so the two can differ.
  WriteMonthFile("1995.03", days, fillerPassword);
  OpenSalaryOverview(s);
  // Stays empty if the script never reaches the Then step below. The callers' ASSERT_TRUE then
  // stops the test before it reads a screen that was never kept.
  std::optional<Shown> shown;
  // Has to be queued before the Enter that follows: that key ends the report, and a later step
  // would find the mask on the screen.
  s.Then([&] { shown = ShownNow(s); });
  s.Press(Key::kEnter);
  s.Run();
  return shown;
}

TEST(SalaryOverview, Layout) {
  // Default parameters: target 7.20, breaks 0.75 and 0.25, minute-exact, salaried.
  const auto shown = SalaryOverviewOf({
      Worked(1, "00:00", "00:00", "3"),  // sick: the target, 7.2
      Worked(4, "08:00", "12:00", "7"),  // Saturday: 3.0, all overtime
      Worked(5, "08:00", "12:00", "9"),  // Sunday: 3.0, all overtime
      Worked(6, "07:00", "11:00", "2"),  // half day of vacation: 3.0
      Worked(7),                         // 8.0, 0.8 overtime
      WithPassword(Worked(8), "other"),  // not counted
      Note(9, {"NOTIZ"}),
  });
  ASSERT_TRUE(shown);
  SCOPED_TRACE(shown->dump);
  // Element 0 stands for screen row 3 and element 13 for row 16. A line added to or taken from the
  // table shifts all rows after it, so the loop bounds and the index have to change with it.
  const std::pair<std::string, std::string> rows[] = {
      {"", ""},
      {"    Gesamtstundenzahl : 24.200 Std.", "Gehalt          :  8095.00 DM"},
      {"    Überstunden       :  6.800 Std.", "Stundenlohn     :    60.32 DM"},
      {"    Arbeitstage       : 4", "Freiw.Zulagen   :   350.00 DM"},
      {"    Urlaubstage       : 0.5", "Faktor Gehalt   :     0.55"},
      {"    Krankheitstage    : 1", "Fak. Ueberstd.  :     0.50"},
      {"    Samstage          : 1", ""},
      {"    Sonntage          : 1", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},  // the estimate, below
      {"", ""},
      {"    PASSWORTSCHUTZ WAR AKTIV !", ""},
  };
  for (int row = 3; row <= 16; ++row) {
    if (row == 14) continue;
    const auto& [left, right] = rows[row - 3];
    EXPECT_EQ(Left(*shown, row), left) << row;
    EXPECT_EQ(Right(*shown, row), right) << row;
  }
  // 4644.75 + 30.16 * 6.8, reaching past column 44
  EXPECT_EQ(shown->Cells(14, 2, 79), "    Das Einkommen liegt bei ca. :  4849.84 DM");
  for (int row = 17; row <= 22; ++row)
    EXPECT_EQ(shown->Cells(row, 2, 79), "") << row;
  // Read with ScreenText and not with Cells, because Cells would cut the blanks behind the text,
  // and they belong to what is expected here.
  EXPECT_EQ(ScreenText(shown->screen, 24, 1, 25), " Weiter mit Tastendruck  ");
  EXPECT_FALSE(shown->cursorShown);
  // The alert attribute covers a fixed field of 50 cells, columns 6 to 55, while the text of the
  // note ends in column 31. Row 14 is checked along with it so that the attribute does not spill
  // over to the estimate.
  for (int column = 2; column <= 79; ++column) {
    const bool note = column >= 6 && column <= 55;
    EXPECT_EQ(shown->screen.Attribute(column, 16), note ? kAttrAlert : kAttrNormal) << column;
    EXPECT_EQ(shown->screen.Attribute(column, 14), kAttrNormal) << column;
  }
}

// 25 vacation days at a target of 6.00 give 150 hours; the rest of the month adds 10 hours,
// as overtime or not.
std::vector<StoredDay> VacationAnd(std::vector<StoredDay> rest) {
  // The vacation days take slots 1 to 25, so callers give the days in `rest` slots from 26 on to
  // keep every slot used once.
  std::vector<StoredDay> days;
  for (int slot = 1; slot <= 25; ++slot)
    days.push_back(Worked(slot, "00:00", "00:00", "1"));
  days.insert(days.end(), rest.begin(), rest.end());
  return days;
}

// Start and end are both 00:00, so the hours of such a day come from the overtime field alone:
// "010:0" stands for 10 hours and raises the total and the overtime by the same amount.
StoredDay DirectOvertime(int slot, std::string overtime) {
  StoredDay day = Worked(slot, "00:00", "00:00", "8");
  day.overtime = std::move(overtime);
  return day;
}

// Overtime is paid at 60.32 * 0.50 = 30.16 an hour. Salaried: (8095 + 350) * 0.55 = 4644.75, plus
// 10 * 30.16 gives 4946.35. By the hour, the hours without overtime take the place of the salary:
// (150 * 60.32 + 350) * 0.55 = 5168.90, plus 301.60 gives 5470.50. Two hours short: (162 * 60.32 +
// 350) * 0.55 = 5567.01, less 60.32 gives 5506.69.
TEST(SalaryOverview, IncomeEstimate) {
  // 160 hours, 10 of them overtime: 10 hours entered directly as overtime.
  const std::vector<StoredDay> tenHoursOvertime = VacationAnd({DirectOvertime(26, "010:0")});
  // 160 hours, 2 short of the target: two days of 5 hours at a target of 6.
  const std::vector<StoredDay> twoHoursShort =
      VacationAnd({Worked(26, "07:00", "13:00"), Worked(27, "07:00", "13:00")});
  // Salary, allowance and factor are given as the text stored in the parameter file, since several
  // cases are about how that text converts. A salary of 0 or less, or one that does not convert,
  // switches the estimate to pay by the hour; the salary line still shows the converted value,
  // such as -1.00.
  struct Case {
    const char* what;
    std::string salary;
    std::string allowance;
    std::string baseFactor;
    std::vector<StoredDay> days;
    std::string hours;     // row 4 from column 26
    std::string overtime;  // row 5 from column 26
    std::string salaryShown;
    std::string estimate;
  } cases[] = {
      {"salaried, 10 hours overtime are paid on top", "008095", "000350", "0.55", tenHoursOvertime,
       "160.000 Std.", "10.000 Std.", " 8095.00 DM", " 4946.35 DM"},
      {"salaried, hours short of the target are not subtracted", "008095", "000350", "0.55",
       twoHoursShort, "160.000 Std.", "-2.000 Std.", " 8095.00 DM", " 4644.75 DM"},
      {"paid by the hour, 10 hours overtime", "000000", "000350", "0.55", tenHoursOvertime,
       "160.000 Std.", "10.000 Std.", "    0.00 DM", " 5470.50 DM"},
      {"paid by the hour, hours short of the target lower the estimate", "000000", "000350", "0.55",
       twoHoursShort, "160.000 Std.", "-2.000 Std.", "    0.00 DM", " 5506.69 DM"},
      {"salaried, no day stored: (allowance + salary) times the base factor",
       "004000",
       "000100",
       "0.50",
       {},
       " 0.000 Std.",
       " 0.000 Std.",
       " 4000.00 DM",
       " 2050.00 DM"},
      {"a negative salary counts as paid by the hour", "-00001", "000350", "0.55", tenHoursOvertime,
       "160.000 Std.", "10.000 Std.", "   -1.00 DM", " 5470.50 DM"},
      {"a salary with a blank in it counts as 0: paid by the hour", "80 95 ", "000350", "0.55",
       tenHoursOvertime, "160.000 Std.", "10.000 Std.", "    0.00 DM", " 5470.50 DM"},
      {"a salary in exponent form is no number and counts as 0: paid by the hour", "9E+307",
       "000350", "0.55", tenHoursOvertime, "160.000 Std.", "10.000 Std.", "    0.00 DM",
       " 5470.50 DM"},
      {"an allowance in exponent form counts as 0", "008095", "1E+300", "0.55", tenHoursOvertime,
       "160.000 Std.", "10.000 Std.", " 8095.00 DM", " 4753.85 DM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParameterRecord parameters = DefaultParameters();
    // VacationAnd relies on this target: with the default of 7.20 its 25 days would come to 180
    // hours instead of 150.
    parameters[ParameterSlot::hoursPerDay] = "6.00";
    parameters[ParameterSlot::salary] = c.salary;
    parameters[ParameterSlot::allowance] = c.allowance;
    parameters[ParameterSlot::baseFactor] = c.baseFactor;
    const auto shown = SalaryOverviewOf(c.days, parameters);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Cells(4, 26, 44), c.hours);
    EXPECT_EQ(shown->Cells(5, 26, 44), c.overtime);
    // Cells cuts blanks only at the end, so the blank in front of a shorter amount stays and the
    // expected texts have to include it.
    EXPECT_EQ(shown->Cells(4, 63, 79), c.salaryShown);
    EXPECT_EQ(shown->Cells(14, 36, 79), c.estimate);
  }
}

// The note depends on all slots from 1 to 31, empty ones included, while the hours depend only on
// the stored days. An old password on the empty slots therefore brings up the note without
// lowering the total of 8.0 + 8.0 = 16.0 hours, and a foreign day in slot 35 changes neither.
TEST(SalaryOverview, PasswordNote) {
  struct Case {
    const char* what;
    std::vector<StoredDay> days;
    std::string fillerPassword;
    std::string hours;  // row 4 from column 26
    bool noted;
  } cases[] = {
      {"empty slots saved under an earlier password: the note, all stored days count",
       {Worked(1), Worked(2)},
       "oldpw",
       "16.000 Std.",
       true},
      {"a day under another password is left out",
       {Worked(1), WithPassword(Worked(2), "other")},
       std::string(kDefaultPassword),
       " 8.000 Std.",
       true},
      {"a note under another password",
       {Worked(1), WithPassword(Note(2, {"NOTIZ"}), "other")},
       std::string(kDefaultPassword),
       " 8.000 Std.",
       true},
      {"slots beyond 31 are not looked at",
       {Worked(1), WithPassword(Worked(35), "other")},
       std::string(kDefaultPassword),
       " 8.000 Std.",
       false},
      {"everything under the current password",
       {Worked(1), Worked(2)},
       std::string(kDefaultPassword),
       "16.000 Std.",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto shown = SalaryOverviewOf(c.days, DefaultParameters(), c.fillerPassword);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Cells(4, 26, 44), c.hours);
    EXPECT_EQ(shown->Cells(16, 2, 79), c.noted ? "    PASSWORTSCHUTZ WAR AKTIV !" : "");
    // The note's cells blink whether or not there is a note.
    EXPECT_EQ(shown->screen.Attribute(6, 16), kAttrAlert);
    EXPECT_EQ(shown->screen.Attribute(55, 16), kAttrAlert);
  }
}

// Each input leads to a month that the report does not open. It has to show the message for three
// seconds and then give the mask back exactly as it was, without asking for a key.
TEST(SalaryOverview, MissingFile) {
  struct Case {
    const char* what;
    std::string typed;
    std::vector<Key> moves;  // before typing
  } cases[] = {
      {"no file for the month", "04", {}},
      {"a month typed with a letter", "0X", {}},
      {"a year typed with a slash names no file here",
       "19/5",
       {Key::kRight, Key::kRight, Key::kRight}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate};
    s.StartInMask();
    WriteMonthFile("1995.03", {Worked(1)});
    // "19/5.03" would reach into a folder: a complete month file waits there.
    std::filesystem::create_directory("19");
    WriteMonthFile("19/5.03", {Worked(1)});
    std::vector<std::string> before;
    // Taken before the menu opens, as the picture that the mask must match once the message is
    // gone.
    s.Then([&] { before = MaskRows(s); });
    OpenSalaryOverview(s, c.typed, c.moves);
    std::vector<int> delays;
    std::string message, question;
    bool cursorShown = true;
    // The message is on the screen only during the delay, so it is read from inside the observer.
    // The prompt line is read at the same moment to show that the question is still there without
    // the typed month.
    s.Platform().SetDelayObserver([&](int milliseconds) {
      delays.push_back(milliseconds);
      message = s.Text(10, 10, 42);
      question = s.Text(6, 10, 54);
      cursorShown = s.CursorShown();
    });
    // The next wait is the main mask's: the message waits for no key.
    std::optional<std::vector<std::string>> after;
    s.Then([&] { after = MaskRows(s); });
    s.Run();
    // Compares the whole list, so a second delay would fail the test as much as one of another
    // length.
    EXPECT_EQ(delays, std::vector<int>{3000});
    EXPECT_EQ(message, "Diese Datei ist nicht vorhanden !");
    EXPECT_EQ(question, "Welcher Monat soll ausgegeben werden    :    ");
    EXPECT_FALSE(cursorShown);
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, before);
  }
}

TEST(SalaryOverview, EscInThePromptShowsNothing) {
  Scenario s{kDate};
  s.StartInMask();
  WriteMonthFile("1995.03", {Worked(1)});
  std::vector<std::string> before;
  s.Then([&] { before = MaskRows(s); });
  s.Press(Key::kF5).Press(Key::kDown).Press(Key::kDown).Press(Key::kEnter);
  // One character is typed first, so that Esc has to discard a prompt that was already changed.
  // The mask must show no trace of it.
  s.Type("0").Press(Key::kEsc);
  std::optional<std::vector<std::string>> after;
  s.Then([&] { after = MaskRows(s); });
  s.Run();
  ASSERT_TRUE(after);
  EXPECT_EQ(*after, before);
}

TEST(SalaryOverview, TheFinalKeyIsTheReportsOwn) {
  Scenario s{kDate};
  s.StartInMask();
  WriteMonthFile("1995.03", {Worked(1)});
  OpenSalaryOverview(s);
  s.Type("q");
  MaskAfterReport after;
  // Queued right after the q with no further key between, so it sees the mask as the report leaves
  // it. Had the q been passed on, the field or the year could differ.
  KeepMaskAfterReport(s, after);
  s.Run();
  // The q ended the report and reached nothing else.
  ExpectMaskGoesOnUntouched(after);
}

}  // namespace
}  // namespace horalis::testing
