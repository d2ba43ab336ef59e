// The public holidays and the working-time check in the export: --state and the setting of
// horalis.cfg, the keys "holidays" and "findings" of the JSON, the holidays in the pages'
// calendars and the findings on the pages; and that nothing changes without a state and
// without the account's files. The holidays and the findings are listed by hand below.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/calendar_date.h"
#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "export/export_command.h"
#include "export/export_data.h"
#include "export/export_format.h"
#include "export/export_period.h"
#include "export/html_page.h"
#include "export/json_format.h"
#include "export/page_data.h"
#include "not_checked_json.h"
#include "support/file_bytes.h"
#include "support/month_file_fixture.h"
#include "support/temporary_directory.h"
#include "text_parts.h"

namespace horalis::testing {
namespace {

// The day the check judges against: 2026 is not over yet.
constexpr CalendarDate kToday{2026, 12, 24};

std::string Joined(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments)
    line += (line.empty() ? "" : " ") + argument;
  return line;
}

ExportRun Export(const std::vector<std::string>& arguments) {
  return RunExport(
      arguments, [] { return std::string(kDefaultPassword); }, kToday);
}

// The public holidays of Bavaria in 2026 (Easter Sunday 5 April; Mariä Himmelfahrt holds,
// as in a municipality with a Catholic majority, the state's default).
const std::vector<std::string> kBavaria2026 = {
    R"({"date": "2026-01-01", "name": "Neujahr"})",
    R"({"date": "2026-01-06", "name": "Heilige Drei Könige"})",
    R"({"date": "2026-04-03", "name": "Karfreitag"})",
    R"({"date": "2026-04-06", "name": "Ostermontag"})",
    R"({"date": "2026-05-01", "name": "Tag der Arbeit"})",
    R"({"date": "2026-05-14", "name": "Christi Himmelfahrt"})",
    R"({"date": "2026-05-25", "name": "Pfingstmontag"})",
    R"({"date": "2026-06-04", "name": "Fronleichnam"})",
    R"({"date": "2026-08-15", "name": "Mariä Himmelfahrt"})",
    R"({"date": "2026-10-03", "name": "Tag der Deutschen Einheit"})",
    R"({"date": "2026-11-01", "name": "Allerheiligen"})",
    R"({"date": "2026-12-25", "name": "1. Weihnachtstag"})",
    R"({"date": "2026-12-26", "name": "2. Weihnachtstag"})",
};
const std::vector<std::string> kBavariaApril2026 = {kBavaria2026[2], kBavaria2026[3]};

// The key as the JSON writes it, one object a line.
std::string ListKey(const std::string& key, const std::vector<std::string>& objects) {
  std::string member = "  \"" + key + "\": [";
  for (std::size_t i = 0; i < objects.size(); ++i)
    member += (i == 0 ? "\n    " : ",\n    ") + objects[i];
  return member + (objects.empty() ? "]\n" : "\n  ]\n");
}

// Members of the JSON's object one after the other, a comma between each two.
std::string Members(const std::vector<std::string>& members) {
  std::string joined;
  for (const std::string& member : members)
    joined += (joined.empty() ? "" : ",\n") + member.substr(0, member.size() - 1);
  return joined + "\n";
}

// The check's keys last: the findings, then what it could not look at.
std::string CheckKeys(const std::vector<std::string>& findings, bool stateSet) {
  return Members({ListKey("findings", findings), NotCheckedJson(stateSet)});
}

// The JSON before the holidays with the members added after its last key.
std::string WithMembers(std::string json, const std::string& members) {
  EXPECT_TRUE(json.ends_with("\n}\n"));
  json.resize(json.size() - 2);
  return json.substr(0, json.size() - 1) + ",\n" + members + "}\n";
}

// April 2026 under the default parameters (7.20 hours a day, 0.75 lunch and 0.25 coffee
// break deducted on a normal day), and an empty July:
//    1 Wed  07:00-16:00, the first day saved: the account begins
//    3 Fri  Karfreitag, nothing saved                                   feiertag in Bavaria
//    6 Mon  Ostermontag, 08:00-12:00                                    §9 in Bavaria
//    7 Tue  06:00-18:00: 12 hours present, 1 hour of breaks, 11 worked  §3
//    8 Wed  07:00-14:00 status 6: 7 hours present, no break deducted,
//           30 minutes needed                                           §4
//    9 Thu  07:00-16:00: 9 hours present, 1 hour of breaks
//   11 Sat  nothing saved
// horalis.cfg as given, and a last line that keeps the weekdays without a day out of the
// check: these tests look at the law's rules and the holidays.
void PutSettings(const std::string& settings) {
  PutFile("horalis.cfg", settings + "fehltage=ignorieren\n");
}

class HolidayDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteParameterFile(DefaultParameters());
    WriteMonthFile("2026.04", {Worked(1), Worked(6, "08:00", "12:00"), Worked(7, "06:00", "18:00"),
                               Worked(8, "07:00", "14:00", "6"), Worked(9)});
    WriteMonthFile("2026.07", {});
  }

  // The JSON of the days and totals alone, as it was before holidays and the account.
  static std::string PlainJson(const char* period) {
    return FormatJson(CollectPeriod(*ParsePeriod(period), DefaultParameters()));
  }

  TemporaryDirectory directory_;
};

// The findings of April 2026, with and without the holidays of Bavaria.
const std::string kFeiertag0403 = R"({"date": "2026-04-03", "rule": "feiertag", )"
                                  R"("text": "Feiertag Karfreitag ohne gespeicherten Tag"})";
const std::string kSection9 =
    R"({"date": "2026-04-06", "rule": "§9", "text": "Arbeit am Feiertag Ostermontag"})";
const std::string kSection3 =
    R"({"date": "2026-04-07", "rule": "§3", "text": "Arbeitszeit 11:00 Std. über 10 Std."})";
const std::string kSection4 =
    R"({"date": "2026-04-08", "rule": "§4", )"
    R"("text": "Pause 0:00 Std. abgezogen, 0:30 Std. nötig bei 7:00 Std. Anwesenheit"})";

TEST_F(HolidayDirectory, AStateGivesThePeriodsHolidaysAfterTheOtherKeys) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> holidays;
  } cases[] = {
      {{"--format", "json", "--state", "BY", "2026"}, kBavaria2026},
      {{"--state=BY", "--format=json", "2026.04"}, kBavariaApril2026},
      {{"--format", "json", "--state", "BY", "2026.07"}, {}},
      // Easter Sunday is a holiday in Brandenburg.
      {{"--format", "json", "--state", "BB", "2026.04"},
       {kBavaria2026[2], R"({"date": "2026-04-05", "name": "Ostersonntag"})", kBavaria2026[3]}},
      // In small letters too, as the settings page takes it.
      {{"--format", "json", "--state", "by", "2026.04"}, kBavariaApril2026},
      // The last --state holds.
      {{"--format", "json", "--state", "BB", "--state", "BY", "2026.04"}, kBavariaApril2026},
  };
  for (const auto& c : cases) {
    const std::string& period = c.arguments.back();
    SCOPED_TRACE(Joined(c.arguments));
    const ExportRun run = Export(c.arguments);
    EXPECT_EQ(run.exitCode, kExportOk) << run.messages;
    EXPECT_EQ(run.messages, "");
    EXPECT_EQ(run.output, WithMembers(PlainJson(period.c_str()), ListKey("holidays", c.holidays)));
  }
}

// Without a state, and with --state "", every output is as it was; CSV never shows the
// holidays.
TEST_F(HolidayDirectory, WithoutAStateNothingChanges) {
  for (const char* format : {"csv", "json", "html"}) {
    for (const char* period : {"2026", "2026.04"}) {
      SCOPED_TRACE(std::string(format) + " " + period);
      const ExportRun plain = Export({"--format", format, period});
      EXPECT_EQ(plain.exitCode, kExportOk) << plain.messages;
      EXPECT_EQ(Export({"--format", format, "--state", "", period}).output, plain.output);
      EXPECT_EQ(Export({"--format", format, "--state=", period}).output, plain.output);
      for (const char* part : {"holidays", "findings", "public-holiday", "Karfreitag",
                               "Pr\u00FCfung", "Kalender April"}) {
        EXPECT_FALSE(Holds(plain.output, part)) << part;
      }
    }
  }
  EXPECT_EQ(Export({"--format", "json", "2026.04"}).output, PlainJson("2026.04"));
  PageData page = CollectPage(*ParsePeriod("2026"), DefaultParameters());
  page.made = kToday;
  EXPECT_EQ(Export({"--format", "html", "2026"}).output, FormatHtml(page));
  for (const char* period : {"2026", "2026.04"})
    EXPECT_EQ(Export({"--state", "BY", period}).output, Export({period}).output) << period;
}

TEST_F(HolidayDirectory, AnUnknownStateIsAUsageError) {
  const std::string codes =
      "m\u00F6glich sind BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH, TH oder "
      "\"\" f\u00FCr keines.\n";
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--state", "XX", "2026"}, "Unbekanntes Bundesland \"XX\"; " + codes},
      {{"--state", "Bayern", "2026"}, "Unbekanntes Bundesland \"Bayern\"; " + codes},
      {{"--state", " BY", "2026"}, "Unbekanntes Bundesland \" BY\"; " + codes},
      {{"--state=B", "--format", "json", "2026"}, "Unbekanntes Bundesland \"B\"; " + codes},
      {{"2026", "--state"}, "Nach --state fehlt das Bundesland, etwa BY.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    bool asked = false;
    const ExportRun run = RunExport(
        c.arguments,
        [&asked] {
          asked = true;
          return std::string(kDefaultPassword);
        },
        kToday);
    EXPECT_EQ(run.exitCode, kExportUsage);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.messages, "horalis-export: " + c.message + "Hilfe mit: horalis-export --help\n");
    EXPECT_FALSE(asked) << "a wrong call asks no password";
  }
}

// The setting of horalis.cfg, which --state overrides; with the file the account is there,
// and so are the findings, the holidays of the state in the check.
TEST_F(HolidayDirectory, TheSettingOfTheFileAndTheFindingsOfTheCheck) {
  const struct {
    std::string settings;
    std::vector<std::string> state;  // the option, if any
    bool holidays;
    std::vector<std::string> findings;
  } cases[] = {
      {"bundesland=BY\n", {}, true, {kFeiertag0403, kSection9, kSection3, kSection4}},
      {"# Einstellungen\nbundesland=NW\n",
       {"--state", "BY"},
       true,
       {kFeiertag0403, kSection9, kSection3, kSection4}},
      {"bundesland=BY\n", {"--state", ""}, false, {kSection3, kSection4}},
      {"", {}, false, {kSection3, kSection4}},
      {"", {"--state", "BY"}, true, {kFeiertag0403, kSection9, kSection3, kSection4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings + (c.state.empty() ? "" : "--state " + c.state[1]));
    PutSettings(c.settings);
    std::vector<std::string> arguments = {"--format", "json"};
    arguments.insert(arguments.end(), c.state.begin(), c.state.end());
    arguments.emplace_back("2026.04");
    const ExportRun run = Export(arguments);
    EXPECT_EQ(run.exitCode, kExportOk) << run.messages;
    EXPECT_EQ(run.messages, "");
    // The account, then the holidays, then the findings last.
    std::vector<std::string> members = {"    \"unreadableMonths\": []\n  }\n"};
    if (c.holidays) members.push_back(ListKey("holidays", kBavariaApril2026));
    members.push_back(ListKey("findings", c.findings));
    members.push_back(NotCheckedJson(c.holidays));
    const std::string tail = Members(members) + "}\n";
    EXPECT_TRUE(run.output.ends_with(tail)) << run.output;
    EXPECT_TRUE(run.output.starts_with(PlainJson("2026.04").substr(0, 200)));
  }
}

// The year's findings: the days of April, and each holiday Monday to Friday without a day
// saved from the first day saved on and before today: not 1 and 6 January, nor 25 December.
TEST_F(HolidayDirectory, TheFindingsOfAYear) {
  PutSettings("bundesland=BY\n");
  const ExportRun run = Export({"--format", "json", "2026"});
  EXPECT_EQ(run.exitCode, kExportOk) << run.messages;
  const auto feiertag = [](const char* date, const char* name) {
    return std::string(R"({"date": ")") + date + R"(", "rule": "feiertag", "text": "Feiertag )" +
           name + " ohne gespeicherten Tag\"}";
  };
  const std::vector<std::string> findings = {
      kFeiertag0403,
      kSection9,
      kSection3,
      kSection4,
      feiertag("2026-05-01", "Tag der Arbeit"),
      feiertag("2026-05-14", "Christi Himmelfahrt"),
      feiertag("2026-05-25", "Pfingstmontag"),
      feiertag("2026-06-04", "Fronleichnam"),
  };
  EXPECT_TRUE(run.output.ends_with(Members({ListKey("holidays", kBavaria2026),
                                            ListKey("findings", findings), NotCheckedJson(true)}) +
                                   "}\n"))
      << run.output;
}

// The check looks beyond the period's year, so it gets the holidays of the year before and
// the year after. Every Monday to Saturday from 14 December 2026 to 16 January 2027 is
// worked but the holidays (25 and 26 December, 1 and 6 January), and so are the Sundays 27
// December and 3 January: the two weeks around each Sunday hold no free weekday, as the
// holidays are none, with the holidays of the other year too.
TEST_F(HolidayDirectory, TheCheckKnowsTheHolidaysOfTheYearsAround) {
  PutSettings("bundesland=BY\n");
  std::vector<StoredDay> december;
  for (int day = 14; day <= 31; ++day) {
    if (day != 20 && day != 25 && day != 26) december.push_back(Worked(day));
  }
  std::vector<StoredDay> january;
  for (int day = 2; day <= 16; ++day) {
    if (day != 6 && day != 10) january.push_back(Worked(day));
  }
  WriteMonthFile("2026.12", december);
  WriteMonthFile("2027.01", january);
  const auto findings = [](const char* period) {
    return RunExport({"--format", "json", period}, [] { return std::string(kDefaultPassword); },
                     {2027, 2, 1})
        .output;
  };
  const std::string replacement = R"j("text": "Kein Ersatzruhetag binnen 2 Wochen (Sonntag)"})j";
  const std::string december2026 = findings("2026.12");
  EXPECT_TRUE(december2026.ends_with(
      CheckKeys({R"({"date": "2026-12-25", "rule": "feiertag", )"
                 R"("text": "Feiertag 1. Weihnachtstag ohne gespeicherten Tag"})",
                 R"({"date": "2026-12-27", "rule": "§9", "text": "Arbeit am Sonntag"})",
                 R"({"date": "2026-12-27", "rule": "§11-ersatz", )" + replacement},
                true) +
      "}\n"))
      << december2026;
  const std::string january2027 = findings("2027.01");
  EXPECT_TRUE(january2027.ends_with(
      CheckKeys({R"({"date": "2027-01-01", "rule": "feiertag", )"
                 R"("text": "Feiertag Neujahr ohne gespeicherten Tag"})",
                 R"({"date": "2027-01-03", "rule": "§9", "text": "Arbeit am Sonntag"})",
                 R"({"date": "2027-01-03", "rule": "§11-ersatz", )" + replacement,
                 R"({"date": "2027-01-06", "rule": "feiertag", )"
                 R"("text": "Feiertag Heilige Drei Könige ohne gespeicherten Tag"})"},
                true) +
      "}\n"))
      << january2027;
}

// The rest between two days is judged against mindestruhezeit: 10:30 hours from 21:00 on
// Monday 14 September 2026 to 07:30 the next day.
TEST_F(HolidayDirectory, TheRestIsJudgedAgainstTheMinimumOfTheSettings) {
  WriteMonthFile("2026.09", {Worked(14, "12:00", "21:00"), Worked(15, "07:30", "16:00")});
  const struct {
    const char* settings;
    std::vector<std::string> findings;
  } cases[] = {
      {"", {R"({"date": "2026-09-14", "rule": "§5", "text": "Ruhezeit 10:30 Std. nach 21:00"})"}},
      {"mindestruhezeit=11\n",
       {R"({"date": "2026-09-14", "rule": "§5", "text": "Ruhezeit 10:30 Std. nach 21:00"})"}},
      {"mindestruhezeit=10\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    PutSettings(c.settings);
    const ExportRun run = Export({"--format", "json", "2026.09"});
    EXPECT_EQ(run.messages, "");
    EXPECT_TRUE(run.output.ends_with(
        Members({ListKey("findings", c.findings), NotCheckedJson(false)}) + "}\n"))
        << run.output;
  }
}

// A setting of the holidays or the check whose value does not read is named, with the
// default used; the page of a month names only these of the account's files.
TEST_F(HolidayDirectory, ASettingThatDoesNotReadIsNamed) {
  PutSettings("bundesland=Bayern\nmindestruhezeit=9\neine Zeile ohne Gleichheitszeichen\n");
  const std::string said =
      "horalis-export: horalis.cfg Zeile 1 nicht lesbar, es gilt bundesland=keiner\n"
      "horalis-export: horalis.cfg Zeile 2 nicht lesbar, es gilt mindestruhezeit=11\n";
  const ExportRun json = Export({"--format", "json", "2026.04"});
  EXPECT_EQ(json.exitCode, kExportOk);
  EXPECT_EQ(json.messages,
            said + "horalis-export: horalis.cfg Zeile 3 nicht lesbar, nicht beachtet\n");
  EXPECT_TRUE(Holds(json.output, R"("damaged": [{"file": "horalis.cfg", "line": 1}, )"
                                 R"({"file": "horalis.cfg", "line": 2}, )"
                                 R"({"file": "horalis.cfg", "line": 3}],)"))
      << json.output;
  EXPECT_FALSE(Holds(json.output, "\"holidays\""));
  const ExportRun page = Export({"--format", "html", "2026.04"});
  EXPECT_EQ(page.exitCode, kExportOk);
  EXPECT_EQ(page.messages, said);
  // --state puts its own value into the line of bundesland, which then reads.
  const ExportRun overridden = Export({"--format", "html", "--state", "BY", "2026.04"});
  EXPECT_EQ(overridden.messages,
            "horalis-export: horalis.cfg Zeile 2 nicht lesbar, es gilt mindestruhezeit=11\n");
}

TEST_F(HolidayDirectory, TheCalendarsMarkTheHolidaysAndShadeTheWeekend) {
  const std::string year = Export({"--format", "html", "--state", "BY", "2026"}).output;
  const std::string month = Export({"--format", "html", "--state", "BY", "2026.04"}).output;
  for (const std::string* page : {&year, &month}) {
    for (const char* part : {
             // the holiday's name in the hover text, whatever the day holds
             "<g class=\"k-empty public-holiday\"><title>Fr 03.04.2026\nKarfreitag\nnichts "
             "gespeichert</title>",
             "<g class=\"k-worked public-holiday\"><title>Mo 06.04.2026\nOstermontag\n08:00 - "
             "12:00\nStatus 0 Normaler Tag\nStunden 3,000, \u00DCberstunden -4,200</title>",
             "<g class=\"k-empty weekend\"><title>Sa 11.04.2026\nnichts gespeichert</title>",
             "<g class=\"k-worked\"><title>Do 09.04.2026\n07:00 - 16:00",
             // the legend and the rules: the weekend's above the fill of "nothing saved",
             // the holiday's after the kinds'
             "<li><span class=\"sw public-holiday\">&#160;</span>gesetzlicher Feiertag (BY) "
             "<small>(Name beim Zeigen auf den Tag)</small></li>",
             ".calendar .k-empty.weekend rect{fill:#eeeeee}",
         }) {
      EXPECT_TRUE(Holds(*page, part)) << part << "\n" << *page;
    }
    EXPECT_LT(page->find(".calendar .k-empty rect{fill:#ffffff}"),
              page->find(".calendar .k-empty.public-holiday rect{fill:#e3d5f5}"));
  }
  // A holiday on a weekend is both.
  EXPECT_TRUE(Holds(year,
                    "<g class=\"k-empty weekend public-holiday\"><title>Sa 03.10.2026\nTag der "
                    "Deutschen Einheit\nnichts gespeichert</title>"))
      << year;
  // The month's calendar is one row, before its days.
  EXPECT_TRUE(Holds(month,
                    "<section id=\"kalender\"><h2>Kalender April 2026</h2>\n<div "
                    "class=\"wide\"><svg viewBox=\"0 0 "
                    "884 50\" role=\"img\" aria-label=\"Kalender April 2026\" class=\"calendar\">"))
      << month;
  EXPECT_LT(month.find("<section id=\"kalender\">"), month.find("<section id=\"tage\">"));
  // Without the account's files there is nothing to check.
  for (const std::string* page : {&year, &month})
    EXPECT_FALSE(Holds(*page, "Pr\u00FCfung"));
}

TEST_F(HolidayDirectory, ThePagesListTheFindings) {
  PutSettings("bundesland=BY\n");
  const std::string rows =
      "<table><tr><th>Datum</th><th>Regel</th><th>Befund</th></tr><tr><td>03.04.2026</td>"
      "<td>feiertag</td><td>Feiertag Karfreitag ohne gespeicherten Tag</td></tr>\n<tr><td>"
      "06.04.2026</td><td>\u00A79</td><td>Arbeit am Feiertag Ostermontag</td></tr>\n<tr><td>"
      "07.04.2026</td><td>\u00A73</td><td>Arbeitszeit 11:00 Std. \u00FCber 10 Std.</td></tr>\n"
      "<tr><td>08.04.2026</td><td>\u00A74</td><td>Pause 0:00 Std. abgezogen, 0:30 Std. "
      "n\u00F6tig bei 7:00 Std. Anwesenheit</td></tr>\n</table>\n";
  const std::string month = Export({"--format", "html", "2026.04"}).output;
  const std::string heading =
      "<section id=\"pruefung\"><h2>Pr\u00FCfung (Arbeitszeitgesetz)</h2>\n";
  EXPECT_TRUE(Holds(month, heading + rows)) << month;
  // Each rule explained once, in the order of the findings, after the days and before the
  // totals.
  EXPECT_TRUE(Holds(month,
                    "</table>\n<p class=\"key\">Feiertag Mo-Fr ohne gespeicherten Tag: sein Soll "
                    "fehlt im Konto</p>\n<p class=\"key\">\u00A79: Arbeit an einem Sonntag oder "
                    "gesetzlichen Feiertag</p>\n<p class=\"key\">\u00A73: mehr als 10 Stunden "
                    "Arbeitszeit an einem Tag</p>\n<p class=\"key\">\u00A74: zu wenig Pause: 30 "
                    "Min. \u00FCber 6, 45 \u00FCber 9 Std., je ab 15 Min.</p>\n"))
      << month;
  EXPECT_LT(month.find("<section id=\"tage\">"), month.find("<section id=\"pruefung\">"));
  EXPECT_LT(month.find("<section id=\"pruefung\">"), month.find("<section id=\"summen\">"));
  const std::string year = Export({"--format", "html", "2026"}).output;
  EXPECT_TRUE(Holds(year, heading)) << year;
  EXPECT_TRUE(Holds(year, "<td>08.04.2026</td><td>\u00A74</td>")) << year;
  EXPECT_LT(year.find("<section id=\"konto\">"), year.find("<section id=\"pruefung\">"));
  EXPECT_LT(year.find("<section id=\"pruefung\">"), year.find("<section id=\"monate\">"));
  // What the check could not look at follows; with a state, the holidays are checked.
  const std::string others =
      "<p class=\"key\">Nicht gepr\u00FCft: genommene Pausen (nur die abgezogenen), Arbeit "
      "au\u00DFerhalb von HORALIS (Zweitjob, anderes Passwort), Ausnahmen nach \u00A7\u00A7 7, "
      "10-14.</p>\n<p class=\"key\">Die Pr\u00FCfung sperrt nichts und \u00E4ndert keinen "
      "Tag.</p>\n</section>";
  const std::string holidays =
      "<p class=\"key\">Nicht gepr\u00FCft: Feiertage (kein Bundesland: bundesland= in "
      "horalis.cfg).</p>\n";
  EXPECT_TRUE(Holds(month, "je ab 15 Min.</p>\n" + others)) << month;
  EXPECT_TRUE(Holds(year, "je ab 15 Min.</p>\n" + others)) << year;
  PutSettings("");
  const std::string withoutState = Export({"--format", "html", "2026.04"}).output;
  EXPECT_TRUE(Holds(withoutState, "je ab 15 Min.</p>\n" + holidays + others)) << withoutState;
  PutSettings("bundesland=BY\n");
  // No findings, no section: July holds nothing to find.
  EXPECT_FALSE(Holds(Export({"--format", "html", "2026.07"}).output, "pruefung"));
}

}  // namespace
}  // namespace horalis::testing
