// The small texts of an export: JSON strings, the period argument and the status legend
// (the CSV fields are common/'s, tested in tests/common/csv_dialect_test.cpp).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "common/cp437.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "export/export_data.h"
#include "export/export_format.h"
#include "export/export_period.h"
#include "export/json_format.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

// Tests the small texts an export is put together from, each against fixed expectations or against
// the screen. JSON strings, period arguments and month file names are direct calls with known
// results. The status texts are compared with the legend that a simulated session draws, so the
// parameter and last-times files must be written before that session starts.
struct TextCase {
  const char* what;
  std::string text;
  std::string expected;
};

TEST(ExportText, JsonStringsAreEscaped) {
  // The texts with control bytes are built with an explicit length or count; from a plain literal,
  // a NUL would end the string and the case would test an empty text.
  const TextCase cases[] = {
      {"a plain text", "URLAUB", "\"URLAUB\""},
      {"an empty text", "", "\"\""},
      {"a quote", "Kunde \"Maier\"", "\"Kunde \\\"Maier\\\"\""},
      {"a backslash", "C:\\HORALIS", "\"C:\\\\HORALIS\""},
      {"line end and tab", "a\r\nb\tc", "\"a\\r\\nb\\tc\""},
      {"backspace and form feed", "\b\f", "\"\\b\\f\""},
      {"other control characters as \\u", std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
      {"a NUL byte", std::string(1, '\0'), "\"\\u0000\""},
      {"UTF-8 letters as they are", "Büro ½", "\"Büro ½\""},
      {"a solidus needs no escape", "Pause/Mittag", "\"Pause/Mittag\""},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(JsonString(c.text), c.expected) << c.what;
}

TEST(ExportText, PeriodArgument) {
  struct Case {
    const char* what;
    const char* text;
    std::optional<std::string> name;  // nothing: no period
    bool year;
  };
  // Accepted are exactly four digits, or four digits, a full stop and a month from 01 to 12, with
  // years from 0001 on. Blanks, signs and path parts are refused.
  const Case cases[] = {
      {"a month", "1995.03", "1995.03", false},
      {"January", "1995.01", "1995.01", false},
      {"December", "2001.12", "2001.12", false},
      {"a year", "1995", "1995", true},
      {"month 13", "1995.13", std::nullopt, false},
      {"month 00", "1995.00", std::nullopt, false},
      {"a one-digit month", "1995.3", std::nullopt, false},
      {"a three-digit month", "1995.003", std::nullopt, false},
      {"the prompt's order month.year", "03.1995", std::nullopt, false},
      {"a dash instead of the full stop", "1995-03", std::nullopt, false},
      {"a two-digit year", "95", std::nullopt, false},
      {"a five-digit year", "19950", std::nullopt, false},
      {"the first year", "0001", "0001", true},
      {"the year 0000, which no calendar has", "0000", std::nullopt, false},
      {"a month of the year 0000", "0000.01", std::nullopt, false},
      {"letters", "abcd", std::nullopt, false},
      {"a sign", "+995", std::nullopt, false},
      {"a blank", "1995 ", std::nullopt, false},
      {"a month with a blank", "1995. 3", std::nullopt, false},
      {"empty", "", std::nullopt, false},
      {"a full stop without month", "1995.", std::nullopt, false},
      {"a path into the parent directory", "../1995.03", std::nullopt, false},
      {"a path into a folder", "1995/03", std::nullopt, false},
      {"a path after the name", "1995.03/x", std::nullopt, false},
  };
  for (const Case& c : cases) {
    const std::optional<ExportPeriod> period = ParsePeriod(c.text);
    // ASSERT ends the test on a mismatch, so below this line a parsed period implies that c.name
    // holds a value to dereference.
    ASSERT_EQ(period.has_value(), c.name.has_value()) << c.what;
    if (!period) continue;
    EXPECT_EQ(period->Name(), *c.name) << c.what;
    EXPECT_EQ(period->IsYear(), c.year) << c.what;
  }
}

TEST(ExportText, MonthFilesOfAYear) {
  const ExportPeriod year = *ParsePeriod("1995");
  // The month number is padded to two digits: 1 gives "01".
  EXPECT_EQ(MonthFileOf(year, 1), "1995.01");
  EXPECT_EQ(MonthFileOf(year, 12), "1995.12");
}

// The export names each status as the main mask's legend does: the texts are read off the
// legend on the screen (with a work begin of 06:45), not written down twice.
TEST(ExportText, StatusTextsAreThoseOfTheMaskLegend) {
  ParameterRecord parameters = DefaultParameters();
  parameters[ParameterSlot::workBegin] = "06:45";
  Scenario s{CalendarDate{1995, 3, 5}};
  WriteParameterFile(parameters);
  WriteLastTimesFile({"07:00", "15:12"});
  s.StartWith(kDefaultPassword);
  s.Press(Key::kDown).Press(Key::kDown).Press(Key::kDown).Press(Key::kDown);  // the status
  s.Run();
  // Rows 4-15, two columns: "X text" from column 29 and from column 49.
  std::map<std::string, std::string> legend;
  for (int row = 4; row <= 15; ++row) {
    for (const auto& [first, last] : {std::pair{29, 48}, std::pair{49, 78}}) {
      // In code page 437 each character is one byte, so the cuts by position below fall between
      // characters.
      std::string entry = Utf8ToCp437(s.Text(row, first, last));
      // For a blank field find_last_not_of gives npos, and npos + 1 is 0, so the whole text is
      // erased and the field skipped.
      entry.erase(entry.find_last_not_of(' ') + 1);
      // "A Vor 06:45" gives the code "A" and, from the third character on, the text "Vor 06:45".
      if (entry.size() > 2) legend[entry.substr(0, 1)] = entry.substr(2);
    }
  }
  // Twelve rows of two fields are read and 21 codes expected. Without this check an empty legend
  // would let the loop below pass without comparing anything.
  EXPECT_EQ(legend.size(), 21u);
  EXPECT_EQ(legend["A"], "Vor 06:45");
  for (const auto& [code, text] : legend)
    EXPECT_EQ(StatusLegend(code, parameters), text) << code;
  // Codes are matched exactly: "A" has a text, "a" has none.
  for (const char* other : {"L", "a", "00", " ", ""})
    EXPECT_EQ(StatusLegend(other, parameters), "") << "no code: '" << other << "'";
}

}  // namespace
}  // namespace horalis::testing
