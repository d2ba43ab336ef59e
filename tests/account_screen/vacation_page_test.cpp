// The vacation page (F4 on the account): the year's Anspruch, Übertrag with its lapse day,
// genommen, verfallen and Rest; and the year's end, which writes the Rest of the year just
// ended into "Alter Urlaub" as if typed on the parameter screen and stored.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account_screen/account_pages.h"
#include "account_screen/overview_vacation.h"
#include "account_session.h"
#include "common/cp437.h"
#include "core/vacation.h"
#include "screen/attributes.h"
#include "support/month_file_fixture.h"

namespace horalis::testing {
namespace {

// A line of the page from column 6: the label in 38 cells, ": ", the days in six cells
// with one place, and what follows them.
std::string Line(const std::string& label, const std::string& days, const std::string& rest = "") {
  return Padded(label, 38) + ": " + std::string(6 - days.size(), ' ') + days + rest;
}

// Rows 6 to 12: the account's five figures, the vacation overview's Rest, and the line that
// says why the two differ (empty when they do not).
std::vector<std::string> Figures(const Scenario& s) {
  std::vector<std::string> rows;
  for (int row = 6; row <= 12; ++row) {
    std::string text = s.Text(row, 6, 79);
    while (!text.empty() && text.back() == ' ')
      text.pop_back();
    rows.push_back(text);
  }
  return rows;
}

StoredDay Vacation(int slot, std::string status = "1") {
  return Worked(slot, "07:00", "16:00", std::move(status));
}

// 1994: four days in February (before the lapse on 31 March), five in August. 1995: one
// day in January. The default parameters: 30 days a year, 22 carried over ("Alter
// Urlaub"), which the account takes for 1994, the first year it has anything in. The
// vacation overview (F5) sets each year's days against these two and lets nothing lapse.
void WriteVacationDays() {
  WriteMonthFile("1994.02", {Vacation(7), Vacation(8), Vacation(9), Vacation(10)});
  WriteMonthFile("1994.08", {Vacation(1), Vacation(2), Vacation(3), Vacation(4), Vacation(5)});
  WriteMonthFile("1995.01", {Vacation(9)});
}

// The account, one year back (1994, the year just ended), its vacation page.
Scenario& OpenLastYearsVacation(Scenario& s) {
  return OpenAccount(s).Press(Key::kPgUp).Press(Key::kF4);
}

TEST(AccountVacation, TheFiguresOfEachYear) {
  struct Case {
    const char* what;
    std::string settings;   // horalis.cfg
    std::vector<Key> keys;  // on the year page of 1995
    std::vector<std::string> figures;
  } cases[] = {
      {"1995: the Rest of 1994 carried over; its lapse day is still to come",
       "",
       {Key::kF4},
       {Line("Anspruch (Urlaubstage am 01.01.1995)", "30.0"),
        Line("Übertrag aus 1994", "25.0", "  verfällt am 31.03.1995"), Line("genommen", "1.0"),
        Line("verfallen", "0.0"), Line("Rest", "54.0"),
        // 30 + 22 - 1: F5 carries Alter Urlaub, not the Rest of 1994.
        Line("Rest ohne Verfall (F5)", "51.0"), "F5: Alter Urlaub 22.0 als Übertrag."}},
      {"1994: the 4 days before 31 March use the 22 carried over; 18 lapse",
       "",
       {Key::kPgUp, Key::kF4},
       {Line("Anspruch (Urlaubstage am 01.01.1994)", "30.0"),
        Line("Übertrag aus den Parametern (F6)", "22.0", "  verfällt am 31.03.1994"),
        Line("genommen", "9.0"), Line("verfallen", "18.0"), Line("Rest", "25.0"),
        // 30 + 22 - 9: F5 spends the five August days on carried days lapsed in March.
        Line("Rest ohne Verfall (F5)", "43.0"),
        "18.0 Tage Übertrag verfielen am 31.03.1994, F5 läßt nichts verfallen."}},
      {"PgUp on the page: 1993, before the account, all 22 lapse",
       "",
       {Key::kF4, Key::kPgUp, Key::kPgUp},
       {Line("Anspruch (Urlaubstage am 01.01.1993)", "30.0"),
        Line("Übertrag aus den Parametern (F6)", "22.0", "  verfällt am 31.03.1993"),
        Line("genommen", "0.0"), Line("verfallen", "22.0"), Line("Rest", "30.0"),
        Line("Rest ohne Verfall (F5)", "52.0"),
        "22.0 Tage Übertrag verfielen am 31.03.1993, F5 läßt nichts verfallen."}},
      {"a later lapse day: the August days count against what is carried over",
       "resturlaub_verfall=31.08.\n",
       {Key::kPgUp, Key::kF4},
       {Line("Anspruch (Urlaubstage am 01.01.1994)", "30.0"),
        Line("Übertrag aus den Parametern (F6)", "22.0", "  verfällt am 31.08.1994"),
        Line("genommen", "9.0"), Line("verfallen", "13.0"), Line("Rest", "30.0"),
        Line("Rest ohne Verfall (F5)", "43.0"),
        "13.0 Tage Übertrag verfielen am 31.08.1994, F5 läßt nichts verfallen."}},
      {"no lapse",
       "resturlaub_verfall=keiner\n",
       {Key::kF4},
       {Line("Anspruch (Urlaubstage am 01.01.1995)", "30.0"),
        Line("Übertrag aus 1994", "43.0", "  verfällt nicht"), Line("genommen", "1.0"),
        Line("verfallen", "0.0"), Line("Rest", "72.0"), Line("Rest ohne Verfall (F5)", "51.0"),
        "F5: Alter Urlaub 22.0 als Übertrag."}},
      {"no lapse, 1994: the account and F5 agree, and no line says why they differ",
       "resturlaub_verfall=keiner\n",
       {Key::kPgUp, Key::kF4},
       {Line("Anspruch (Urlaubstage am 01.01.1994)", "30.0"),
        Line("Übertrag aus den Parametern (F6)", "22.0", "  verfällt nicht"),
        Line("genommen", "9.0"), Line("verfallen", "0.0"), Line("Rest", "43.0"),
        Line("Rest ohne Verfall (F5)", "43.0"), ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    WriteVacationDays();
    if (!c.settings.empty()) s.WriteFile("horalis.cfg", c.settings);
    OpenAccount(s);
    for (const Key key : c.keys)
      s.Press(key);
    s.Run();
    EXPECT_EQ(Figures(s), c.figures) << s.Dump();
  }
}

// The line under the two Rests: the lapse first, then what else the overview takes
// otherwise, as far as the line holds it; nothing when the Rests show alike.
TEST(AccountVacation, WhyTheOverviewsRestDiffers) {
  const CalendarDate march{1994, 3, 31};
  const struct Case {
    const char* what;
    AccountVacation account;
    VacationFigures overview;  // as the overview works them out: entitlement, carried, taken
    std::string line;
  } cases[] = {
      {"alike",
       {.entitlement = 30, .carried = 22, .lapse = std::nullopt, .taken = 9},
       WorkOutVacation(30, 22, 9),
       ""},
      {"a difference too small to show",
       {.entitlement = 30, .carried = 22.0004, .lapse = std::nullopt, .taken = 9},
       WorkOutVacation(30, 22, 9),
       ""},
      {"the lapse",
       {.entitlement = 30, .carried = 22, .lapse = march, .taken = 9, .expired = 18},
       WorkOutVacation(30, 22, 9),
       "18.0 Tage Übertrag verfielen am 31.03.1994, F5 läßt nichts verfallen."},
      {"the lapse, and the line holds nothing more",
       {.entitlement = 30, .carried = 25, .lapse = march, .taken = 9, .expired = 18},
       WorkOutVacation(30, 22, 9),
       "18.0 Tage Übertrag verfielen am 31.03.1994, F5 läßt nichts verfallen."},
      {"today's Alter Urlaub and Urlaubstage",
       {.entitlement = 30, .carried = 25, .lapse = std::nullopt, .taken = 1},
       WorkOutVacation(28, 22, 1),
       "F5: Alter Urlaub 22.0 als Übertrag; F5: Urlaubstage 28.0 von heute."},
      {"days under an older password, which the overview does not count",
       {.entitlement = 30, .carried = 22, .lapse = std::nullopt, .taken = 2},
       WorkOutVacation(30, 22, 1),
       "F5: nur das aktuelle Paßwort, 1.0 genommen."},
      {"three reasons: the third does not fit",
       {.entitlement = 30, .carried = 25, .lapse = std::nullopt, .taken = 2},
       WorkOutVacation(28, 22, 1),
       "F5: Alter Urlaub 22.0 als Übertrag; F5: Urlaubstage 28.0 von heute."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string line = VacationDifference(c.account, c.overview);
    EXPECT_EQ(Cp437ToUtf8(line), c.line);
    EXPECT_LE(line.size(), 73u);
  }
}

// 999 days a year that never lapse, a day worked in January of each year from 1985: in
// 1995 the days carried over are more than the value column's six cells hold, and are
// stars, the frame and the text behind them where they were.
TEST(AccountVacation, DaysTooManyForTheColumnAreStars) {
  Scenario s{kToday};
  ParameterRecord generous = DefaultParameters();
  generous[ParameterSlot::vacationEntitlement] = "999";
  s.WriteFile("horalis.hst", HistoryEntry("0001-01-01", generous));
  s.WriteFile("horalis.cfg", "resturlaub_verfall=keiner\n");
  for (int year = 1985; year <= 1995; ++year)
    WriteMonthFile(std::to_string(year) + ".01", {Worked(2)});
  OpenAccount(s).Press(Key::kF4);
  s.Run();
  SCOPED_TRACE(s.Dump());
  const auto framed = [](const std::string& line) { return "║    " + Padded(line, 74) + "║"; };
  std::vector<std::string> rows;
  for (int row = 6; row <= 10; ++row)
    rows.push_back(s.Text(row, 1, 80));
  const std::string stars = ":*******";
  EXPECT_EQ(rows, (std::vector<std::string>{
                      framed(Line("Anspruch (Urlaubstage am 01.01.1995)", "999.0")),
                      framed(Padded("Übertrag aus 1994", 38) + stars + "  verfällt nicht"),
                      framed(Line("genommen", "0.0")), framed(Line("verfallen", "0.0")),
                      framed(Padded("Rest", 38) + stars)}));
}

TEST(AccountVacation, TheEntitlementOfTheEntryInForceOnTheFirstOfJanuary) {
  Scenario s{kToday};
  ParameterRecord until1995 = DefaultParameters();
  until1995[ParameterSlot::vacationEntitlement] = "025";
  s.WriteFile("horalis.hst", HistoryEntry("0001-01-01", until1995) +
                                 HistoryEntry("1995-01-02", DefaultParameters()));
  OpenAccount(s).Press(Key::kF4);
  s.Run();
  EXPECT_EQ(Figures(s).front(), Line("Anspruch (Urlaubstage am 01.01.1995)", "25.0")) << s.Dump();
}

TEST(AccountVacation, TheYearShownGoesBackToTheYearPage) {
  Scenario s{kToday};
  OpenAccount(s).Press(Key::kF4).Press(Key::kPgUp).Press(Key::kEsc);
  s.Run();
  EXPECT_EQ(s.Text(4, 6, 26), "ARBEITSZEITKONTO 1994") << s.Dump();
}

TEST(AccountVacation, TheYearsEndIsOfferedForTheYearJustEndedOnly) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    bool offered;
  } cases[] = {
      {"1994", {Key::kPgUp, Key::kF4}, true},
      {"1995, the year running", {Key::kF4}, false},
      {"1993", {Key::kPgUp, Key::kPgUp, Key::kF4}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    WriteVacationDays();
    OpenAccount(s);
    for (const Key key : c.keys)
      s.Press(key);
    std::string history;
    s.Then([&] { history = s.FileBytes("horalis.hst"); });
    bool asked = false;
    std::string message;
    s.Press(Key::kF2).Then([&] {
      asked = s.Text(19, 55, 69) == "Abschluß ?  J/N";
      message = PageMessage(s);
    });
    // A J where the year's end is not offered is no answer to any question.
    s.Type(c.offered ? "n" : "j");
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.Text(18, 6, 55) == "Jahresabschluß mit F2: den Rest als \"Alter Urlaub\"",
              c.offered);
    EXPECT_EQ(asked, c.offered);
    if (!c.offered) {
      EXPECT_EQ(message, "Der Jahresabschluß gilt nur für das Vorjahr !");
      EXPECT_EQ(s.FileBytes("horalis.hst"), history);
      EXPECT_EQ(s.FileBytes("horalis.par"), ParameterFileBytesOf(DefaultParameters()));
    }
  }
}

TEST(AccountVacation, TheYearsEndWritesTheRestIntoAlterUrlaub) {
  Scenario s{kToday};
  WriteVacationDays();
  OpenLastYearsVacation(s).Press(Key::kF2);
  s.Then([&] { EXPECT_EQ(s.Attribute(55, 19), kAttrAlert); });
  s.Type("j");
  std::string message;
  s.Then([&] { message = PageMessage(s); });
  // The program goes on with it: the parameter screen shows it.
  s.Press(Key::kEsc).Press(Key::kEsc).Press(Key::kF6);
  s.Run();
  SCOPED_TRACE(s.Dump());
  ParameterRecord closed = DefaultParameters();
  closed[ParameterSlot::vacationCarriedOver] = "025";
  EXPECT_EQ(message, "Alter Urlaub = 025 gespeichert.");
  EXPECT_EQ(s.FileBytes("horalis.par"), ParameterFileBytesOf(closed));
  EXPECT_EQ(s.FileBytes("horalis.hst"),
            HistoryEntry("0001-01-01", DefaultParameters()) + HistoryEntry("1995-03-05", closed));
  EXPECT_EQ(s.State().settings.parameterRecord, closed);
  EXPECT_EQ(s.Text(18, 6, 40), "Alter Urlaub         : 025     Tage");
}

// The clock stands before the latest change: the record takes that change's place, and the
// message says from when it counts.
TEST(AccountVacation, TheYearsEndWithTheClockBeforeTheLatestChange) {
  Scenario s{kToday};
  WriteVacationDays();
  const std::string first = HistoryEntry("0001-01-01", WithHoursPerDay("6.00"));
  s.WriteFile("horalis.hst", first + HistoryEntry("1995-03-10", DefaultParameters()));
  OpenLastYearsVacation(s).Press(Key::kF2).Type("j");
  s.Run();
  SCOPED_TRACE(s.Dump());
  ParameterRecord closed = DefaultParameters();
  closed[ParameterSlot::vacationCarriedOver] = "025";
  EXPECT_EQ(PageMessage(s), "Alter Urlaub = 025 gespeichert, gültig ab 10.03.1995 (Uhr prüfen) !");
  EXPECT_EQ(s.FileBytes("horalis.par"), ParameterFileBytesOf(closed));
  EXPECT_EQ(s.FileBytes("horalis.hst"), first + HistoryEntry("1995-03-10", closed));
}

TEST(AccountVacation, NChangesNothing) {
  Scenario s{kToday};
  WriteVacationDays();
  OpenLastYearsVacation(s).Press(Key::kF2).Type("n");
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.FileBytes("horalis.par"), ParameterFileBytesOf(DefaultParameters()));
  EXPECT_EQ(s.FileBytes("horalis.hst"), HistoryEntry("0001-01-01", DefaultParameters()));
  EXPECT_EQ(s.State().settings.parameterRecord, DefaultParameters());
  EXPECT_EQ(PageMessage(s), "");
  EXPECT_EQ(s.Text(19, 55, 79), std::string(25, ' '));
}

TEST(AccountVacation, ARestThatAlterUrlaubCannotHoldIsRefused) {
  // Half a day more in 1994: a Rest of 24.5, which three cells cannot hold.
  Scenario s{kToday};
  WriteVacationDays();
  WriteMonthFile("1994.09", {Vacation(12, "2")});
  OpenLastYearsVacation(s).Press(Key::kF2);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(Figures(s)[4], Line("Rest", "24.5"));
  EXPECT_EQ(PageMessage(s), "Der Rest paßt nicht in die 3 Stellen von Alter Urlaub !");
  EXPECT_EQ(s.FileBytes("horalis.par"), ParameterFileBytesOf(DefaultParameters()));
}

TEST(AccountVacation, TheRestAsAlterUrlaubHoldsItAndTheParameterScreenReadsItBack) {
  const std::pair<double, std::optional<std::string>> cases[] = {
      {25, "025"},          {0, "000"},           {999, "999"},         {5.5, "5.5"},
      {0.5, "0.5"},         {9.5, "9.5"},         {-2, "-02"},          {-99, "-99"},
      {24.5, std::nullopt}, {1000, std::nullopt}, {-100, std::nullopt}, {-0.5, std::nullopt},
      {3.25, std::nullopt},
  };
  for (const auto& [days, text] : cases) {
    SCOPED_TRACE(days);
    EXPECT_EQ(CarriedOverText(days), text);
    if (text) {
      EXPECT_EQ(VacationSettingDays(*text), days);
    }
  }
  // A Rest off a half by what three places show is no half; by less, the half it shows as.
  EXPECT_EQ(CarriedOverText(5.0006), std::nullopt);
  EXPECT_EQ(CarriedOverText(5.4996), "5.5");
}

}  // namespace
}  // namespace horalis::testing
