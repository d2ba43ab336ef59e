// The settings page (F6 on the account): the five settings of horalis.cfg (when the
// vacation carried over lapses, the state, Augsburg, the Catholic municipality, the least
// rest), one selected with Up and Down and changed with F2, kept with every other line as
// it stands, a value that does not read refused or shown with its line; the parameter
// history with the day each entry took effect, and the latest entry's day moved back, never
// to or before the one before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account_session.h"
#include "screen/attributes.h"

namespace horalis::testing {
namespace {

Scenario& OpenSettings(Scenario& s) {
  return OpenAccount(s).Press(Key::kF6);
}

// Row 19 from column 6, blanks at the end taken off.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

TEST(AccountSettings, TheLapseDayIsWrittenAndEveryOtherLineKept) {
  struct Case {
    const char* what;
    std::string before;  // horalis.cfg; empty: none
    std::string typed;
    std::string after;
    std::string shown;
  } cases[] = {
      {"in its line, which keeps its CR",
       "# Einstellungen\nanderes=1\nresturlaub_verfall = 31.03.\r\nohne Gleichheitszeichen\n",
       "30.06.",
       "# Einstellungen\nanderes=1\nresturlaub_verfall=30.06.\r\nohne Gleichheitszeichen\n",
       "30.06."},
      {"a line added behind the others", "anderes=1\n", "30.06.",
       "anderes=1\nresturlaub_verfall=30.06.\n", "30.06."},
      {"never, typed in capitals as every entry", "", "keiner", "resturlaub_verfall=keiner\n",
       "keiner"},
      {"29 February, which is one in a leap year", "", "29.02.", "resturlaub_verfall=29.02.\n",
       "29.02."},
      {"a value that did not read is put right", "resturlaub_verfall=morgen\n", "31.12.",
       "resturlaub_verfall=31.12.\n", "31.12."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    if (!c.before.empty()) s.WriteFile("horalis.cfg", c.before);
    OpenSettings(s).Press(Key::kF2).Type(c.typed).Press(Key::kEnter);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.FileBytes("horalis.cfg"), c.after);
    EXPECT_EQ(s.Text(6, 6, 59), "Alter Urlaub verfällt am (TT.MM. oder keiner) : " + c.shown);
    EXPECT_EQ(Trimmed(s.Text(11, 6, 79)), "");
    EXPECT_EQ(PageMessage(s), "Gespeichert.");
    EXPECT_FALSE(s.CursorShown());
  }
}

TEST(AccountSettings, ALapseDayThatDoesNotReadIsRefused) {
  struct Case {
    const char* what;
    std::string typed;
  } cases[] = {
      {"no such day", "31.04."},
      {"letters", "xx.yy."},
      {"no points", "3103  "},
  };
  const std::string before = "# Einstellungen\nresturlaub_verfall=31.03.\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.cfg", before);
    OpenSettings(s).Press(Key::kF2).Type(c.typed).Press(Key::kEnter);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.FileBytes("horalis.cfg"), before);
    EXPECT_EQ(PageMessage(s), "Bitte TT.MM. oder keiner eingeben !");
    EXPECT_EQ(s.Text(6, 54, 59), "31.03.");
  }
}

TEST(AccountSettings, EscLeavesTheLapseDayAsItIs) {
  Scenario s{kToday};
  OpenSettings(s).Press(Key::kF2).Type("30.06.").Press(Key::kEsc);
  s.Run();
  EXPECT_FALSE(s.FileExists("horalis.cfg"));
  EXPECT_EQ(s.Text(6, 54, 59), "31.03.") << s.Dump();
  EXPECT_EQ(PageMessage(s), "");
}

TEST(AccountSettings, AValueInTheFileThatDoesNotReadIsShownWithTheDefault) {
  Scenario s{kToday};
  s.WriteFile("horalis.cfg", "# Konto\nresturlaub_verfall=morgen\n");
  OpenSettings(s);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(6, 54, 59), "31.03.");
  EXPECT_EQ(Trimmed(s.Text(11, 6, 79)),
            "Zeile 2 \"resturlaub_verfall=morgen\" nicht lesbar, es gilt 31.03.");
  EXPECT_EQ(s.Attribute(6, 11), kAttrNotice);
}

// Rows 6-10: each setting with what the program goes by.
std::vector<std::string> SettingRows(const Scenario& s) {
  std::vector<std::string> rows;
  for (int row = 6; row <= 10; ++row)
    rows.push_back(Trimmed(s.Text(row, 6, 79)));
  return rows;
}

std::vector<std::string> ShownSettings(const std::string& lapse, const std::string& state,
                                       const std::string& augsburg, const std::string& catholic,
                                       const std::string& rest) {
  return {Trimmed("Alter Urlaub verfällt am (TT.MM. oder keiner) : " + lapse),
          Trimmed("Bundesland (BW BY BE BB HB HH ... TH, leer: -): " + state),
          Trimmed("Augsburger Friedensfest (JA oder NEIN)        : " + augsburg),
          Trimmed("Katholische Gemeinde (JA, NEIN, leer: Vorgabe): " + catholic),
          Trimmed("Mindestruhezeit in Stunden (11 oder 10)       : " + rest)};
}

// The row whose label is highlighted: 45 cells, the " : " behind it normal; 0 for none.
int SelectedRow(const Scenario& s) {
  int selected = 0;
  for (int row = 6; row <= 10; ++row) {
    if (s.Attribute(6, row) != kAttrHighlight) continue;
    EXPECT_EQ(s.Attribute(50, row), kAttrHighlight) << row;
    EXPECT_EQ(s.Attribute(51, row), kAttrNormal) << row;
    EXPECT_EQ(selected, 0) << "a second row highlighted: " << row;
    selected = row;
  }
  return selected;
}

TEST(AccountSettings, TheFiveSettingsAndTheOneSelected) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    int selected;
  } cases[] = {
      {"the first at the start", {}, 6},
      {"Down twice", {Key::kDown, Key::kDown}, 8},
      {"Down from the last to the first", {Key::kUp, Key::kDown}, 6},
      {"Up from the first to the last", {Key::kUp}, 10},
      {"Up and Down", {Key::kDown, Key::kDown, Key::kDown, Key::kUp}, 8},
      {"End: the last", {Key::kEnd}, 10},
      {"End and Home: the first", {Key::kEnd, Key::kHome}, 6},
      {"PgDn: the last, not round", {Key::kPgDn, Key::kPgDn}, 10},
      {"PgUp: the first, not round", {Key::kDown, Key::kPgUp, Key::kPgUp}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    OpenSettings(s);
    for (const Key key : c.keys)
      s.Press(key);
    s.Run();
    SCOPED_TRACE(s.Dump());
    // Without a file: the lapse's default, no state, no Augsburg, the default rest.
    EXPECT_EQ(SettingRows(s), ShownSettings("31.03.", "", "nein", "", "11"));
    EXPECT_EQ(SelectedRow(s), c.selected);
    EXPECT_EQ(Trimmed(s.Text(11, 6, 79)), "");
    EXPECT_EQ(s.Text(22, 6, 71),
              "Auswahl mit <↑><↓>, F2 ändert sie, F4 den Tag der letzten Änderung");
    EXPECT_EQ(s.Text(24, 1, 80), Padded("F2ÄNDERN F3HILFE F4GÜLTIG AB ESCZURÜCK", 80));
    EXPECT_FALSE(s.CursorShown());
  }
}

TEST(AccountSettings, TheSettingsOfTheFileAreShown) {
  Scenario s{kToday};
  s.WriteFile("horalis.cfg",
              "# Konto\nresturlaub_verfall=keiner\nbundesland=SN\naugsburg=ja\n"
              "katholische_gemeinde=ja\nmindestruhezeit=10\n");
  OpenSettings(s);
  s.Run();
  EXPECT_EQ(SettingRows(s), ShownSettings("keiner", "SN", "ja", "ja", "10")) << s.Dump();
}

TEST(AccountSettings, EachSettingIsWrittenAndEveryOtherLineKept) {
  struct Case {
    const char* what;
    std::string before;  // horalis.cfg; empty: none
    std::vector<Key> select;
    std::string typed;  // in small letters: the entry takes them in capitals
    std::string after;
    std::vector<std::string> shown;
  } cases[] = {
      {"the state, added behind the others with their CR LF",
       "# Konto\r\nresturlaub_verfall=30.06.\r\n",
       {Key::kDown},
       "by",
       "# Konto\r\nresturlaub_verfall=30.06.\r\nbundesland=BY\r\n",
       ShownSettings("30.06.", "BY", "nein", "", "11")},
      {"the state changed in its line",
       "bundesland = BY\nanderes=1\n",
       {Key::kDown},
       "nw",
       "bundesland=NW\nanderes=1\n",
       ShownSettings("31.03.", "NW", "nein", "", "11")},
      {"the state taken away: blanks typed",
       "bundesland=BY\naugsburg=ja\n",
       {Key::kDown},
       "  ",
       "bundesland=\naugsburg=ja\n",
       // Without a state Augsburg counts for nothing, but the row shows what the file holds.
       ShownSettings("31.03.", "", "ja", "", "11")},
      {"Augsburg: ja typed over nein",
       "bundesland=BY\n",
       {Key::kDown, Key::kDown},
       "ja",
       "bundesland=BY\naugsburg=ja\n",
       ShownSettings("31.03.", "BY", "ja", "", "11")},
      {"Augsburg: nein typed over ja",
       "bundesland=BY\naugsburg=ja\n",
       {Key::kDown, Key::kDown},
       "nein",
       "bundesland=BY\naugsburg=nein\n",
       ShownSettings("31.03.", "BY", "nein", "", "11")},
      {"the Catholic municipality: nein",
       "bundesland=BY\n# Ende\n",
       {Key::kDown, Key::kDown, Key::kDown},
       "nein",
       "bundesland=BY\n# Ende\nkatholische_gemeinde=nein\n",
       ShownSettings("31.03.", "BY", "nein", "nein", "11")},
      {"the Catholic municipality back to the state's default: nothing typed but blanks",
       "bundesland=SN\nkatholische_gemeinde=ja\n",
       {Key::kDown, Key::kDown, Key::kDown},
       "    ",
       "bundesland=SN\nkatholische_gemeinde=\n",
       ShownSettings("31.03.", "SN", "nein", "", "11")},
      {"the least rest: 10, Up from the first row",
       "",
       {Key::kUp},
       "10",
       "mindestruhezeit=10\n",
       ShownSettings("31.03.", "", "nein", "", "10")},
      {"the least rest back to 11",
       "mindestruhezeit=10\n",
       {Key::kUp},
       "11",
       "mindestruhezeit=11\n",
       ShownSettings("31.03.", "", "nein", "", "11")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    if (!c.before.empty()) s.WriteFile("horalis.cfg", c.before);
    OpenSettings(s);
    for (const Key key : c.select)
      s.Press(key);
    s.Press(Key::kF2).Type(c.typed).Press(Key::kEnter);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.FileBytes("horalis.cfg"), c.after);
    EXPECT_EQ(SettingRows(s), c.shown);
    EXPECT_EQ(Trimmed(s.Text(11, 6, 79)), "");
    EXPECT_EQ(PageMessage(s), "Gespeichert.");
    EXPECT_FALSE(s.CursorShown());
  }
}

// Settings with comments behind their values, as the README shows them, and a comment
// line between them.
const std::string kCommented =
    "bundesland=BY              # BW BY ... TH; empty: none\r\n"
    "augsburg=nein # ja: 8 August\r\n"
    "katholische_gemeinde=\t# Mari\xC3\xA4 Himmelfahrt\r\n"
    "                           # in Bavaria by default\r\n"
    "mindestruhezeit=10#sectors\r\n"
    "resturlaub_verfall=31.03.   # the default\r\n";

TEST(AccountSettings, AChangeKeepsTheCommentBehindTheValue) {
  struct Case {
    const char* what;
    int downs;  // from the first row
    std::string typed;
    std::string before;  // the line changed
    std::string after;
    std::vector<std::string> shown;
  } cases[] = {
      {"the lapse day", 0, "30.06.", "resturlaub_verfall=31.03.   #",
       "resturlaub_verfall=30.06.   #", ShownSettings("30.06.", "BY", "nein", "", "10")},
      {"the state", 1, "he", "bundesland=BY     ", "bundesland=HE     ",
       ShownSettings("31.03.", "HE", "nein", "", "10")},
      {"the state taken away", 1, "  ", "bundesland=BY     ",
       "bundesland=     ", ShownSettings("31.03.", "", "nein", "", "10")},
      {"Augsburg", 2, "ja", "augsburg=nein #", "augsburg=ja #",
       ShownSettings("31.03.", "BY", "ja", "", "10")},
      {"the Catholic municipality, no value and a tab before its comment", 3, "nein",
       "katholische_gemeinde=\t#", "katholische_gemeinde=nein\t#",
       ShownSettings("31.03.", "BY", "nein", "nein", "10")},
      {"the least rest, no blank before its comment", 4, "11", "mindestruhezeit=10#",
       "mindestruhezeit=11#", ShownSettings("31.03.", "BY", "nein", "", "11")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.cfg", kCommented);
    OpenSettings(s);
    std::vector<std::string> before;
    s.Then([&] { before = SettingRows(s); });
    for (int n = 0; n < c.downs; ++n)
      s.Press(Key::kDown);
    s.Press(Key::kF2).Type(c.typed).Press(Key::kEnter);
    s.Run();
    SCOPED_TRACE(s.Dump());
    // The values behind their comments read before the change.
    EXPECT_EQ(before, ShownSettings("31.03.", "BY", "nein", "", "10"));
    std::string after = kCommented;
    ASSERT_NE(after.find(c.before), std::string::npos);
    after.replace(after.find(c.before), c.before.size(), c.after);
    EXPECT_EQ(s.FileBytes("horalis.cfg"), after);
    EXPECT_EQ(SettingRows(s), c.shown);
    EXPECT_EQ(Trimmed(s.Text(11, 6, 79)), "");
    EXPECT_EQ(PageMessage(s), "Gespeichert.");
  }
}

TEST(AccountSettings, ASettingThatDoesNotReadIsRefusedWithItsHint) {
  const std::string before =
      "bundesland=BY\naugsburg=ja\nkatholische_gemeinde=ja\nmindestruhezeit=10\n";
  const std::string state = "Bitte ein Kürzel wie BY eingeben, oder nichts !";
  const std::string augsburg = "Bitte JA oder NEIN eingeben !";
  const std::string catholic = "Bitte JA, NEIN oder nichts eingeben !";
  const std::string rest = "Bitte 11 oder 10 eingeben !";
  struct Case {
    const char* what;
    int downs;  // from the first row
    std::string typed;
    std::string hint;
  } cases[] = {
      {"a state that is none", 1, "xx", state},
      {"a state of one letter", 1, "b ", state},
      {"a state in digits", 1, "09", state},
      {"Augsburg: neither", 2, "jein", augsburg},
      {"Augsburg: nothing", 2, "    ", augsburg},
      {"Augsburg: the first letter only", 2, "j   ", augsburg},
      {"Catholic: neither", 3, "oft ", catholic},
      {"the least rest: 12", 4, "12", rest},
      {"the least rest: 9", 4, "9 ", rest},
      {"the least rest: nothing", 4, "  ", rest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.cfg", before);
    OpenSettings(s);
    for (int n = 0; n < c.downs; ++n)
      s.Press(Key::kDown);
    s.Press(Key::kF2).Type(c.typed).Press(Key::kEnter);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.FileBytes("horalis.cfg"), before);
    EXPECT_EQ(PageMessage(s), c.hint);
    EXPECT_EQ(SettingRows(s), ShownSettings("31.03.", "BY", "ja", "ja", "10"));
    EXPECT_EQ(SelectedRow(s), 6 + c.downs);
  }
}

TEST(AccountSettings, EscLeavesASettingAsItIs) {
  const std::string before = "bundesland=BY\nkatholische_gemeinde=ja\n";
  struct Case {
    const char* what;
    int downs;
    std::string typed;
  } cases[] = {
      {"the state typed over", 1, "nw"},
      {"the Catholic municipality, whose cells the entry empties", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.cfg", before);
    OpenSettings(s);
    for (int n = 0; n < c.downs; ++n)
      s.Press(Key::kDown);
    s.Press(Key::kF2).Type(c.typed).Press(Key::kEsc);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.FileBytes("horalis.cfg"), before);
    EXPECT_EQ(SettingRows(s), ShownSettings("31.03.", "BY", "nein", "ja", "11"));
    EXPECT_EQ(PageMessage(s), "");
    EXPECT_FALSE(s.CursorShown());
  }
}

TEST(AccountSettings, TheFirstSettingInTheFileThatDoesNotReadIsShownOnRow11) {
  struct Case {
    const char* what;
    std::string settings;
    std::vector<std::string> shown;
    std::string problem;
  } cases[] = {
      {"a state that is none", "# Konto\nbundesland=Bayern\n",
       ShownSettings("31.03.", "", "nein", "", "11"),
       "Zeile 2 \"bundesland=Bayern\" nicht lesbar, es gilt keiner"},
      {"Augsburg neither ja nor nein", "bundesland=BY\naugsburg=vielleicht\n",
       ShownSettings("31.03.", "BY", "nein", "", "11"),
       "Zeile 2 \"augsburg=vielleicht\" nicht lesbar, es gilt nein"},
      {"the Catholic municipality neither", "bundesland=BY\nkatholische_gemeinde=1\n",
       ShownSettings("31.03.", "BY", "nein", "", "11"),
       "Zeile 2 \"katholische_gemeinde=1\" nicht lesbar, es gilt ja"},
      {"a rest of 9 hours", "mindestruhezeit=9\n", ShownSettings("31.03.", "", "nein", "", "11"),
       "Zeile 1 \"mindestruhezeit=9\" nicht lesbar, es gilt 11"},
      {"two: the one of the upper row", "mindestruhezeit=9\nresturlaub_verfall=morgen\n",
       ShownSettings("31.03.", "", "nein", "", "11"),
       "Zeile 2 \"resturlaub_verfall=morgen\" nicht lesbar, es gilt 31.03."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.cfg", c.settings);
    OpenSettings(s);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(SettingRows(s), c.shown);
    EXPECT_EQ(Trimmed(s.Text(11, 6, 79)), c.problem);
    EXPECT_EQ(s.Attribute(6, 11), kAttrNotice);
    EXPECT_EQ(s.Attribute(75, 11), kAttrNotice);
    // The history below it as ever.
    EXPECT_EQ(Trimmed(s.Text(12, 6, 79)), "Parameter, jeweils gültig ab:");
  }
}

TEST(AccountSettings, AValuePutRightIsNoLongerShownOnRow11) {
  Scenario s{kToday};
  s.WriteFile("horalis.cfg", "mindestruhezeit=9\n");
  OpenSettings(s).Press(Key::kUp).Press(Key::kF2).Type("10").Press(Key::kEnter);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.FileBytes("horalis.cfg"), "mindestruhezeit=10\n");
  EXPECT_EQ(Trimmed(s.Text(11, 6, 79)), "");
  EXPECT_EQ(s.Attribute(6, 11), kAttrNormal);
}

// The history of three entries: from the beginning, from 10 January, from 1 March.
std::string ThreeEntries(const std::string& latest = "1995-03-01") {
  ParameterRecord eight = WithHoursPerDay("8.00");
  eight[ParameterSlot::vacationEntitlement] = "028";
  return HistoryEntry("0001-01-01", DefaultParameters()) + HistoryEntry("1995-01-10", eight) +
         HistoryEntry(latest, WithHoursPerDay("6.00"));
}

TEST(AccountSettings, TheHistoryWithoutItsPasswords) {
  Scenario s{kToday};
  s.WriteFile("horalis.hst", ThreeEntries());
  OpenSettings(s);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(Trimmed(s.Text(12, 6, 79)), "Parameter, jeweils gültig ab:");
  EXPECT_EQ(s.Text(13, 6, 66), "GÜLTIG AB   STD/TAG  MITTAG  PAUSE  BEGINN  ART   URLAUB  ALT");
  EXPECT_EQ(s.Text(14, 6, 66), "Anfang      7.20     0.75    0.25   07:00   1     030     022");
  EXPECT_EQ(s.Text(15, 6, 66), "10.01.1995  8.00     0.75    0.25   07:00   1     028     022");
  EXPECT_EQ(s.Text(16, 6, 66), "01.03.1995  6.00     0.75    0.25   07:00   1     030     022");
  EXPECT_EQ(Trimmed(s.Text(17, 6, 79)), "");
  EXPECT_EQ(Trimmed(s.Text(18, 6, 79)), "");
  EXPECT_EQ(Trimmed(s.Text(19, 6, 79)), "Die letzte Änderung gilt ab    : 01.03.1995");
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(s.Text(row, 1, 80).find(kDefaultPassword), std::string::npos) << row;
}

TEST(AccountSettings, ALongHistoryShowsItsLatestFourEntries) {
  Scenario s{kToday};
  std::string history = HistoryEntry("0001-01-01", DefaultParameters());
  for (int day = 1; day <= 7; ++day)
    history += HistoryEntry("1995-01-0" + std::to_string(day),
                            WithHoursPerDay(std::to_string(day) + ".00"));
  s.WriteFile("horalis.hst", history);
  OpenSettings(s);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(14, 6, 19), "04.01.1995  4.");
  EXPECT_EQ(s.Text(15, 6, 19), "05.01.1995  5.");
  EXPECT_EQ(s.Text(16, 6, 19), "06.01.1995  6.");
  EXPECT_EQ(s.Text(17, 6, 19), "07.01.1995  7.");
  EXPECT_EQ(Trimmed(s.Text(18, 6, 79)), "(4 ältere Einträge)");
}

TEST(AccountSettings, TheLatestEntryMovesBackButNotToOrBeforeTheOneBefore) {
  const std::string refused = "Nur zurück, frühestens auf den 11.01.1995 !";
  struct Case {
    const char* what;
    std::string typed;
    std::string latest;  // the latest entry's day in the file afterwards
    std::string message;
  } cases[] = {
      {"to the day after the one before", "11.01.1995", "1995-01-11", "Gespeichert."},
      {"a few days back", "15.02.1995", "1995-02-15", "Gespeichert."},
      {"typed without its dots, which the cursor passes over", "15021995", "1995-02-15",
       "Gespeichert."},
      {"onto the day of the one before", "10.01.1995", "1995-03-01", refused},
      {"before it", "09.01.1995", "1995-03-01", refused},
      {"not back: its own day", "01.03.1995", "1995-03-01", refused},
      {"not back: later", "02.03.1995", "1995-03-01", refused},
      {"no day", "30.02.1995", "1995-03-01", refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.hst", ThreeEntries());
    OpenSettings(s).Press(Key::kF4).Type(c.typed).Press(Key::kEnter);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.FileBytes("horalis.hst"), ThreeEntries(c.latest));
    EXPECT_EQ(PageMessage(s), c.message);
    // The page shows the day the file holds, not the one typed.
    const std::string shown =
        c.latest.substr(8, 2) + "." + c.latest.substr(5, 2) + "." + c.latest.substr(0, 4);
    EXPECT_EQ(s.Text(19, 6, 48), "Die letzte Änderung gilt ab    : " + shown);
    EXPECT_EQ(s.Text(16, 6, 15), shown);
  }
}

TEST(AccountSettings, TheDayOfAChangeMadeTodayMovesBackToTheContractsBeginning) {
  Scenario s{kToday};
  s.WriteFile("horalis.hst", HistoryEntry("0001-01-01", DefaultParameters()) +
                                 HistoryEntry("1995-03-05", WithHoursPerDay("8.00")));
  std::string offered;
  OpenSettings(s).Press(Key::kF4).Then([&] { offered = s.Text(19, 39, 48); });
  s.Type("01.01.1995").Press(Key::kEnter);
  s.Run();
  EXPECT_EQ(offered, "05.03.1995");
  EXPECT_EQ(s.FileBytes("horalis.hst"), HistoryEntry("0001-01-01", DefaultParameters()) +
                                            HistoryEntry("1995-01-01", WithHoursPerDay("8.00")))
      << s.Dump();
}

// Back to the history's beginning the earliest day is 2 January of the year 1, named with
// the four digits of its year, as the field takes it.
TEST(AccountSettings, TheEarliestDayIsNamedWithAFourDigitYear) {
  Scenario s{kToday};
  s.WriteFile("horalis.hst", HistoryEntry("0001-01-01", DefaultParameters()) +
                                 HistoryEntry("1995-03-05", WithHoursPerDay("8.00")));
  OpenSettings(s).Press(Key::kF4).Type("06031995").Press(Key::kEnter);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(PageMessage(s), "Nur zurück, frühestens auf den 02.01.0001 !");
}

TEST(AccountSettings, AHistoryOfOneEntryCannotMove) {
  Scenario s{kToday};
  OpenSettings(s).Press(Key::kF4);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(PageMessage(s), "Die letzte Änderung läßt sich nicht weiter zurücklegen !");
  EXPECT_EQ(Trimmed(s.Text(19, 6, 79)), "Die letzte Änderung gilt ab    : Anfang");
  EXPECT_FALSE(s.CursorShown());
  EXPECT_EQ(s.FileBytes("horalis.hst"), HistoryEntry("0001-01-01", DefaultParameters()));
}

// A history changed while the page was open (by hand, or by another HORALIS through a link)
// is not written over with the one the page shows: the move is refused, the file kept.
TEST(AccountSettings, AHistoryChangedMeanwhileIsNotWrittenOver) {
  const std::string grown = ThreeEntries() + HistoryEntry("1995-03-04", WithHoursPerDay("6.00"));
  const std::string damaged = ThreeEntries() + "x";
  for (const std::string& meanwhile : {grown, damaged, ThreeEntries("1995-02-01")}) {
    Scenario s{kToday};
    s.WriteFile("horalis.hst", ThreeEntries());
    OpenSettings(s).Then([&] { s.WriteFile("horalis.hst", meanwhile); });
    s.Press(Key::kF4).Type("15.02.1995").Press(Key::kEnter);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(PageMessage(s), "horalis.hst wurde inzwischen geändert: nichts geändert !");
    EXPECT_TRUE(s.FileBytes("horalis.hst") == meanwhile);
  }
}

TEST(AccountSettings, EscLeavesTheHistoryAsItIs) {
  Scenario s{kToday};
  s.WriteFile("horalis.hst", ThreeEntries());
  OpenSettings(s).Press(Key::kF4).Type("15.02.1995").Press(Key::kEsc);
  s.Run();
  EXPECT_EQ(s.FileBytes("horalis.hst"), ThreeEntries());
  EXPECT_EQ(PageMessage(s), "") << s.Dump();
}

}  // namespace
}  // namespace horalis::testing
