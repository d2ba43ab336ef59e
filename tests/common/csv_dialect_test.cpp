// The CSV dialect: the quoting of fields, the defusing of stored text that a spreadsheet
// would take for a formula, the rows and the figures with either decimal mark.
#include "common/csv_dialect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace horalis {
namespace {

// One row of the tables for CsvField and CsvText. The description is printed only when its row
// fails, so it names the rule that broke.
struct TextCase {
  const char* what;
  std::string text;
  std::string expected;
};

// Quoting puts one pair of quotes around the field and doubles those inside, so a lone quote comes
// out as four.
TEST(CsvDialect, CsvFieldsAreQuotedWhereASpreadsheetWouldMisreadThem) {
  const TextCase cases[] = {
      {"a plain text stays as it is", "URLAUB", "URLAUB"},
      {"an empty field stays empty", "", ""},
      {"a comma needs no quotes with semicolon separators", "7,250", "7,250"},
      {"inner blanks need no quotes", "OHNE PAUSE", "OHNE PAUSE"},
      {"a semicolon would split the field", "Termin; Kunde", "\"Termin; Kunde\""},
      {"a quote is doubled inside quotes", "Kunde \"Maier\"", "\"Kunde \"\"Maier\"\"\""},
      {"a lone quote", "\"", "\"\"\"\""},
      {"a line feed would end the row", "eins\nzwei", "\"eins\nzwei\""},
      {"a carriage return would end the row", "eins\rzwei", "\"eins\rzwei\""},
      {"a leading blank would be dropped", "  eingerückt", "\"  eingerückt\""},
      {"a trailing blank would be dropped", "Ende ", "\"Ende \""},
      {"a single blank", " ", "\" \""},
      {"UTF-8 letters need no quotes", "Überstunden", "Überstunden"},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(CsvField(c.text), c.expected) << c.what;
}

// Only the first character decides on the apostrophe, and it goes in before the quoting: =1;2
// becomes '=1;2 and is then quoted for its semicolon. A leading tab gets the apostrophe alone,
// since a tab is no reason for quotes.
TEST(CsvDialect, CsvTextThatASpreadsheetWouldTakeForAFormulaGetsAnApostrophe) {
  const TextCase cases[] = {
      {"an equals sign", "=SUMME(A1:A9)", "'=SUMME(A1:A9)"},
      {"a quoted formula: apostrophe, then quotes", "=HYPERLINK(\"x\")",
       "\"'=HYPERLINK(\"\"x\"\")\""},
      {"a plus sign", "+49 171", "'+49 171"},
      {"a minus sign", "-KUNDE", "'-KUNDE"},
      {"an at sign", "@SUMME(A1)", "'@SUMME(A1)"},
      {"a tab", "\tX", "'\tX"},
      {"a carriage return, then quoted for the line end", "\rX", "\"'\rX\""},
      {"a formula with a semicolon is quoted after the apostrophe", "=1;2", "\"'=1;2\""},
      {"a lone minus sign", "-", "'-"},
      {"the signs inside the text are harmless", "A=B-C+D@E", "A=B-C+D@E"},
      {"a blank in front: quoted, no apostrophe", " =1", "\" =1\""},
      {"an apostrophe in front stays single", "'=1", "'=1"},
      {"a plain text stays as it is", "URLAUB", "URLAUB"},
      {"an empty text stays empty", "", ""},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(CsvText(c.text), c.expected) << c.what;
}

TEST(CsvDialect, RowsAndFigures) {
  // A row without fields is still a row and keeps its line end.
  EXPECT_EQ(CsvRow({}), "\r\n");
  EXPECT_EQ(CsvRow({"a"}), "a\r\n");
  // CsvRow joins fields that are already quoted and does not quote them again, so callers pass
  // each field through CsvField or CsvText first. The empty field shows as two semicolons in a
  // row.
  EXPECT_EQ(CsvRow({"\"a;b\"", "", "c"}), "\"a;b\";;c\r\n");
  struct Case {
    double value;
    int decimals;
    std::string comma;
    std::string point;
  };
  // With no decimals the mark is left out too. -0.0004 rounds to zero at three decimals and must
  // lose its minus sign with the digits.
  const Case cases[] = {
      {7.25, 3, "7,250", "7.250"}, {-0.8, 3, "-0,800", "-0.800"},  {1.5, 1, "1,5", "1.5"},
      {12.0, 0, "12", "12"},       {-0.0004, 3, "0,000", "0.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecimalFigure(c.value, c.decimals, DecimalMark::kComma), c.comma) << c.value;
    EXPECT_EQ(DecimalFigure(c.value, c.decimals, DecimalMark::kPoint), c.point) << c.value;
  }
}

}  // namespace
}  // namespace horalis
