// The CSV opened in a real spreadsheet, LibreOffice Calc (headless): the file with the
// decimal comma read with a German locale and the file with the decimal point read with
// an English one both give the hours, the overtime and the totals as numbers with the
// right value (7.75, never 7750), and the remarks as text. Ends with 77 (skipped) when
// LibreOffice is not installed, but fails under CI=true.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "real_client.h"
#include "support/child_process.h"
#include "support/month_file_fixture.h"
#include "support/temporary_directory.h"

#ifndef HORALIS_EXPORT_PROGRAM
#error "HORALIS_EXPORT_PROGRAM must name the built horalis-export"
#endif

namespace horalis::testing {
namespace {

// A conversion that takes longer has hung: LibreOffice starts in a few seconds.
constexpr const char* kConversionSeconds = "120";

std::optional<std::string> FindLibreOffice() {
  return FindOnPath({"soffice", "libreoffice"});
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// A cell of the flat OpenDocument spreadsheet as Calc wrote it.
struct Cell {
  std::string type;   // office:value-type: "float", "string", "time", ...; empty: nothing
  std::string value;  // office:value of a number
  std::string text;   // the text shown, of its first paragraph

  bool operator==(const Cell&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cell& cell) {
  return out << "{" << cell.type << " " << cell.value << " \"" << cell.text << "\"}";
}

std::string Attribute(std::string_view tag, std::string_view name) {
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string_view::npos) return {};
  const std::size_t begin = at + key.size();
  return std::string(tag.substr(begin, tag.find('"', begin) - begin));
}

std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + 1))
      text.replace(at, std::string_view(entity).size(), character);
  }
  return text;
}

// The rows of the first table, each cell repeated as often as the file says.
std::vector<std::vector<Cell>> ReadTable(const std::string& fods) {
  std::vector<std::vector<Cell>> rows;
  const std::size_t tableEnd = fods.find("</table:table>");
  for (std::size_t row = fods.find("<table:table-row"); row < tableEnd;
       row = fods.find("<table:table-row", row + 1)) {
    const std::size_t rowEnd = fods.find("</table:table-row>", row);
    std::vector<Cell>& cells = rows.emplace_back();
    for (std::size_t at = fods.find("<table:table-cell", row); at < rowEnd;
         at = fods.find("<table:table-cell", at + 1)) {
      const std::size_t tagEnd = fods.find('>', at);
      const std::string_view tag(fods.data() + at, tagEnd - at);
      Cell cell{Attribute(tag, "office:value-type"), Attribute(tag, "office:value"), {}};
      if (!tag.ends_with("/")) {
        const std::size_t cellEnd = fods.find("</table:table-cell>", at);
        const std::size_t text = fods.find("<text:p>", at);
        if (text < cellEnd) {
          const std::size_t begin = text + 8;
          cell.text = Unescaped(fods.substr(begin, fods.find("</text:p>", begin) - begin));
        }
      }
      const std::string repeated = Attribute(tag, "table:number-columns-repeated");
      cells.insert(cells.end(), repeated.empty() ? 1 : std::stoul(repeated), cell);
    }
  }
  return rows;
}

Cell Number(const char* value) {
  return {"float", value, value};
}
Cell Text(const char* text) {
  return {"string", "", text};
}

class Spreadsheet : public ::testing::Test {
 protected:
  // March 1995 under the default parameters (7.20 hours a day, 0.75 lunch, 0.25 coffee
  // break): hours, overtime and remarks of each row worked out by hand.
  void SetUp() override {
    WriteParameterFile(DefaultParameters());
    StoredDay quarter = Worked(1, "07:00", "15:45");  // 7.75 hours, 0.55 overtime
    quarter.remarks = {"Kundentermin Meier; Angebot", "Raum 3, Flur 2"};
    StoredDay shortDay = Worked(2, "07:00", "14:00");  // 6 hours, -1.2 overtime
    shortDay.remarks = {"-KUNDE"};                     // defused with an apostrophe
    StoredDay foreign = Worked(7);
    foreign.password = "other";
    WriteMonthFile("1995.03", {quarter, shortDay, Worked(3, "07:00", "16:00", "1"),
                               Worked(6, "07:00", "11:00", "2"), foreign});
  }

  // The table LibreOffice reads from the export run with `arguments`, imported as UTF-8
  // with ";" between fields and '"' around them, in the language `locale` (1031 German,
  // 1033 English).
  std::vector<std::vector<Cell>> Imported(const std::vector<std::string>& arguments,
                                          const std::string& locale, const std::string& name) {
    const ChildProcess run =
        RunChildProcess(HORALIS_EXPORT_PROGRAM, arguments, std::string(kDefaultPassword) + "\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::filesystem::path csv = directory_.Path() / (name + ".csv");
    std::ofstream(csv, std::ios::binary) << run.output;
    // A profile and a home of its own, so that runs side by side never share one.
    const std::filesystem::path home = directory_.Path() / "home";
    const ChildProcess converted =
        RunChildProcess("/usr/bin/env",
                        {"HOME=" + home.string(), "timeout", kConversionSeconds, *FindLibreOffice(),
                         "-env:UserInstallation=file://" + (home / "profile").string(),
                         "--headless", "--infilter=CSV:59,34,76,1,," + locale, "--convert-to",
                         "fods", "--outdir", (directory_.Path() / "out").string(), csv.string()},
                        "");
    EXPECT_EQ(converted.exitCode, 0) << converted.output << converted.errors;
    const std::string fods = ReadFile(directory_.Path() / "out" / (name + ".fods"));
    EXPECT_NE(fods, "") << converted.output << converted.errors;
    return ReadTable(fods);
  }

  TemporaryDirectory directory_;
};

TEST_F(Spreadsheet, FiguresAreNumbersAndRemarksTextInTheirLocale) {
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    const char* locale;
  } files[] = {
      {"comma-german", {"1995.03"}, "1031"},
      {"point-english", {"--decimal-point", ".", "1995.03"}, "1033"},
  };
  // Row and column from 0: the header is row 0; after the five days an empty row, then
  // the totals with their label in column 0 and the value in column 1.
  const struct {
    std::size_t row;
    std::size_t column;
    Cell cell;
  } expected[] = {
      {1, 5, Number("7.75")},  // Stunden
      {1, 6, Number("0.55")},  // Überstunden
      {1, 8, Text("Kundentermin Meier; Angebot")},
      {1, 9, Text("Raum 3, Flur 2")},
      {2, 5, Number("6")},
      {2, 6, Number("-1.2")},
      {2, 8, Text("'-KUNDE")},
      {3, 5, Number("7.2")},  // vacation
      {3, 6, Number("0")},
      {3, 7, Text("URLAUB")},
      {4, 5, Number("3")},  // half a day of vacation
      {5, 5, Cell{}},       // under another password: no figures
      {5, 6, Cell{}},
      {5, 7, Text("DAS PASSWORT FUER DIESEN TAG STIMMT NICHT !")},
      {8, 0, Text("Gesamtstundenzahl")},
      {8, 1, Number("23.95")},
      {9, 1, Number("-0.65")},
      {11, 0, Text("Urlaubstage")},
      {11, 1, Number("1.5")},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.what);
    const std::vector<std::vector<Cell>> table = Imported(file.arguments, file.locale, file.what);
    ASSERT_GT(table.size(), 11u);
    for (const auto& e : expected) {
      const std::vector<Cell>& row = table[e.row];
      const Cell cell = e.column < row.size() ? row[e.column] : Cell{};
      // A number's shown text depends on the locale: its value does not.
      if (e.cell.type == "float") {
        EXPECT_EQ(cell.type, "float") << "row " << e.row << " column " << e.column << ": " << cell;
        EXPECT_EQ(cell.value, e.cell.value) << "row " << e.row << " column " << e.column;
      } else {
        EXPECT_EQ(cell, e.cell) << "row " << e.row << " column " << e.column;
      }
    }
  }
}

}  // namespace
}  // namespace horalis::testing

int main(int argc, char** argv) {
  if (!horalis::testing::FindLibreOffice()) {
    return horalis::testing::ClientMissing(
        "LibreOffice is not installed (Debian package libreoffice-calc-nogui)");
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
