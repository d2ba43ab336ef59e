// The JSON of the built horalis-export against the schema that ships with it, read by a
// validator nobody here wrote (python3-jsonschema, draft 2020-12, dates checked as real
// days): every kind of output is valid, the schema is, and what the schema is there to
// catch is caught. Each directory is made by the test; skipped where python3-jsonschema is
// missing, except in CI (CI=true), which must prove it. Where ajv is there too (npm
// ajv-cli and ajv-formats; HORALIS_AJV names its program, or `ajv` is on the path), it
// gives each text the same verdict in its strict mode, which also refuses a schema that
// leaves the type of a keyword or a required key undefined.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "every_kind_of_day.h"
#include "february_beyond_its_end.h"
#include "support/child_process.h"
#include "support/month_file_fixture.h"
#include "support/schema_validators.h"
#include "support/temporary_directory.h"

#ifndef HORALIS_EXPORT_PROGRAM
#error "HORALIS_EXPORT_PROGRAM must name the built horalis-export"
#endif
#ifndef HORALIS_EXPORT_SCHEMA
#error "HORALIS_EXPORT_SCHEMA must name docs/horalis-export.schema.json"
#endif

namespace horalis::testing {
namespace {

// The totals of each month of a year (the first file) against those of the months' own
// exports (the other files, in the year's order): "same" or what differs.
constexpr const char* kCompareMonths = R"(
import json, sys
def load(name):
    with open(name, encoding="utf-8") as f:
        return json.load(f)
year = load(sys.argv[1])
months = [load(name) for name in sys.argv[2:]]
named = [m["month"] for m in year["months"]]
wanted = [m["from"][:7] for m in months]
if named != wanted:
    print("months %s, expected %s" % (named, wanted))
for entry, month in zip(year["months"], months):
    if entry["totals"] != month["totals"]:
        print("%s: %s, the month's export: %s" % (entry["month"], entry["totals"], month["totals"]))
print("same")
)";

const std::string kPasswordLine = std::string(kDefaultPassword) + "\n";

void WriteFile(const std::filesystem::path& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string HistoryEntry(const std::string& date, const ParameterRecord& record) {
  const ParameterRecordBytes bytes = EncodeParameterRecord(record);
  return date + std::string(bytes.begin(), bytes.end());
}

// March 1995 with one day of every kind, a day of a status the legend does not know and
// one without times.
void EveryKindOfDayAndMore() {
  WriteParameterFile(DefaultParameters());
  std::vector<StoredDay> days = EveryKindOfDay();
  days.push_back(Worked(14, "07:00", "16:00", "Z"));
  days.push_back(Worked(15, "", "", "0"));
  WriteMonthFile("1995.03", days);
}

// The account's three files, each with a line that does not read; days of 1995 with a
// day over 10 hours for the check, and bookings of every kind.
void AccountFiles(const std::string& settings) {
  ParameterRecord before = DefaultParameters();
  ParameterRecord now = before;
  now[ParameterSlot::hoursPerDay] = "7.50";
  WriteParameterFile(now);
  WriteFile("horalis.hst", HistoryEntry("0001-01-01", before) + HistoryEntry("1995-03-02", now) +
                               std::string(100, 'x'));
  WriteMonthFile("1995.02", {Worked(1), Worked(2, "07:00", "12:00")});
  WriteMonthFile("1995.03",
                 {Worked(1), Worked(2, "06:00", "18:00"), Worked(6, "07:00", "16:00", "1")});
  WriteFile("horalis.kto",
            "1995-01-02;UEBERTRAG;12,5;Übertrag\n"
            "1995-02-28;AUSZAHLUNG;3;\n"
            "1995-03-02;KAPPUNG;9;Kappung\n"
            "1995-03-31;KORREKTUR;-0,25;Korrektur\n"
            "kaputt\n");
  WriteFile("horalis.cfg", settings + "eine Zeile ohne Gleichheitszeichen\nfehltage=ignorieren\n");
}

// April 2026 with a day on Easter Monday and one over 10 hours.
void April2026() {
  WriteParameterFile(DefaultParameters());
  WriteMonthFile("2026.04", {Worked(1), Worked(6, "08:00", "12:00"), Worked(7, "06:00", "18:00")});
}

// The account's month of April 2026 in Bavaria from its 1st: Karfreitag, a day worked on
// Ostermontag, one under another password, and every other working day without a stored
// day owing its target.
void April2026InBavaria() {
  April2026();
  StoredDay foreign = Worked(8);
  foreign.password = "12345";
  WriteMonthFile("2026.04",
                 {Worked(1), Worked(6, "08:00", "12:00"), Worked(7, "06:00", "18:00"), foreign});
  WriteFile("horalis.cfg", "bundesland=BY\n");
}

// A month long after today: nothing of it counts yet, and it has no balance.
void December9999() {
  WriteParameterFile(DefaultParameters());
  WriteMonthFile("9999.12", {Worked(1), Worked(27, "", "", "1")});
  WriteFile("horalis.cfg", "bundesland=BY\n");
}

struct Output {
  const char* what;
  std::function<void()> files;
  std::vector<std::string> arguments;
  int exitCode;
};

const std::vector<Output>& Outputs() {
  static const std::vector<Output> outputs = {
      {"a month with every kind of day", EveryKindOfDayAndMore, {"1995.03"}, 0},
      {"a year with a month that cannot be read and one cut short",
       [] {
         EveryKindOfDayAndMore();
         std::filesystem::create_directory("1995.05");
         WriteMonthFile("1995.07", {Worked(1)}, std::string(kDefaultPassword), 10);
         WriteMonthFile("1995.11", {Worked(5, "07:00", "16:00", "1")});
       },
       {"1995"},
       3},
      {"a year without any month file",
       [] { WriteParameterFile(DefaultParameters()); },
       {"1994"},
       0},
      {"six-minute steps from a work begin of 07:30",
       [] {
         ParameterRecord parameters = DefaultParameters();
         parameters[ParameterSlot::calculationMethod] = "2";
         parameters[ParameterSlot::workBegin] = "07:30";
         WriteParameterFile(parameters);
         WriteMonthFile("1995.03", {Worked(1, "07:00", "16:00"), Worked(2, "06:30", "15:30", "A")});
       },
       {"1995.03"},
       0},
      {"the account's files, a month", [] { AccountFiles(""); }, {"1995.03"}, 0},
      {"the account's files, a year, nothing lapses",
       [] { AccountFiles("resturlaub_verfall=keiner\n"); },
       {"1995"},
       0},
      {"a state by --state, without the account", April2026, {"--state", "BY", "2026.04"}, 0},
      {"a state in horalis.cfg with the account",
       [] {
         April2026();
         WriteFile("horalis.cfg", "bundesland=BY\n");
       },
       {"2026"},
       0},
      {"a February with days beyond its end",
       [] {
         WriteParameterFile(DefaultParameters());
         WriteMonthFile(kFebruary1995, FebruaryBeyondItsEnd());
       },
       {"1995.02"},
       0},
      {"a year with days beyond a month's end",
       [] {
         WriteParameterFile(DefaultParameters());
         WriteMonthFile(kFebruary1995, FebruaryBeyondItsEnd());
         WriteMonthFile("1995.03", {Worked(1)});
       },
       {"1995"},
       0},
      {"the account's days of a month in Bavaria", April2026InBavaria, {"2026.04"}, 0},
      {"the account's days of a month after today", December9999, {"9999.12"}, 0},
  };
  return outputs;
}

class JsonSchema : public ::testing::Test {
 protected:
  void SetUp() override {
    const ChildProcess probe = DebianPython("import jsonschema", {});
    if (probe.exitCode == 0) return;
    const char* const ci = std::getenv("CI");
    if (ci != nullptr && std::string(ci) == "true") {
      FAIL() << "python3-jsonschema is missing in CI: " << probe.errors;
    }
    GTEST_SKIP() << "python3-jsonschema is not installed (Debian package python3-jsonschema)";
  }

  // The export's JSON of a directory of its own made by `files`.
  std::string Export(const Output& output) {
    const std::filesystem::path directory = directory_.Path() / ("data" + std::to_string(++made_));
    std::filesystem::create_directory(directory);
    std::filesystem::current_path(directory);
    output.files();
    std::filesystem::current_path(directory_.Path());
    std::vector<std::string> arguments = {"-C", directory.string(), "--format", "json"};
    arguments.insert(arguments.end(), output.arguments.begin(), output.arguments.end());
    const ChildProcess run = RunChildProcess(HORALIS_EXPORT_PROGRAM, arguments, kPasswordLine);
    EXPECT_EQ(run.exitCode, output.exitCode) << output.what << "\n" << run.errors;
    return run.output;
  }

  // The file a JSON text is validated from.
  std::string Saved(const std::string& json) {
    const std::filesystem::path name =
        directory_.Path() / ("out" + std::to_string(++made_) + ".json");
    WriteFile(name, json);
    return name.string();
  }

  // One line of the validator per text, in their order; ajv, where it is there, must agree.
  std::vector<std::string> Validate(const std::vector<std::string>& texts) {
    std::vector<std::string> files;
    for (const std::string& text : texts)
      files.push_back(Saved(text));
    std::vector<std::string> arguments = {HORALIS_EXPORT_SCHEMA};
    arguments.insert(arguments.end(), files.begin(), files.end());
    const ChildProcess run = DebianPython(kJsonSchemaValidation, arguments);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::vector<std::string> lines;
    std::istringstream verdicts(run.output);
    for (std::string line; std::getline(verdicts, line);)
      lines.push_back(line);
    EXPECT_EQ(lines.size(), texts.size()) << run.output << run.errors;
    lines.resize(texts.size());
    const std::vector<std::string> ajv = AjvVerdicts(HORALIS_EXPORT_SCHEMA, files);
    for (std::size_t i = 0; i < ajv.size(); ++i)
      EXPECT_EQ(ajv[i], lines[i] == "ok" ? "valid" : "invalid") << lines[i] << "\n" << texts[i];
    return lines;
  }

  TemporaryDirectory directory_;
  int made_ = 0;
};

TEST_F(JsonSchema, EveryKindOfOutputIsValid) {
  std::vector<std::string> texts;
  for (const Output& output : Outputs())
    texts.push_back(Export(output));
  const std::vector<std::string> verdicts = Validate(texts);
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(verdicts[i], "ok") << Outputs()[i].what << "\n" << texts[i];
  // The outputs hold what the schema has to describe.
  const auto somewhere = [&texts](const std::string& part) {
    for (const std::string& text : texts)
      if (text.find(part) != std::string::npos) return true;
    return false;
  };
  for (const char* part : {"\"arrival\": null",
                           "\"statusText\": null",
                           "\"foreignPassword\": true",
                           "\"unreadableMonths\": [\"1995.05\", \"1995.07\"]",
                           "\"months\": [\n",
                           "\"limit\": 9.000",
                           "\"lapse\": null",
                           "\"lapse\": \"1995-03-31\"",
                           "\"damaged\": [{",
                           "\"holidays\": [\n",
                           "\"rule\": \"§3\"",
                           "\"rule\": \"§9\"",
                           "\"notChecked\": [\n    {\"code\": \"feiertage\"",
                           "\"notChecked\": [\n    {\"code\": \"pausen\"",
                           "\"name\": \"6-Minutentakt\"",
                           "\"impossibleDays\": [\n",
                           "\n    \"days\": [\n      {\"date\": ",
                           "\"missing\": true",
                           "\"holiday\": \"Karfreitag\"",
                           "\"holiday\": \"Ostermontag\", \"missing\": false, "
                           "\"counted\": true",
                           "\"balance\": null",
                           "\"missingDays\": 17, \"missingTarget\": 122.400"}) {
    EXPECT_TRUE(somewhere(part)) << part;
  }
}

TEST_F(JsonSchema, EachMonthOfAYearHasTheTotalsOfItsMonthExport) {
  Output year = Outputs()[1];
  const std::string yearJson = Export(year);
  std::vector<std::string> files = {Saved(yearJson)};
  for (const char* month : {"1995.03", "1995.11"}) {
    Output alone = year;
    alone.arguments = {month};
    alone.exitCode = 0;
    files.push_back(Saved(Export(alone)));
  }
  const ChildProcess run = DebianPython(kCompareMonths, files);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.output, "same\n") << yearJson;
}

// Each change makes a valid output invalid: the schema holds every key to its form.
TEST_F(JsonSchema, CatchesWhatIsWrong) {
  const std::string month = Export(Outputs()[0]);
  const std::string account = Export(Outputs()[4]);
  const std::string february = Export(Outputs()[8]);
  const std::string accountYear = Export(Outputs()[5]);
  const std::string bavaria = Export(Outputs()[10]);
  const std::string afterToday = Export(Outputs()[11]);
  // The account's days of the month, from the comma before their key to their list's end.
  const std::size_t daysFrom = account.find(",\n    \"days\": [");
  const std::string accountDays =
      account.substr(daysFrom, account.find("\n    ]", daysFrom) + 6 - daysFrom);
  // What the check could not look at, from the comma before the key to its list's end.
  const std::size_t notCheckedFrom = account.find(",\n  \"notChecked\": [");
  const std::string notChecked =
      account.substr(notCheckedFrom, account.find("\n  ]", notCheckedFrom) + 4 - notCheckedFrom);
  const std::string othersWork =
      "\"code\": \"andere-arbeit\", \"text\": \"Arbeit außerhalb von HORALIS (Zweitjob, anderes "
      "Passwort)\"";
  const struct {
    const char* what;
    const std::string& json;
    std::string from;
    std::string to;
  } cases[] = {
      {"the old form of a date", month, "\"date\": \"1995-03-01\"", "\"date\": \"01.03.1995\""},
      {"a day the calendar has not", month, "\"date\": \"1995-03-01\"", "\"date\": \"1995-02-30\""},
      {"a day with a key the schema does not know", month, "{\"date\": \"1995-03-01\",",
       "{\"date\": \"1995-03-01\", \"weekday\": 3,"},
      {"a day beyond its month's end with a date", february,
       "{\"month\": \"1995-02\", \"day\": 29,", "{\"date\": \"1995-02-28\", \"day\": 29,"},
      {"a day beyond its month's end in a slot its month has", february, "\"day\": 29,",
       "\"day\": 28,"},
      {"a day beyond its month's end with a key the schema does not know", february, "\"day\": 30,",
       "\"day\": 30, \"weekday\": 3,"},
      {"a day beyond its month's end without its remarks", february,
       ", \"remarks\": [\"NACH DEM MONAT\", \"\", \"\", \"\", \"\"]}", "}"},
      {"a time that is missing as \"\"", month, "\"arrival\": null", "\"arrival\": \"\""},
      {"another format", month, "\"format\": 2", "\"format\": 1"},
      {"a key the schema does not know", month, "\"format\": 2,", "\"format\": 2, \"version\": 2,"},
      {"a key left out", month, "\"note\": \"URLAUB\", ", ""},
      {"the hours of a day under another password", month,
       "\"foreignPassword\": true, \"hours\": null", "\"foreignPassword\": true, \"hours\": 8.000"},
      {"four remark lines", month, "\"remarks\": [\"\", \"\", \"\", \"\", \"\"]",
       "\"remarks\": [\"\", \"\", \"\", \"\"]"},
      {"a month's export with a year's keys", month,
       "\n  \"totals\": ", "\n  \"unreadableMonths\": [],\n  \"totals\": "},
      {"a number as text", month, "\"workingDays\": ", "\"workingDays\": \"1\", \"x\": "},
      {"a parameter's value as text", month, "{\"value\": 7.20,", "{\"value\": \"7.20\","},
      {"a password among the parameters", month, "\"parameters\": {",
       "\"parameters\": {\n    \"currentPassword\": {\"value\": 0, \"text\": \"80736\"},"},
      {"the period's range left out", month, "\n  \"from\": \"1995-03-01\",", ""},
      {"a limit on a booking that is no cap", account, "\"kind\": \"KORREKTUR\", \"hours\": -0.250",
       "\"kind\": \"KORREKTUR\", \"hours\": -0.250, \"limit\": 1.000"},
      {"a lapse in the old form", account, "\"lapse\": \"1995-03-31\"",
       "\"lapse\": \"31.03.1995\""},
      {"an account without its findings", account,
       ",\n  \"findings\": [\n    {\"date\": \"1995-03-02\", \"rule\": \"§3\", \"text\": "
       "\"Arbeitszeit 11:00 Std. über 10 Std.\"}\n  ]",
       ""},
      {"a month's account without its days", account, accountDays, ""},
      {"a year's account with the days of a month", accountYear,
       ",\n    \"closing\": ", accountDays + ",\n    \"closing\": "},
      {"a month of the account without its missing days", afterToday, "\"missingDays\": 0, ", ""},
      {"a missing day with hours worked", bavaria,
       "\"missing\": true, \"counted\": true, "
       "\"worked\": 0.000",
       "\"missing\": true, \"counted\": true, \"worked\": 1.000"},
      {"a missing day the account does not count", bavaria, "\"missing\": true, \"counted\": true",
       "\"missing\": true, \"counted\": false"},
      {"a day of no stored day with a status of \"\"", account, "\"status\": null, \"holiday\"",
       "\"status\": \"\", \"holiday\""},
      {"a day of the account with a key the schema does not know", account,
       "{\"date\": \"1995-03-01\", \"status\"",
       "{\"date\": \"1995-03-01\", \"weekday\": 3, \"status\""},
      {"a day after today that counts", afterToday,
       "\"counted\": false, \"worked\": 0.000, \"target\": 0.000, \"overtime\": 0.000, "
       "\"balance\": null",
       "\"counted\": true, \"worked\": 0.000, \"target\": 0.000, \"overtime\": 0.000, "
       "\"balance\": null"},
      {"a day that does not count with hours", afterToday, "\"counted\": false, \"worked\": 0.000",
       "\"counted\": false, \"worked\": 8.000"},
      {"an account without what the check could not look at", account, notChecked, ""},
      {"what the check could not look at without the account", month,
       "\n  \"totals\": ", "\n  \"notChecked\": [],\n  \"totals\": "},
      {"a part not checked of a code the schema does not know", account, "\"code\": \"pausen\"",
       "\"code\": \"pause\""},
      {"a part not checked without its text", account, ", \"text\": \"Ausnahmen nach §§ 7, 10-14\"",
       ""},
      {"a part not checked named twice", account, othersWork,
       "\"code\": \"pausen\", \"text\": \"genommene Pausen (nur die abgezogenen)\""},
      {"the holidays not checked where a state is set", bavaria, "\"notChecked\": [\n    ",
       "\"notChecked\": [\n    {\"code\": \"feiertage\", \"text\": \"Feiertage\"},\n    "},
      {"a day's target as text", account, "\"target\": 7.200, \"overtime\": 0.800",
       "\"target\": \"7.200\", \"overtime\": 0.800"},
  };
  std::vector<std::string> texts;
  for (const auto& c : cases) {
    std::string changed = c.json;
    const std::size_t at = changed.find(c.from);
    EXPECT_NE(at, std::string::npos) << c.what << ": no " << c.from << " in\n" << c.json;
    if (at != std::string::npos) changed.replace(at, c.from.size(), c.to);
    texts.push_back(changed);
  }
  texts.push_back(month);
  texts.push_back(account);
  texts.push_back(february);
  texts.push_back(accountYear);
  texts.push_back(bavaria);
  texts.push_back(afterToday);
  const std::vector<std::string> verdicts = Validate(texts);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_TRUE(verdicts[i].starts_with("invalid: ")) << cases[i].what << ": " << verdicts[i];
  for (std::size_t i = std::size(cases); i < texts.size(); ++i)
    EXPECT_EQ(verdicts[i], "ok") << texts[i];
}

}  // namespace
}  // namespace horalis::testing
