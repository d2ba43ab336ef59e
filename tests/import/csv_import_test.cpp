/*
 * Feeds CSV texts to ReadCsvImport and compares the days it gives and its sentences on what it
 * could not read. Cases lists the inputs with the expected outcome, and the one parameterised test
 * runs once for each of them. Some inputs are plain tables and some carry the export's own header,
 * and the two kinds are read by different rules.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/calendar_date.h"
#include "import/import_formats.h"

namespace horalis {
namespace {

struct ReadDay {
  std::string date;  // ISO
  std::string arrival;
  std::string leave;
  // Without a value when the table has no status column or the cell is empty.
  std::optional<std::string> status;
  std::string remark;
  // The line on which the row begins, counted from 1 with the header.
  std::string source;
};

struct CsvCase {
  const char* name;
  std::string text;
  std::vector<ReadDay> days;
  std::vector<std::string> notRead;
};

// The byte order mark is a literal of its own because the D and a of "Datum" are hexadecimal
// digits and would run into its last escape.
const std::string kExportHeader =
    "\xEF\xBB\xBF"
    "Datum;Kommt;Geht;Status;Statustext;Stunden;Überstunden;Hinweis;Bemerkung 1;Bemerkung 2;"
    "Bemerkung 3;Bemerkung 4;Bemerkung 5;Fremdes Passwort\r\n";

// Fills a remark line to 52 bytes; with the blank between lines the second starts at offset 53 and
// the third at 106. A `line` of more than 52 bytes would make the unsigned count wrap.
std::string Padded(const std::string& line) {
  return line + std::string(52 - line.size(), ' ');
}

std::vector<CsvCase> Cases() {
  // With the export's header an apostrophe before =, -, + or @ is taken off, and the totals after
  // the blank line are passed over without a complaint. A plain table keeps '=A1 as written and is
  // read on after a blank line.
  return {
      {"PlainTableWithEveryColumn",
       "Datum;Kommt;Geht;Status;Bemerkung\n06.03.1995;07:30;16:00;1;Messe\n",
       {{"1995-03-06", "07:30", "16:00", "1", "Messe", "Zeile 2"}},
       {}},
      {"ColumnsInAnyOrderAndIsoDates",
       "Bemerkung;Geht;Datum;Kommt\nab Mittag;12:00;1995-03-07;08:15\n",
       {{"1995-03-07", "08:15", "12:00", std::nullopt, "ab Mittag", "Zeile 2"}},
       {}},
      {"CommaSeparatorDetectedFromTheHeaderAndQuotedFields",
       "Datum,Kommt,Geht,Bemerkung\r\n06.03.1995,07:30,16:00,\"Kunde \"\"A\"\", Nord; Süd\"\r\n",
       {{"1995-03-06", "07:30", "16:00", std::nullopt, "Kunde \"A\", Nord; Süd", "Zeile 2"}},
       {}},
      {"HeaderNamesCaseAndBlanksIgnoredEmptyStatusIsTheDefault",
       " datum ; KOMMT;Geht ;status\n06.03.1995;07:30;16:00;\n",
       {{"1995-03-06", "07:30", "16:00", std::nullopt, "", "Zeile 2"}},
       {}},
      {"QuotedLineEndKeepsTheLineNumbersOfLaterRows",
       "Datum;Kommt;Geht;Bemerkung\n06.03.1995;07:30;16:00;\"zwei\nZeilen\"\n"
       "31.02.1995;07:30;16:00;\n",
       {{"1995-03-06", "07:30", "16:00", std::nullopt, "zwei\nZeilen", "Zeile 2"}},
       {"Zeile 4: das Datum 31.02.1995 gibt es nicht"}},
      {"BadRowsNamedWithTheirLinesGoodRowsKept",
       "Datum;Kommt;Geht\n"
       "1995-02-29;07:30;16:00\n"
       "gestern;07:30;16:00\n"
       "06.03.1995;7.30;16:00\n"
       "07.03.1995;07:30;4 Uhr\n"
       "\n"
       "# ein Kommentar\n"
       "08.03.1995;25:00;16:00\n"
       "09.03.1995;\"07:30;16:00\n",
       {{"1995-03-08", "25:00", "16:00", std::nullopt, "", "Zeile 8"}},
       {"Zeile 2: das Datum 1995-02-29 gibt es nicht",
        "Zeile 3: kein Datum TT.MM.JJJJ oder JJJJ-MM-TT: \"gestern\"",
        "Zeile 4: keine Uhrzeit HH:MM: \"7.30\"", "Zeile 5: keine Uhrzeit HH:MM: \"4 Uhr\"",
        "Zeile 9: ein Anführungszeichen wird nicht geschlossen"}},
      {"MissingColumnReadsNothing",
       "Datum;Kommt;Status\n06.03.1995;07:30;0\n",
       {},
       {"Zeile 1: die Spalte Geht fehlt"}},
      {"EmptyText", "", {}, {"Zeile 1: keine Kopfzeile Datum;Kommt;Geht"}},
      {"PlainTableBehindABomWithCrLf",
       "\xEF\xBB\xBF"
       "Datum;Kommt;Geht\r\n06.03.1995;07:30;16:00\r\n07.03.1995;08:00;12:00",
       {{"1995-03-06", "07:30", "16:00", std::nullopt, "", "Zeile 2"},
        {"1995-03-07", "08:00", "12:00", std::nullopt, "", "Zeile 3"}},
       {}},
      {"PlainTableKeepsAnApostrophe",
       "Datum;Kommt;Geht;Bemerkung\n06.03.1995;07:30;16:00;'=A1\n",
       {{"1995-03-06", "07:30", "16:00", std::nullopt, "'=A1", "Zeile 2"}},
       {}},
      {"OwnExportWithBomCrLfApostrophesAndTotals",
       kExportHeader + "06.03.1995;07:30;16:00;0;Normaler Tag;7,750;-0,250;;'=SUMME;'-X;;;;\r\n"
                       "07.03.1995;;;1;Urlaub;8.000;0.000;URLAUB;;;;;;\r\n"
                       "08.03.1995;;;;;0,000;0,000;FREMDES PASSWORT;;;;;;ja\r\n"
                       "09.03.1995;07:00;15:00;'@;;8,000;0,000;;'+1 TAG;;;;;\r\n"
                       "\r\n"
                       "Zeitraum;1995.03\r\n"
                       "Gesamtstundenzahl;23,750\r\n",
       {{"1995-03-06", "07:30", "16:00", "0", Padded("=SUMME") + " -X", "Zeile 2"},
        {"1995-03-07", "", "", "1", "", "Zeile 3"},
        {"1995-03-09", "07:00", "15:00", "@", "+1 TAG", "Zeile 5"}},
       {"Zeile 4: unter einem anderen Passwort gespeichert: der Export zeigt keine Werte"}},
      {"OwnExportRemarkLinesJoinedToSplitAsTheyStood",
       kExportHeader + "06.03.1995;07:30;16:00;0;Normaler Tag;7,750;0,000;;" +
           std::string(52, 'A') + ";KURZ;ÜBER DREI;;;\r\n",
       {{"1995-03-06", "07:30", "16:00", "0",
         std::string(52, 'A') + " " + Padded("KURZ") + " ÜBER DREI", "Zeile 2"}},
       {}},
  };
}

class CsvImport : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvImport, ReadsTheDaysAndNamesWhatItCannotRead) {
  const CsvCase& test = GetParam();
  const ImportInput input = ReadCsvImport(test.text);
  EXPECT_EQ(input.notRead, test.notRead);
  // The loop indexes both lists, so unequal lengths must end the test here.
  ASSERT_EQ(input.days.size(), test.days.size());
  for (std::size_t i = 0; i < test.days.size(); ++i) {
    const ImportDay& day = input.days[i];
    const ReadDay& expected = test.days[i];
    EXPECT_EQ(IsoText(day.date), expected.date) << i;
    EXPECT_EQ(day.arrival, expected.arrival) << i;
    EXPECT_EQ(day.leave, expected.leave) << i;
    EXPECT_EQ(day.status, expected.status) << i;
    EXPECT_EQ(day.remark, expected.remark) << i;
    EXPECT_EQ(day.source, expected.source) << i;
  }
}

// The case's name becomes part of the test's name, so it must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, CsvImport, testing::ValuesIn(Cases()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace horalis
