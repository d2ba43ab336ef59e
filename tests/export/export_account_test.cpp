// The working-time account in the export: the key "account" of the JSON of a year and of a
// month, the balance chart of the year's page, the lines of the account's files that do not
// read, and that the export writes no file. The figures are worked out by hand below.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "account/account.h"
#include "common/calendar_date.h"
#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "export/export_command.h"
#include "export/export_data.h"
#include "export/export_format.h"
#include "export/export_period.h"
#include "export/json_format.h"
#include "export/page_charts.h"
#include "export/svg_writer.h"
#include "not_checked_json.h"
#include "support/account_calendars.h"
#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/month_file_fixture.h"
#include "support/temporary_directory.h"
#include "text_parts.h"

#ifndef HORALIS_EXPORT_PROGRAM
#error "HORALIS_EXPORT_PROGRAM must name the built horalis-export"
#endif

namespace horalis::testing {
namespace {

const std::string kPasswordLine = std::string(kDefaultPassword) + "\n";

// Every file of the current directory with its bytes.
std::map<std::string, std::string> Files() {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// Until 1 March 1995 the default parameters were in force (7.20 hours a day, 0.75 lunch
// and 0.25 coffee break, minute-exact), with 5.5 days of vacation carried over; from
// 2 March 7.50 hours a day, the parameters of horalis.par.
ParameterRecord Before() {
  ParameterRecord parameters = DefaultParameters();
  parameters[ParameterSlot::vacationCarriedOver] = "5.5";
  return parameters;
}
ParameterRecord InForce() {
  ParameterRecord parameters = Before();
  parameters[ParameterSlot::hoursPerDay] = "7.50";
  return parameters;
}

std::string HistoryEntry(const std::string& date, const ParameterRecord& record) {
  const ParameterRecordBytes bytes = EncodeParameterRecord(record);
  return date + std::string(bytes.begin(), bytes.end());
}

// The account, day by day (worked, overtime, balance at the end of the day); the weekdays
// without a stored day owe nothing (fehltage=ignorieren):
//   02.01. UEBERTRAG 12.5                                    12.50
//   16.01. KORREKTUR +1.25                                   13.75
//   01.02. 07:00-16:00 under 7.20   8.00   0.80             14.55
//   02.02. 07:00-12:00 under 7.20   4.00  -3.20             11.35
//   03.02. vacation under 7.20      7.20   0                11.35
//   28.02. AUSZAHLUNG 3                                       8.35
//   01.03. 07:00-16:00 under 7.20   8.00   0.80              9.15
//   02.03. 07:00-16:00 under 7.50   8.00   0.50              9.65
//   02.03. KAPPUNG 9: 0.65 lapse                             9.00
//   03.03. 07:00-16:00 under 7.50   8.00   0.50              9.50
//   06.03. vacation under 7.50      7.50   0                 9.50
//   31.03. KORREKTUR -0,25                                   9.25
// January: bookings 13.75; February: worked 19.2, overtime -2.4, target 21.6, bookings -3;
// March: worked 31.5, overtime 1.8, target 29.7, bookings -0.25, expired -0.65.
// Vacation 1995: 30 of the parameters in force on 1 January, 5.5 carried over (the account
// has nothing in 1994), 2 taken; with the lapse "keiner" nothing lapses: 33.5 left.
class AccountDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteParameterFile(InForce());
    // The third entry is a piece cut short: damaged.
    PutFile("horalis.hst", HistoryEntry("0001-01-01", Before()) +
                               HistoryEntry("1995-03-02", InForce()) + std::string(100, 'x'));
    WriteMonthFile("1995.02",
                   {Worked(1), Worked(2, "07:00", "12:00"), Worked(3, "07:00", "16:00", "1")});
    WriteMonthFile("1995.03", {Worked(1), Worked(2), Worked(3), Worked(6, "07:00", "16:00", "1")});
    PutFile("horalis.kto",
            "# Arbeitszeitkonto\n"
            "1995-01-02;UEBERTRAG;12,5;Übertrag aus dem alten System\n"
            "1995-01-16;KORREKTUR;+1.25;Nachtrag\n"
            "1995-02-28;AUSZAHLUNG;3;Auszahlung Februar\n"
            "1995-03-02;KAPPUNG;9;Kappung auf 9 Stunden\n"
            "1995-03-15;AUSZAHLUNG;-2;eine Auszahlung ist nie negativ\n"
            "\n"
            "1995-03-31;KORREKTUR;-0,25;\"Korrektur\"\n");
    PutFile("horalis.cfg",
            "# Einstellungen\n"
            "resturlaub_verfall=keiner\n"
            "eine Zeile ohne Gleichheitszeichen\n"
            "fehltage=ignorieren\n");
  }

  static ChildProcess Export(const std::vector<std::string>& arguments) {
    return RunChildProcess(HORALIS_EXPORT_PROGRAM, arguments, kPasswordLine);
  }

  // The JSON as it was before the account, of the same files.
  static std::string JsonWithoutAccount(const char* period) {
    return FormatJson(CollectPeriod(*ParsePeriod(period), InForce()));
  }

  TemporaryDirectory directory_;
};

const std::string kSaid =
    "horalis-export: horalis.hst Eintrag 3 nicht lesbar, nicht gez\u00E4hlt\n"
    "horalis-export: horalis.kto Zeile 6 nicht lesbar, nicht gez\u00E4hlt\n"
    "horalis-export: horalis.cfg Zeile 3 nicht lesbar, nicht beachtet\n";

const std::string kDamaged =
    R"(    "damaged": [{"file": "horalis.hst", "line": 3}, {"file": "horalis.kto", "line": 6}, )"
    R"({"file": "horalis.cfg", "line": 3}],)"
    "\n";

const std::string kVacation =
    R"(    "vacation": {"year": 1995, "entitlement": 30.0, "carried": 5.5, )"
    R"("carriedFromParameters": true, "lapse": null, )"
    R"("taken": 2.0, )"
    R"("expired": 0.0, "rest": 33.5},)"
    "\n";

// The month of a year without anything in it, at a balance.
std::string EmptyMonth(int month, const char* balance) {
  return std::string(R"(      {"month": "1995-)") + (month < 10 ? "0" : "") +
         std::to_string(month) +
         R"(", "target": 0.000, "worked": 0.000, "overtime": 0.000, "bookings": 0.000, )"
         R"("expired": 0.000, "balance": )" +
         balance + R"(, "missingDays": 0, "missingTarget": 0.000})";
}

const std::string kFebruary =
    R"(      {"month": "1995-02", "target": 21.600, "worked": 19.200, "overtime": -2.400, )"
    R"("bookings": -3.000, "expired": 0.000, "balance": 8.350, "missingDays": 0, )"
    R"("missingTarget": 0.000})";
const std::string kMarch =
    R"(      {"month": "1995-03", "target": 29.700, "worked": 31.500, "overtime": 1.800, )"
    R"("bookings": -0.250, "expired": -0.650, "balance": 9.250, "missingDays": 0, )"
    R"("missingTarget": 0.000})";
const std::string kMarchBookings =
    R"(      {"date": "1995-03-02", "kind": "KAPPUNG", "hours": -0.650, "limit": 9.000, )"
    R"("text": "Kappung auf 9 Stunden"},)"
    "\n"
    R"(      {"date": "1995-03-31", "kind": "KORREKTUR", "hours": -0.250, )"
    R"("text": "\"Korrektur\""})";

// Each day of March as the account counts it: the four stored days, the others nothing, at
// the balance of the day before or after a booking.
std::string MarchDays() {
  const std::map<int, std::string> stored = {
      {1, R"("status": "0", "holiday": null, "missing": false, "counted": true, )"
          R"("worked": 8.000, "target": 7.200, "overtime": 0.800, "balance": 9.150})"},
      {2, R"("status": "0", "holiday": null, "missing": false, "counted": true, )"
          R"("worked": 8.000, "target": 7.500, "overtime": 0.500, "balance": 9.000})"},
      {3, R"("status": "0", "holiday": null, "missing": false, "counted": true, )"
          R"("worked": 8.000, "target": 7.500, "overtime": 0.500, "balance": 9.500})"},
      {6, R"("status": "1", "holiday": null, "missing": false, "counted": true, )"
          R"("worked": 7.500, "target": 7.500, "overtime": 0.000, "balance": 9.500})"},
  };
  std::string days;
  for (int day = 1; day <= 31; ++day) {
    const std::string date = std::string("1995-03-") + (day < 10 ? "0" : "") + std::to_string(day);
    const auto found = stored.find(day);
    days += std::string(days.empty() ? "" : ",\n") + R"(      {"date": ")" + date + "\", " +
            (found != stored.end()
                 ? found->second
                 : std::string(R"("status": null, "holiday": null, "missing": false, )"
                               R"("counted": false, "worked": 0.000, "target": 0.000, )"
                               R"("overtime": 0.000, "balance": )") +
                       (day < 31 ? "9.500" : "9.250") + "}");
  }
  return days;
}

// The JSON before the account with the account added after its last key, and the findings
// of the check (none for these days) and what it could not look at (no state is set) last.
std::string WithAccount(std::string json, const std::string& account) {
  EXPECT_TRUE(json.ends_with("\n}\n"));
  json.resize(json.size() - 3);
  return json + ",\n" + account.substr(0, account.size() - 1) + ",\n  \"findings\": [],\n" +
         NotCheckedJson(false) + "}\n";
}

// The key "account" of the directory's period: the figures that differ between a month and
// the year, with the same vacation and the same damaged lines; a month has its days.
std::string AccountKey(const char* opening, const std::string& months, const std::string& days,
                       const char* closing, const std::string& bookings) {
  return std::string("  \"account\": {\n    \"opening\": ") + opening + ",\n    \"months\": [\n" +
         months + "\n    ]," + (days.empty() ? "" : "\n    \"days\": [\n" + days + "\n    ],") +
         "\n    \"closing\": " + closing + ",\n    \"bookings\": [\n" + bookings + "\n    ],\n" +
         kVacation + kDamaged + "    \"unreadableMonths\": []\n  }\n";
}

std::string YearMonths() {
  std::string months =
      R"(      {"month": "1995-01", "target": 0.000, "worked": 0.000, "overtime": 0.000, )"
      R"("bookings": 13.750, "expired": 0.000, "balance": 13.750, "missingDays": 0, )"
      R"("missingTarget": 0.000},)"
      "\n" +
      kFebruary + ",\n" + kMarch;
  for (int month = 4; month <= 12; ++month)
    months += ",\n" + EmptyMonth(month, "9.250");
  return months;
}

const std::string kYearBookings =
    R"(      {"date": "1995-01-02", "kind": "UEBERTRAG", "hours": 12.500, )"
    R"("text": "Übertrag aus dem alten System"},)"
    "\n"
    R"(      {"date": "1995-01-16", "kind": "KORREKTUR", "hours": 1.250, "text": "Nachtrag"},)"
    "\n"
    R"(      {"date": "1995-02-28", "kind": "AUSZAHLUNG", "hours": -3.000, )"
    R"("text": "Auszahlung Februar"},)"
    "\n" +
    kMarchBookings;

// A month begins at the balance before it; the year at the balance before 1 January.
TEST_F(AccountDirectory, TheAccountFollowsTheKeysBeforeItAndTheFindingsFollowIt) {
  const struct {
    const char* period;
    std::string account;
  } cases[] = {
      {"1995", AccountKey("0.000", YearMonths(), "", "9.250", kYearBookings)},
      {"1995.03", AccountKey("8.350", kMarch, MarchDays(), "9.250", kMarchBookings)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.period);
    const ChildProcess run = Export({"--format", "json", c.period});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, kSaid);
    // The keys before it are byte for byte those of an export without the account.
    EXPECT_EQ(run.output, WithAccount(JsonWithoutAccount(c.period), c.account));
  }
}

TEST_F(AccountDirectory, TheExportWritesNoFile) {
  const auto before = Files();
  for (const auto& arguments :
       std::vector<std::vector<std::string>>{{"--format", "json", "1995"},
                                             {"--format", "json", "1995.03"},
                                             {"--format", "html", "1995"}}) {
    const ChildProcess run = Export(arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments.back() << "\n" << run.errors;
  }
  EXPECT_EQ(Files(), before);
  // Without a history every day counts under the parameters in force, and no history is
  // begun: February's days under 7.50 hours (0.50, -3.50 and the vacation day), from
  // January's 13.75.
  std::filesystem::remove("horalis.hst");
  const ChildProcess run = Export({"--format", "json", "1995.02"});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(Holds(run.output, R"({"month": "1995-02", "target": 22.500, "worked": 19.500, )"
                                R"("overtime": -3.000, "bookings": -3.000, "expired": 0.000, )"
                                R"("balance": 7.750, "missingDays": 0, "missingTarget": 0.000})"))
      << run.output;
  EXPECT_FALSE(std::filesystem::exists("horalis.hst"));
  EXPECT_EQ(Files().size(), before.size() - 1);
}

TEST_F(AccountDirectory, TheYearsPageDrawsTheBalanceAtEachMonthsEnd) {
  const ChildProcess run = Export({"--format", "html", "1995"});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, kSaid);
  const std::string& page = run.output;
  // From 0 before 1 January to 13.75 at the end of January, 8.35, 9.25 and on at 9.25; the
  // axis runs from 0 (y 254) to 15 (y 24).
  for (const char* part : {
           "<section id=\"konto\"><h2>Arbeitszeitkonto 1995</h2>",
           "<svg viewBox=\"0 0 880 300\" role=\"img\" aria-label=\"Arbeitszeitkonto 1995\" "
           "class=\"account\">",
           "<polyline class=\"line\" points=\"64,254 132.3,43.2 194,126 262.2,112.2 328.3,112.2 "
           "396.6,112.2 462.7,112.2 531,112.2 599.3,112.2 665.3,112.2 733.6,112.2 799.7,112.2 "
           "868,112.2\"/>",
           "<circle class=\"point\" cx=\"64\" cy=\"254\" r=\"3\"><title>Stand am 31.12.1994: "
           "0,000 Stunden</title></circle>",
           "<circle class=\"point\" cx=\"262.2\" cy=\"112.2\" r=\"3\"><title>Ende M\u00E4rz "
           "1995: Saldo 9,250 Stunden\n\u00DCberstunden 1,800 (Ist 31,500, Soll 29,700)\n"
           "Buchungen -0,250\nverfallen -0,650</title></circle>",
           "<text class=\"end-label\" x=\"808\" y=\"106.2\">9,250</text>",
           "Saldo des Arbeitszeitkontos (Stunden)",
           "<p class=\"key\">Saldo des Arbeitszeitkontos am Monatsende, mit Buchungen "
           "(\u00DCbertrag, Korrektur, Auszahlung, Kappung); jeder Tag unter den Parametern "
           "seines Tages. Stand am 31.12.1994: 0,000 Stunden, am 31.12.1995: 9,250 Stunden.</p>",
           "<p class=\"key\">horalis.hst Eintrag 3 nicht lesbar, nicht gez\u00E4hlt; horalis.kto "
           "Zeile 6 nicht lesbar, nicht gez\u00E4hlt; horalis.cfg Zeile 3 nicht lesbar, nicht "
           "beachtet.</p>",
           ".account .line{",
           // the account's vacation, which lets nothing lapse here, beside the overview's
           "<tr><th>verbleibender Urlaub ohne Verfall</th><td class=\"n\">33,5 Tage</td></tr>",
           "<tr><th>\u00DCbertrag aus den Parametern (F6)</th><td class=\"n\">5,5 Tage</td></tr>"
           "<tr><th>genommen</th><td class=\"n\">2,0 Tage</td></tr>"
           "<tr><th>verfallen</th><td class=\"n\">0,0 Tage</td></tr>"
           "<tr><th>Resturlaub</th><td class=\"n\">33,5 Tage</td></tr>",
       }) {
    EXPECT_TRUE(Holds(page, part)) << part << "\n" << page;
  }
  // After the overtime chart, which stays as it is.
  EXPECT_LT(page.find("<section id=\"ueberstunden\">"), page.find("<section id=\"konto\">"));
  EXPECT_LT(page.find("<section id=\"konto\">"), page.find("<section id=\"monate\">"));
}

// CSV and the month's page show no account: they read none of its files, say nothing of
// them and stay as they were. So does every format without the account's files.
TEST_F(AccountDirectory, OnlyTheJsonAndTheYearsPageShowTheAccount) {
  const std::vector<std::vector<std::string>> withoutAccount = {
      {"1995"}, {"1995.03"}, {"--format", "html", "1995.03"}};
  std::vector<std::string> outputs;
  for (const auto& arguments : withoutAccount) {
    const ChildProcess run = Export(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_FALSE(Holds(run.output, "Arbeitszeitkonto"));
    outputs.push_back(run.output);
  }
  for (const char* name : {"horalis.hst", "horalis.kto", "horalis.cfg"})
    std::filesystem::remove(name);
  for (std::size_t i = 0; i < withoutAccount.size(); ++i)
    EXPECT_EQ(Export(withoutAccount[i]).output, outputs[i]) << withoutAccount[i].back();
  for (const char* format : {"json", "html"}) {
    for (const char* period : {"1995", "1995.03"}) {
      const ChildProcess run = Export({"--format", format, period});
      EXPECT_EQ(run.errors, "") << format << " " << period;
      EXPECT_FALSE(Holds(run.output, "\"account\"")) << format << " " << period;
      EXPECT_FALSE(Holds(run.output, "Arbeitszeitkonto")) << format << " " << period;
    }
  }
  // Any one of the files is enough.
  PutFile("horalis.cfg", "");
  EXPECT_TRUE(Holds(Export({"--format", "json", "1995"}).output, "\"account\": {"));
}

// Month files that cannot be read are left out of the account and named: those of the
// period as before (exit code 3 for a year), any other as missing in the account only.
TEST_F(AccountDirectory, MonthsThatCannotBeReadAreNamed) {
  std::filesystem::create_directory("1994.05");
  const ChildProcess other = Export({"--format", "json", "1995"});
  EXPECT_EQ(other.exitCode, 0);
  EXPECT_EQ(other.errors,
            kSaid +
                "horalis-export: Die Monatsdatei 1994.05 ist nicht lesbar; sie fehlt im "
                "Arbeitszeitkonto.\n");
  EXPECT_TRUE(
      Holds(other.output, "    \"unreadableMonths\": [\"1994.05\"]\n  },\n  \"findings\": [],\n" +
                              NotCheckedJson(false) + "}\n"))
      << other.output;

  std::filesystem::remove("1994.05");
  std::filesystem::remove("1995.02");
  std::filesystem::create_directory("1995.02");
  const ChildProcess inYear = Export({"--format", "json", "1995"});
  EXPECT_EQ(inYear.exitCode, 3);
  EXPECT_EQ(inYear.errors,
            "horalis-export: Die Monatsdatei 1995.02 ist nicht lesbar; sie fehlt in der "
            "Ausgabe.\n" +
                kSaid);
  EXPECT_TRUE(
      Holds(inYear.output, "    \"unreadableMonths\": [\"1995.02\"]\n  },\n  \"findings\": [],\n" +
                               NotCheckedJson(false) + "}\n"))
      << inYear.output;
  // January's 13.75, without February's days, less its payout.
  EXPECT_TRUE(Holds(inYear.output, R"("bookings": -3.000, "expired": 0.000, "balance": 10.750, )"
                                   R"("missingDays": 0, "missingTarget": 0.000})"))
      << inYear.output;
}

// A file of the account that cannot be read is a file error, as every other one.
TEST_F(AccountDirectory, AnAccountFileThatCannotBeReadIsAFileError) {
  for (const char* name : {"horalis.kto", "horalis.cfg", "horalis.hst"}) {
    SCOPED_TRACE(name);
    const std::string bytes = Files().at(name);
    std::filesystem::remove(name);
    std::filesystem::create_directory(name);
    const ChildProcess run = Export({"--format", "json", "1995"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_TRUE(run.errors.starts_with("horalis-export: E/A-Fehler 21 beim "));
    EXPECT_TRUE(Holds(run.errors, std::string("\"") + name + "\"")) << run.errors;
    std::filesystem::remove(name);
    PutFile(name, bytes);
  }
}

// What lapses of the vacation carried over is judged against the day given as today: 5.5
// carried over, 1 day taken by 15 February and 2 by 31 March.
TEST_F(AccountDirectory, CarriedOverVacationLapsesOnceItsDayIsPast) {
  const struct {
    const char* setting;
    CalendarDate today;
    const char* lapse;    // the day what is carried over lapses, as the JSON writes it
    const char* figures;  // expired and rest
    const char* said;     // about the setting
  } cases[] = {
      {"31.03.", {1995, 3, 31}, R"("1995-03-31")", R"("expired": 0.0, "rest": 33.5})", ""},
      {"31.03.", {1995, 4, 1}, R"("1995-03-31")", R"("expired": 3.5, "rest": 30.0})", ""},
      {"31.03", {2026, 12, 24}, R"("1995-03-31")", R"("expired": 3.5, "rest": 30.0})", ""},
      {"15.02.", {1995, 2, 16}, R"("1995-02-15")", R"("expired": 4.5, "rest": 29.0})", ""},
      {"keiner", {2026, 12, 24}, "null", R"("expired": 0.0, "rest": 33.5})", ""},
      {"Ostern",
       {1995, 3, 31},
       R"("1995-03-31")",
       R"("expired": 0.0, "rest": 33.5})",
       "horalis-export: horalis.cfg Zeile 2 nicht lesbar, es gilt resturlaub_verfall=31.03.\n"},
      {"Ostern",
       {1995, 4, 1},
       R"("1995-03-31")",
       R"("expired": 3.5, "rest": 30.0})",
       "horalis-export: horalis.cfg Zeile 2 nicht lesbar, es gilt resturlaub_verfall=31.03.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " " + IsoText(c.today));
    PutFile("horalis.cfg", std::string("# Einstellungen\nresturlaub_verfall=") + c.setting +
                               "\neine Zeile ohne Gleichheitszeichen\n");
    const ExportRun run = RunExport(
        {"--format", "json", "1995"}, [] { return std::string(kDefaultPassword); }, c.today);
    EXPECT_EQ(run.exitCode, 0) << run.messages;
    EXPECT_TRUE(Holds(run.output,
                      std::string(R"("carried": 5.5, "carriedFromParameters": true, "lapse": )") +
                          c.lapse + R"(, "taken": 2.0, )" + c.figures))
        << run.output;
    EXPECT_EQ(run.messages,
              "horalis-export: horalis.hst Eintrag 3 nicht lesbar, nicht gez\u00E4hlt\n"
              "horalis-export: horalis.kto Zeile 6 nicht lesbar, nicht gez\u00E4hlt\n" +
                  std::string(c.said) +
                  "horalis-export: horalis.cfg Zeile 3 nicht lesbar, nicht beachtet\n");
    const bool valueNotRead = *c.said != '\0';
    EXPECT_EQ(Holds(run.output, R"({"file": "horalis.cfg", "line": 2}, {"file": "horalis.cfg", )"
                                R"("line": 3}])"),
              valueNotRead)
        << run.output;
  }
}

// With a day kept in 1994 the account carries 1994's Rest (30 + 5.5, nothing lapses) into
// 1995, and the JSON says it is not the parameters' carried-over days.
TEST_F(AccountDirectory, TheVacationCarriedFromTheYearBefore) {
  WriteMonthFile("1994.06", {Worked(1)});
  const ChildProcess run = Export({"--format", "json", "1995"});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(Holds(run.output,
                    R"("vacation": {"year": 1995, "entitlement": 30.0, )"
                    R"("carried": 35.5, "carriedFromParameters": false, "lapse": null, )"
                    R"("taken": 2.0, "expired": 0.0, "rest": 63.5})"))
      << run.output;
}

TEST(AccountPicture, ABalanceBelowZeroHasTheZeroLineAboveIt) {
  AccountPeriod period;
  period.first = {1996, 1, 1};
  period.last = {1996, 12, 31};
  period.opening = AccountHours::Of(-4);
  period.closing = AccountHours::Of(2);
  for (int month = 1; month <= 12; ++month) {
    period.months.push_back(
        {.year = 1996, .month = month, .balance = AccountHours::Of(month == 1 ? -10 : 2)});
  }
  // The axis from -10 (y 254) to 2 (y 24) in steps of 2; 1996 has 366 days.
  const std::string picture = AccountPicture(1996, period);
  EXPECT_TRUE(Holds(picture, "points=\"64,139 132.1,254 195.8,24 263.9,24 ")) << picture;
  EXPECT_TRUE(Holds(picture, "<line class=\"zero\" x1=\"64\" y1=\"62.3\" x2=\"868\" y2=\"62.3\"/>"))
      << picture;
  EXPECT_TRUE(Holds(picture, "<title>Stand am 31.12.1995: -4,000 Stunden</title>")) << picture;
  EXPECT_TRUE(Holds(picture,
                    "<title>Ende Januar 1996: Saldo -10,000 Stunden\n\u00DCberstunden "
                    "0,000 (Ist 0,000, Soll 0,000)</title>"))
      << picture;
}

// Thirty days of 6 minutes' overtime paid out as 3 hours leave the account at 0 exactly: no
// residue below zero that would draw a step of the axis below the zero line.
TEST(AccountPicture, ABalanceAtZeroKeepsTheAxisAtZero) {
  TemporaryDirectory directory;
  std::vector<StoredDay> days;
  for (int slot = 1; slot <= 30; ++slot)
    days.push_back(Worked(slot, "07:00", "15:06"));  // 8.1 hours, 0.1 overtime
  WriteMonthFile("2025.01", days);
  ParameterRecord today = DefaultParameters();
  today[ParameterSlot::hoursPerDay] = "8.00";
  today[ParameterSlot::lunchBreak] = "0.00";
  today[ParameterSlot::coffeeBreak] = "0.00";
  today[ParameterSlot::calculationMethod] = "1";
  const ParameterHistory history = ParameterHistory::Starting(today);
  const Account account(ReadStoredDays(history, today),
                        BookingFile::Decode("2025-01-31;AUSZAHLUNG;3;ausgezahlt\n"), history, today,
                        VacationLapse{}, CalendarDate{2025, 6, 15}, testing::StoredDaysOnly());
  const std::string picture = AccountPicture(2025, account.Year(2025));
  // The lowest grid line is the zero line at the bottom of the plot (y 254).
  EXPECT_TRUE(Holds(picture, "<line class=\"zero\" x1=\"64\" y1=\"254\" x2=\"868\" y2=\"254\"/>"))
      << picture;
  EXPECT_FALSE(Holds(picture, ">-")) << picture;  // no figure below zero
}

TEST(SvgWriter, ACircleWithItsTitle) {
  SvgPicture svg(10, 10, "pic", "Bild");
  svg.Circle(1.26, 2, 3, "point", "Saldo <1>");
  svg.Circle(4, 5, 1);
  EXPECT_EQ(svg.Finish(),
            "<svg viewBox=\"0 0 10 10\" role=\"img\" aria-label=\"Bild\" class=\"pic\">"
            "<circle class=\"point\" cx=\"1.3\" cy=\"2\" r=\"3\"><title>Saldo &lt;1&gt;</title>"
            "</circle><circle cx=\"4\" cy=\"5\" r=\"1\"/></svg>");
}

}  // namespace
}  // namespace horalis::testing
