// The rows and totals of a month and of a year, as CSV and JSON, and the totals against
// those the month overview shows for the same files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp437.h"
#include "common/numbers.h"
#include "core/parameter_file.h"
#include "every_kind_of_day.h"
#include "export/export_data.h"
#include "export/export_format.h"
#include "export/export_period.h"
#include "export/json_format.h"
#include "support/month_file_fixture.h"
#include "support/scenario.h"
#include "support/temporary_directory.h"
#include "text_parts.h"
#include "year_overview_sums.h"

namespace horalis::testing {
namespace {

// Puts the line end after the last line too, so an expected text ends as the exported file does.
// An empty string in the list becomes a blank line, as between the days and the totals, and an
// empty list gives an empty text.
std::string Joined(const std::vector<std::string>& lines, const std::string& lineEnd) {
  std::string text;
  for (const std::string& line : lines)
    text += line + lineEnd;
  return text;
}

// The member "parameters" of the default parameters, with its line end.
const std::string kDefaultParametersJson = R"(  "parameters": {
    "hoursPerDay": {"value": 7.20, "text": "7.20"},
    "lunchBreak": {"value": 0.75, "text": "0.75"},
    "coffeeBreak": {"value": 0.25, "text": "0.25"},
    "workBegin": {"value": 420, "text": "07:00"},
    "calculationMethod": {"value": 1, "text": "1", "name": "Minutentakt"}
  },
)";

// The parsed period is dereferenced without a check, so callers may pass only a valid month such
// as "1995.03" or a valid year such as "1995". The parameter file is read anew on each call, and
// the days are evaluated under what it holds then. A test must therefore have written its
// parameters and month files before it calls this.
ExportData ExportOf(const char* period) {
  return CollectPeriod(*ParsePeriod(period), ReadParameterFile());
}

// The figures come from the default parameters: 7.20 hours a day, breaks of 0.75 and 0.25. From
// 07:00 to 16:00 is 9 hours, less 1.00 of breaks gives 8,000, and 0,800 of that is above 7.20. The
// day without a break, 07:00 to 15:00, still comes to 7,250: 8 hours less 0.75, which is 0,050
// above the 7.20.
TEST(ExportMonth, CsvOfEveryKindOfDay) {
  TemporaryDirectory directory;
  WriteParameterFile(DefaultParameters());
  WriteMonthFile("1995.03", EveryKindOfDay());
  // Every row has 14 fields and so 13 separators, empty fields included. A field is quoted when it
  // holds a semicolon or a quotation mark, the mark itself being doubled, and also when it begins
  // with blanks, as the third remark does; the backslash needs no quotes. The day with a foreign
  // password keeps its date, the note and the "ja" of the last column, but no times, status or
  // hours. Its absence from the totals shows in the sum: the ten other rows alone make 54,850
  // hours and 8,650 overtime, and 1 + 0,5 days of vacation make 1,5.
  const std::string expected = Joined(
      {
          "Datum;Kommt;Geht;Status;Statustext;Stunden;Überstunden;Hinweis;Bemerkung 1;"
          "Bemerkung 2;Bemerkung 3;Bemerkung 4;Bemerkung 5;Fremdes Passwort",
          "01.03.1995;07:00;16:00;0;Normaler Tag;8,000;0,800;;;;;;;",
          "02.03.1995;;;1;Urlaub;7,200;0,000;URLAUB;;;;;;",
          "03.03.1995;;;2;halber T.Urlaub;3,000;0,000;HALBER TAG URLAUB;;;;;;",
          "04.03.1995;08:00;12:30;7;Samstag;3,500;3,500;SAMSTAG;;;;;;",
          "05.03.1995;09:00;11:00;9;Sonntag;1,000;1,000;SONNTAG;;;;;;",
          "06.03.1995;;;3;Krank;7,200;0,000;KRANK;;;;;;",
          "07.03.1995;;;B;Feiertag;7,200;0,000;FEIERTAG;;;;;;",
          "08.03.1995;;;8;Überstunden;2,500;2,500;UEBERSTUNDEN - DIREKTEINGABE;;;;;;",
          "09.03.1995;;;;;;;DAS PASSWORT FUER DIESEN TAG STIMMT NICHT !;;;;;;ja",
          "10.03.1995;06:30;15:30;A;Vor 07:00;8,000;0,800;;;;;;;",
          "13.03.1995;07:00;15:00;4;Ohne Pause;7,250;0,050;OHNE PAUSE;"
          "\"Termin; Kunde \"\"Maier\"\"\";;\"  eingerückt\";Büro C:\\TEMP;;",
          "",
          "Zeitraum;1995.03",
          "Gesamtstundenzahl;54,850",
          "Überstunden;8,650",
          "Arbeitstage;8",
          "Urlaubstage;1,5",
          "Krankheitstage;1",
          "Samstage;1",
          "Sonntage;1",
      },
      "\r\n");
  EXPECT_EQ(FormatCsv(ExportOf("1995.03")), expected);
}

// Uses the same days as the CSV test, so the two expectations must be changed together when a day
// in EveryKindOfDay() changes.
TEST(ExportMonth, JsonOfEveryKindOfDay) {
  TemporaryDirectory directory;
  WriteParameterFile(DefaultParameters());
  WriteMonthFile("1995.03", EveryKindOfDay());
  // The literal is split only to insert the shared parameters member. JSON tells apart what CSV
  // leaves empty alike: a missing time, status, figure or note is null, while the remarks are
  // always five strings, empty ones included, even on the day with the foreign password. Dates are
  // written year first, figures keep three decimals with a point, and the backslash in the fourth
  // remark is doubled as JSON requires.
  const std::string expected = R"({
  "format": 2,
  "period": "1995.03",
  "from": "1995-03-01",
  "to": "1995-03-31",
)" + kDefaultParametersJson + R"(  "days": [
    {"date": "1995-03-01", "arrival": "07:00", "leave": "16:00", "status": "0", "statusText": "Normaler Tag", "foreignPassword": false, "hours": 8.000, "overtime": 0.800, "note": null, "remarks": ["", "", "", "", ""]},
    {"date": "1995-03-02", "arrival": null, "leave": null, "status": "1", "statusText": "Urlaub", "foreignPassword": false, "hours": 7.200, "overtime": 0.000, "note": "URLAUB", "remarks": ["", "", "", "", ""]},
    {"date": "1995-03-03", "arrival": null, "leave": null, "status": "2", "statusText": "halber T.Urlaub", "foreignPassword": false, "hours": 3.000, "overtime": 0.000, "note": "HALBER TAG URLAUB", "remarks": ["", "", "", "", ""]},
    {"date": "1995-03-04", "arrival": "08:00", "leave": "12:30", "status": "7", "statusText": "Samstag", "foreignPassword": false, "hours": 3.500, "overtime": 3.500, "note": "SAMSTAG", "remarks": ["", "", "", "", ""]},
    {"date": "1995-03-05", "arrival": "09:00", "leave": "11:00", "status": "9", "statusText": "Sonntag", "foreignPassword": false, "hours": 1.000, "overtime": 1.000, "note": "SONNTAG", "remarks": ["", "", "", "", ""]},
    {"date": "1995-03-06", "arrival": null, "leave": null, "status": "3", "statusText": "Krank", "foreignPassword": false, "hours": 7.200, "overtime": 0.000, "note": "KRANK", "remarks": ["", "", "", "", ""]},
    {"date": "1995-03-07", "arrival": null, "leave": null, "status": "B", "statusText": "Feiertag", "foreignPassword": false, "hours": 7.200, "overtime": 0.000, "note": "FEIERTAG", "remarks": ["", "", "", "", ""]},
    {"date": "1995-03-08", "arrival": null, "leave": null, "status": "8", "statusText": "Überstunden", "foreignPassword": false, "hours": 2.500, "overtime": 2.500, "note": "UEBERSTUNDEN - DIREKTEINGABE", "remarks": ["", "", "", "", ""]},
    {"date": "1995-03-09", "arrival": null, "leave": null, "status": null, "statusText": null, "foreignPassword": true, "hours": null, "overtime": null, "note": "DAS PASSWORT FUER DIESEN TAG STIMMT NICHT !", "remarks": ["", "", "", "", ""]},
    {"date": "1995-03-10", "arrival": "06:30", "leave": "15:30", "status": "A", "statusText": "Vor 07:00", "foreignPassword": false, "hours": 8.000, "overtime": 0.800, "note": null, "remarks": ["", "", "", "", ""]},
    {"date": "1995-03-13", "arrival": "07:00", "leave": "15:00", "status": "4", "statusText": "Ohne Pause", "foreignPassword": false, "hours": 7.250, "overtime": 0.050, "note": "OHNE PAUSE", "remarks": ["Termin; Kunde \"Maier\"", "", "  eingerückt", "Büro C:\\TEMP", ""]}
  ],
  "totals": {"hours": 54.850, "overtime": 8.650, "workingDays": 8, "vacationDays": 1.5, "sickDays": 1, "saturdays": 1, "sundays": 1}
}
)";
  EXPECT_EQ(FormatJson(ExportOf("1995.03")), expected);
}

// With a decimal point every figure changes its mark, the days' hours and overtime (also
// a negative one) and the totals; texts holding a comma or a point, the dates, the times,
// the period and the separator stay as they are, and so does the comma's text.
TEST(ExportMonth, TheDecimalMarkChangesTheFiguresOnly) {
  TemporaryDirectory directory;
  WriteParameterFile(DefaultParameters());
  // From 07:00 to 14:00 is 7 hours, less 1.00 of breaks gives 6.000, which is 1.200 short of the
  // 7.20 due. This gives the test its negative figure in a row, and the remarks give it a comma, a
  // point and a separator inside texts.
  StoredDay remarks = Worked(6, "07:00", "14:00");
  remarks.remarks = {"Termin 7,5 Std.", "1.5", "Kunde; \"A,B\""};
  // Without the other password this day would add 8 hours. The expected total of 17.000 is 8 + 3 +
  // 6 from the three other days, and the overtime of -0.400 is 0.800 + 0 - 1.200.
  StoredDay foreign = Worked(7);
  foreign.password = "other";
  WriteMonthFile("1995.03", {Worked(1), Worked(2, "07:00", "11:00", "2"), remarks, foreign});
  const std::string header =
      "Datum;Kommt;Geht;Status;Statustext;Stunden;Überstunden;Hinweis;Bemerkung 1;"
      "Bemerkung 2;Bemerkung 3;Bemerkung 4;Bemerkung 5;Fremdes Passwort";
  // What follows the overtime in the row of the 6th: an empty note, three remarks, two empty
  // remarks and the empty password column. It is shared by both cases because the decimal mark
  // must not touch it; "7,5" keeps its comma under kPoint and "1.5" its point under kComma.
  const std::string remarkFields = ";;Termin 7,5 Std.;1.5;\"Kunde; \"\"A,B\"\"\";;;";
  const std::string foreignRow =
      "07.03.1995;;;;;;;DAS PASSWORT FUER DIESEN TAG STIMMT NICHT !;;;;;;ja";
  // The lines are written out for each mark instead of being derived from one another by replacing
  // characters, since a replacement would also change the dates, the period and the remarks.
  const struct {
    DecimalMark mark;
    std::vector<std::string> lines;
  } cases[] = {
      {DecimalMark::kPoint,
       {header, "01.03.1995;07:00;16:00;0;Normaler Tag;8.000;0.800;;;;;;;",
        "02.03.1995;;;2;halber T.Urlaub;3.000;0.000;HALBER TAG URLAUB;;;;;;",
        "06.03.1995;07:00;14:00;0;Normaler Tag;6.000;-1.200" + remarkFields, foreignRow, "",
        "Zeitraum;1995.03", "Gesamtstundenzahl;17.000", "Überstunden;-0.400", "Arbeitstage;3",
        "Urlaubstage;0.5", "Krankheitstage;0", "Samstage;0", "Sonntage;0"}},
      {DecimalMark::kComma,
       {header, "01.03.1995;07:00;16:00;0;Normaler Tag;8,000;0,800;;;;;;;",
        "02.03.1995;;;2;halber T.Urlaub;3,000;0,000;HALBER TAG URLAUB;;;;;;",
        "06.03.1995;07:00;14:00;0;Normaler Tag;6,000;-1,200" + remarkFields, foreignRow, "",
        "Zeitraum;1995.03", "Gesamtstundenzahl;17,000", "Überstunden;-0,400", "Arbeitstage;3",
        "Urlaubstage;0,5", "Krankheitstage;0", "Samstage;0", "Sonntage;0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<char>(c.mark));
    EXPECT_EQ(FormatCsv(ExportOf("1995.03"), c.mark), Joined(c.lines, "\r\n"));
  }
  // Both sides come from the formatter, so this checks only the default argument; what the comma
  // output must look like is settled by the loop above.
  EXPECT_EQ(FormatCsv(ExportOf("1995.03")), FormatCsv(ExportOf("1995.03"), DecimalMark::kComma))
      << "the comma is the default";
}

// Stored texts beginning like a formula get an apostrophe in CSV, in every text column;
// the numbers (a negative overtime) stay numbers, and JSON keeps the texts as stored.
TEST(ExportMonth, FormulaTextsAreDefusedInCsvOnly) {
  // The row is filled by hand and goes straight to the formatters, with no file or evaluation
  // between. That allows texts such as a status "=" or an arrival "-07:00" in every text column at
  // once.
  ExportDay day;
  day.date = "01.03.1995";
  day.arrival = "-07:00";
  day.leave = "+16:00";
  day.status = "=";
  day.statusText = "@X";
  // In CSV this begins with a minus sign just as the note does, yet it must come out as -1,300
  // without an apostrophe, because it is a figure and not a text.
  day.overtime = -1.3;
  day.hours = 5.9;
  day.note = "-NOTE";
  // Covers each of the four leading characters =, +, - and @, a lone "-" as the shortest such
  // text, and "NORMAL" as the one that must stay without an apostrophe.
  day.remarks = {"=1+1", "+49 171", "-", "@SUMME(A1)", "NORMAL"};
  ExportData data;
  data.period = "1995.03";
  data.days = {day};
  data.totals.totalOvertime = -1.3;
  const std::string csv = FormatCsv(data);
  // The line ends on both sides tie the match to the complete row, so an additional field or an
  // apostrophe in a wrong place fails it. The last field is empty because the day is not marked as
  // having a foreign password.
  EXPECT_NE(csv.find("\r\n01.03.1995;'-07:00;'+16:00;'=;'@X;5,900;-1,300;'-NOTE;'=1+1;'+49 171;"
                     "'-;'@SUMME(A1);NORMAL;\r\n"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\r\nÜberstunden;-1,300\r\n"), std::string::npos) << csv;
  const std::string json = FormatJson(data);
  EXPECT_NE(json.find("\"arrival\": \"-07:00\", \"leave\": \"+16:00\", \"status\": \"=\", "
                      "\"statusText\": \"@X\""),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"note\": \"-NOTE\", \"remarks\": [\"=1+1\", \"+49 171\", \"-\", "
                      "\"@SUMME(A1)\", \"NORMAL\"]"),
            std::string::npos)
      << json;
}

// Negative overtime, the six-minute method (an arrival at 07:00 counts from 07:06) with
// its note for A, and a foreign sick day neither shown nor counted.
TEST(ExportMonth, SixMinuteStepsAndNegativeOvertime) {
  TemporaryDirectory directory;
  ParameterRecord parameters = DefaultParameters();
  parameters[ParameterSlot::calculationMethod] = "2";
  WriteParameterFile(parameters);
  // Status 3 would count as a sick day if the password fitted; the expected "Krankheitstage;0"
  // shows that it is not counted.
  StoredDay foreign = Worked(3, "07:00", "16:00", "3");
  foreign.password = "other";
  WriteMonthFile("1995.03",
                 {Worked(1, "06:30", "15:30", "A"), Worked(2, "07:00", "14:00"), foreign});
  // Counting from 07:06 to 14:00 gives 6,900 hours, less 1.00 of breaks 5,900, and so -1,300
  // against 7.20. Minute-exact the same day has 6,000 and -1,200. The first day likewise gets
  // 7,900 in place of 8,000. The totals follow as 7,900 + 5,900 = 13,800 and 0,700 - 1,300 =
  // -0,600.
  const std::string expected = Joined(
      {
          "Datum;Kommt;Geht;Status;Statustext;Stunden;Überstunden;Hinweis;Bemerkung 1;"
          "Bemerkung 2;Bemerkung 3;Bemerkung 4;Bemerkung 5;Fremdes Passwort",
          "01.03.1995;06:30;15:30;A;Vor 07:00;7,900;0,700;STUNDENBERECHNUNG VOR 07:00;;;;;;",
          "02.03.1995;07:00;14:00;0;Normaler Tag;5,900;-1,300;;;;;;;",
          "03.03.1995;;;;;;;DAS PASSWORT FUER DIESEN TAG STIMMT NICHT !;;;;;;ja",
          "",
          "Zeitraum;1995.03",
          "Gesamtstundenzahl;13,800",
          "Überstunden;-0,600",
          "Arbeitstage;2",
          "Urlaubstage;0,0",
          "Krankheitstage;0",
          "Samstage;0",
          "Sonntage;0",
      },
      "\r\n");
  EXPECT_EQ(FormatCsv(ExportOf("1995.03")), expected);
}

// The month overview's summary page of the same files: label and value of rows 4-10.
std::vector<std::pair<std::string, std::string>> MonthOverviewTotals(
    const std::vector<StoredDay>& days, ExportData& exported) {
  // The date lies in March 1995 so that the overview proposes 03.1995, the month written below,
  // and Enter is enough to accept it.
  Scenario s{CalendarDate{1995, 3, 5}};
  s.StartInMask();
  WriteMonthFile("1995.03", days);
  // Taken from the same file before the overview is opened, so both sides evaluate the same stored
  // days. The caller gets it through the reference parameter.
  exported = ExportOf("1995.03");
  s.Press(Key::kF5).Press(Key::kEnter).Press(Key::kEnter);  // item 1, the proposed 03.1995
  std::vector<std::pair<std::string, std::string>> totals;
  // Enter on every page of the list, until the summary shows.
  for (int wait = 0; wait < 12; ++wait) {
    // The step is added once for each Enter, as the number of list pages is not fixed here. It
    // does nothing until row 4 shows the first label, and nothing again once the totals are kept,
    // so the rows are not collected twice. If the summary does not show within the 12 rounds, the
    // list stays empty and the caller's comparison fails.
    s.Then([&] {
      if (!totals.empty() || s.Text(4, 10, 26).find("Gesamtstundenzahl") == std::string::npos)
        return;
      for (int row = 4; row <= 10; ++row) {
        std::string label = s.Text(row, 10, 27);
        label.erase(label.find_last_not_of(' ') + 1);
        std::string value = s.Text(row, 30, 79);
        // On a blank row find_first_not_of gives npos and the erase empties the value; the next
        // line then erases from npos + 1, which is 0, and that is valid on an empty string.
        value.erase(0, value.find_first_not_of(' '));
        value.erase(value.find_last_not_of(' ') + 1);
        // Only the rows in hours carry the unit. Its five characters, the blank included, are cut
        // so that the value can be compared with a bare formatted number.
        if (value.ends_with(" Std.")) value.resize(value.size() - 5);
        totals.emplace_back(label, value);
      }
    });
    s.Press(Key::kEnter);
  }
  s.Run();
  return totals;
}

TEST(ExportMonth, TotalsEqualTheMonthOverview) {
  // From 07:00 to 12:00 is 5 hours, less 1.00 of breaks 4, so the day brings -3.2 of overtime and
  // the sum has to mix positive and negative days. The two days after it add the statuses E and K,
  // which EveryKindOfDay() lacks.
  StoredDay negative = Worked(14, "07:00", "12:00");
  std::vector<StoredDay> days = EveryKindOfDay();
  days.push_back(negative);
  days.push_back(Worked(15, "07:00", "16:00", "E"));
  days.push_back(Worked(16, "07:00", "16:00", "K"));
  ExportData exported;
  const auto shown = MonthOverviewTotals(days, exported);
  // Valid only after the call above, which fills the export.
  const Totals& totals = exported.totals;
  // The order is that of rows 4 to 10 on the screen, since the comparison is by position. Hours
  // have three decimals, vacation days one because of the half days, and the other counts are
  // whole numbers.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Gesamtstundenzahl", FormatFixed(totals.totalHours, 0, 3)},
      {"Überstunden", FormatFixed(totals.totalOvertime, 0, 3)},
      {"Arbeitstage", FormatInteger(totals.workingDays)},
      {"Urlaubstage", FormatFixed(totals.vacationDays, 0, 1)},
      {"Krankheitstage", FormatInteger(totals.sickDays)},
      {"Samstage", FormatInteger(totals.saturdays)},
      {"Sonntage", FormatInteger(totals.sundays)},
  };
  EXPECT_EQ(shown, expected);
}

TEST(ExportYear, MonthsWithAFileInOrder) {
  TemporaryDirectory directory;
  WriteParameterFile(DefaultParameters());
  WriteMonthFile("1995.01", {Worked(2), Worked(3, "07:00", "12:00")});
  // February has no file.
  StoredDay foreign = Worked(2);
  foreign.password = "other";
  WriteMonthFile("1995.03", {Worked(1, "07:00", "16:00", "1"), foreign});
  // With the January days (8 and 4 hours) and the vacation day in March (7.2), the Saturday's 3.5
  // and the sick day's 7.2 make the expected 29,900. The overtime is 0.8 - 3.2 + 3.5 = 1,100. The
  // 8 hours of January 1996 would show at once if the year were not kept apart.
  WriteMonthFile("1995.12", {Worked(30, "08:00", "12:30", "7"), Worked(31, "07:00", "16:00", "3")});
  WriteMonthFile("1996.01", {Worked(1)});  // another year
  const ExportData data = ExportOf("1995");
  EXPECT_EQ(data.period, "1995");
  std::vector<std::string> dates;
  for (const ExportDay& day : data.days)
    dates.push_back(day.date);
  EXPECT_EQ(dates, (std::vector<std::string>{"02.01.1995", "03.01.1995", "01.03.1995", "02.03.1995",
                                             "30.12.1995", "31.12.1995"}));
  // Index 3 is 02.03.1995: a day that cannot be opened still has its row in the year's list,
  // though it adds nothing to the totals.
  EXPECT_TRUE(data.days[3].foreignPassword);
  const std::string csv = FormatCsv(data);
  const std::string totals =
      Joined({"", "Zeitraum;1995", "Gesamtstundenzahl;29,900", "Überstunden;1,100", "Arbeitstage;3",
              "Urlaubstage;1,0", "Krankheitstage;1", "Samstage;1", "Sonntage;0"},
             "\r\n");
  // Stops the test when the output is shorter than the expected end; the subtraction below would
  // otherwise wrap around and substr would throw.
  ASSERT_GE(csv.size(), totals.size());
  EXPECT_EQ(csv.substr(csv.size() - totals.size()), totals);
}

// The member "totals" of an export's JSON, its one line without the key.
std::string TotalsMember(const std::string& json) {
  // The line break and the two blanks bind the search to the top-level member; the "totals" inside
  // a year's month entries stand later in a line and do not match. Meant for a month export, where
  // this member is the last: in a year's JSON a comma follows it and would be returned too.
  const std::string key = "\n  \"totals\": ";
  const std::size_t at = json.find(key);
  if (at == std::string::npos) return "no totals in " + json;
  const std::size_t begin = at + key.size();
  return json.substr(begin, json.find('\n', begin) - begin);
}

// Each month of a year carries the totals of its own month export, which the month
// overview shows (ExportMonth.TotalsEqualTheMonthOverview); a month without a file and one
// that cannot be read have none.
TEST(ExportYear, EachMonthHasTheTotalsOfItsMonthExport) {
  TemporaryDirectory directory;
  WriteParameterFile(DefaultParameters());
  WriteMonthFile("1995.01", {Worked(2), Worked(3, "07:00", "12:00")});
  WriteMonthFile("1995.03", EveryKindOfDay());
  WriteMonthFile("1995.05", {Worked(1)}, std::string(kDefaultPassword), 10);  // cut short
  WriteMonthFile("1995.12", {Worked(30, "08:00", "12:30", "7"), Worked(31, "07:00", "16:00", "3")});
  const ExportData year = ExportOf("1995");
  const std::string json = FormatJson(year);
  std::string expected;
  // February has no file and May's is cut short, so neither gets an entry; May is named under
  // "unreadableMonths" instead, in the form of its file name, "1995.05", while the entries use
  // "1995-01".
  for (const char* month : {"01", "03", "12"}) {
    const std::string monthJson = FormatJson(ExportOf(("1995." + std::string(month)).c_str()));
    expected += std::string(expected.empty() ? "" : ",\n") + "    {\"month\": \"1995-" + month +
                "\", \"totals\": " + TotalsMember(monthJson) + "}";
  }
  EXPECT_NE(json.find("\n  \"months\": [\n" + expected +
                      "\n  ],\n  \"unreadableMonths\": "
                      "[\"1995.05\"]\n}\n"),
            std::string::npos)
      << json;
  // The figures themselves, besides their text.
  ASSERT_EQ(year.months.size(), 3U);
  // March stands at index 1 because only January, March and December have entries. The figures are
  // compared exactly, without a tolerance, so a year must evaluate and add up a month just as the
  // month export does.
  const Totals march = ExportOf("1995.03").totals;
  EXPECT_EQ(year.months[1].month, 3);
  EXPECT_EQ(year.months[1].totals.totalHours, march.totalHours);
  EXPECT_EQ(year.months[1].totals.totalOvertime, march.totalOvertime);
  EXPECT_EQ(year.months[1].totals.vacationDays, march.vacationDays);
  EXPECT_EQ(year.months[1].totals.workingDays, march.workingDays);
  EXPECT_EQ(year.months[1].totals.sickDays, march.sickDays);
  // A month export lists no months: its totals are the month's.
  EXPECT_EQ(FormatJson(ExportOf("1995.03")).find("\"months\""), std::string::npos);
}

// The parameters the days were evaluated under, as the evaluation reads each text and as
// the parameter screen shows it; never the password.
TEST(ExportParameters, ValueAndTextOfEach) {
  const struct {
    const char* what;
    ParameterSlot slot;
    const char* text;
    const char* json;  // the parameter's line in the JSON
  } cases[] = {
      {"hours per day", ParameterSlot::hoursPerDay, "7.70",
       R"("hoursPerDay": {"value": 7.70, "text": "7.70"})"},
      // Positions 3-4 are the hundredths, so "8.5" is 8.05 hours, as the days count it.
      {"hours read as the evaluation reads them", ParameterSlot::hoursPerDay, "8.5",
       R"("hoursPerDay": {"value": 8.05, "text": "8.5"})"},
      {"a text that does not convert counts as 0", ParameterSlot::lunchBreak, "x.yz",
       R"("lunchBreak": {"value": 0.00, "text": "x.yz"})"},
      {"trailing blanks cut", ParameterSlot::coffeeBreak, "0.50  ",
       R"("coffeeBreak": {"value": 0.50, "text": "0.50"})"},
      {"work begin in minutes after midnight", ParameterSlot::workBegin, "08:30",
       R"("workBegin": {"value": 510, "text": "08:30"})"},
      {"six-minute steps", ParameterSlot::calculationMethod, "2",
       R"("calculationMethod": {"value": 2, "text": "2", "name": "6-Minutentakt"})"},
      {"any other method counts minute-exact", ParameterSlot::calculationMethod, "3",
       R"("calculationMethod": {"value": 1, "text": "3", "name": "Minutentakt"})"},
      {"the screen's text in UTF-8", ParameterSlot::workBegin, "\x8E",
       R"("workBegin": {"value": 0, "text": "Ä"})"},
  };
  for (const auto& c : cases) {
    // Each case starts again from the defaults and changes one slot, so a case cannot depend on
    // the one before it.
    ParameterRecord parameters = DefaultParameters();
    parameters[c.slot] = c.text;
    // A distinctive password, so that the search below cannot hit another part of the output by
    // chance.
    parameters[ParameterSlot::currentPassword] = "QZ9XY";
    ExportData data;
    data.parameters = ParametersOf(parameters);
    const std::string json = FormatJson(data);
    // The line break and four blanks in front require the member to begin its own line. What
    // follows is left open, because the last parameter has no comma after it and the others do.
    EXPECT_NE(json.find(std::string("\n    ") + c.json), std::string::npos) << c.what << "\n"
                                                                            << json;
    EXPECT_EQ(json.find("QZ9XY"), std::string::npos) << c.what;
  }
}

TEST(ExportYear, TotalsEqualTheYearOverview) {
  Scenario s{CalendarDate{1995, 3, 5}};
  s.StartInMask();
  StoredDay foreign = Worked(4, "07:00", "16:00", "3");
  foreign.password = "other";
  // The foreign sick day must be left out on both sides, by the overview as by the export.
  WriteMonthFile("1995.02", {Worked(1), Worked(2, "07:00", "12:00", "2"), foreign});
  WriteMonthFile("1995.06", EveryKindOfDay());
  WriteMonthFile("1995.11", {Worked(4, "08:00", "12:30", "7"), Worked(5, "09:00", "11:00", "J")});
  const Totals totals = ExportOf("1995").totals;
  std::vector<std::string> sums;
  // The row depends on the three month files written above: a further month would move the sums
  // down, and 11 would have to change with it.
  KeepYearOverviewSums(s, 11, sums);  // below three month rows and the rule
  s.Run();
  EXPECT_EQ(sums, YearOverviewSums(totals));
}

TEST(ExportYear, WithoutFilesAnEmptyListAndZeroTotals) {
  TemporaryDirectory directory;
  WriteParameterFile(DefaultParameters());
  // A file of another year, so that the empty result shows the year being observed and not just a
  // lack of files.
  WriteMonthFile("1994.03", {Worked(1)});
  const ExportData data = ExportOf("1995");
  // The period still spans the whole year, and all lists are present though empty. The zeros keep
  // the decimals of their kind: three for hours, one for vacation days, none for counts.
  EXPECT_EQ(FormatJson(data), R"({
  "format": 2,
  "period": "1995",
  "from": "1995-01-01",
  "to": "1995-12-31",
)" + kDefaultParametersJson + R"(  "days": [],
  "totals": {"hours": 0.000, "overtime": 0.000, "workingDays": 0, "vacationDays": 0.0, "sickDays": 0, "saturdays": 0, "sundays": 0},
  "months": [],
  "unreadableMonths": []
}
)");
  // The header, the blank line and the totals stay even without a single day, so the layout is the
  // same for every period.
  EXPECT_EQ(
      FormatCsv(data),
      Joined({"Datum;Kommt;Geht;Status;Statustext;Stunden;Überstunden;Hinweis;Bemerkung 1;"
              "Bemerkung 2;Bemerkung 3;Bemerkung 4;Bemerkung 5;Fremdes Passwort",
              "", "Zeitraum;1995", "Gesamtstundenzahl;0,000", "Überstunden;0,000", "Arbeitstage;0",
              "Urlaubstage;0,0", "Krankheitstage;0", "Samstage;0", "Sonntage;0"},
             "\r\n"));
}

}  // namespace
}  // namespace horalis::testing
