// The iCalendar export read by a real calendar library, Python's icalendar (Debian's
// python3-icalendar): the events of a year, their dates, summaries, descriptions and UIDs
// as the library reads them, the same UIDs from a second run, and on every line of the
// file itself CR LF, at most 75 octets and whole UTF-8 characters. Ends with 77 (skipped)
// when the library is not installed, but fails under CI=true.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "crlf_lines.h"
#include "february_beyond_its_end.h"
#include "real_client.h"
#include "support/child_process.h"
#include "support/month_file_fixture.h"
#include "support/temporary_directory.h"

#ifndef HORALIS_EXPORT_PROGRAM
#error "HORALIS_EXPORT_PROGRAM must name the built horalis-export"
#endif
#ifndef HORALIS_READ_CALENDAR
#error "HORALIS_READ_CALENDAR must name read_calendar.py"
#endif

namespace horalis::testing {
namespace {

// A Python that has the library: the one on PATH, or the system's (a Python of its own
// on PATH, as pyenv puts there, lacks Debian's packages).
std::optional<std::string> FindPythonWithIcalendar() {
  std::vector<std::string> candidates;
  if (const std::optional<std::string> onPath = FindOnPath({"python3"})) {
    candidates.push_back(*onPath);
  }
  candidates.emplace_back("/usr/bin/python3");
  for (const std::string& python : candidates) {
    if (!std::filesystem::exists(python)) continue;
    if (RunChildProcess(python, {"-c", "import icalendar"}, "").exitCode == 0) return python;
  }
  return std::nullopt;
}

// Whether the bytes are whole UTF-8 characters: no sequence begun on one line and ended on
// the next.
bool IsWholeUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

class Calendar : public ::testing::Test {
 protected:
  // The year 1995 under the default parameters: a day of every kind that gives an event,
  // days that give none, and a vacation day with five remark lines full of umlauts and of
  // the characters a text value escapes.
  void SetUp() override {
    WriteParameterFile(DefaultParameters());
    StoredDay skiing = Worked(2, "07:00", "16:00", "1");
    skiing.remarks = {std::string("Skiurlaub in Österreich; Zell am See, Hotel \"Post\""_cp),
                      std::string("Anreise über Salzburg, Rückfahrt C:\\ROUTE"_cp), "",
                      std::string("Größe der Gruppe: 5 Personen; Übernachtung ä ö ü ß"_cp),
                      std::string("Ännchen, Jürgen, Özlem, Ülrich, Ärmel ÄÖÜäöüß Ende"_cp)};
    StoredDay sick = Worked(6, "07:00", "16:00", "3");
    sick.remarks = {"Grippe"};
    StoredDay foreign = Worked(7, "07:00", "16:00", "1");
    foreign.password = "other";
    foreign.remarks = {"GEHEIM"};
    StoredDay direct = Worked(8, "00:00", "00:00", "8");
    direct.overtime = "002:5";
    WriteMonthFile("1995.03",
                   {Worked(1), skiing, Worked(3, "07:00", "11:00", "C"), sick, foreign, direct,
                    Worked(11, "08:00", "12:00", "7"), Worked(14, "07:00", "16:00", "B")});
    WriteMonthFile("1995.12",
                   {Worked(29, "07:00", "11:00", "E"), Worked(31, "07:00", "16:00", "1")});
  }

  // The export of the year and what the library reads from it, one JSON array a line.
  struct Read {
    std::string file;
    std::vector<std::string> found;
  };
  Read ExportAndRead(const std::string& python, const std::string& name) {
    const ChildProcess run = RunChildProcess(HORALIS_EXPORT_PROGRAM, {"--format", "ics", "1995"},
                                             std::string(kDefaultPassword) + "\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const std::filesystem::path path = directory_.Path() / name;
    std::ofstream(path, std::ios::binary) << run.output;
    const ChildProcess read = RunChildProcess(python, {HORALIS_READ_CALENDAR, path.string()}, "");
    EXPECT_EQ(read.exitCode, 0) << read.errors;
    std::vector<std::string> lines;
    std::istringstream in(read.output);
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return {run.output, lines};
  }

  TemporaryDirectory directory_;
};

TEST_F(Calendar, TheLibraryReadsTheYearsDaysAway) {
  const std::optional<std::string> python = FindPythonWithIcalendar();
  ASSERT_TRUE(python.has_value());
  const Read first = ExportAndRead(*python, "first.ics");
  const std::vector<std::string> expected = {
      R"j(["2.0", "-//HORALIS//horalis-export//DE", 6])j",
      R"j(["19950302@horalis", "1995-03-02", "1995-03-03", "Urlaub", )j"
      R"j("Skiurlaub in Österreich; Zell am See, Hotel \"Post\"\n)j"
      R"j(Anreise über Salzburg, Rückfahrt C:\\ROUTE\n)j"
      R"j(Größe der Gruppe: 5 Personen; Übernachtung ä ö ü ß\n)j"
      R"j(Ännchen, Jürgen, Özlem, Ülrich, Ärmel ÄÖÜäöüß Ende", "Urlaub", "OPAQUE", "", true])j",
      R"j(["19950303@horalis", "1995-03-03", "1995-03-04", "Urlaub (halber Tag)", "", )j"
      R"j("Urlaub", "TRANSPARENT", "", true])j",
      R"j(["19950306@horalis", "1995-03-06", "1995-03-07", "Krank", "Grippe", "Krank", )j"
      R"j("OPAQUE", "PRIVATE", true])j",
      R"j(["19950314@horalis", "1995-03-14", "1995-03-15", "Feiertag", "", "Feiertag", )j"
      R"j("OPAQUE", "", true])j",
      R"j(["19951229@horalis", "1995-12-29", "1995-12-30", "Urlaub (halber Tag)", "", )j"
      R"j("Urlaub", "TRANSPARENT", "", true])j",
      R"j(["19951231@horalis", "1995-12-31", "1996-01-01", "Urlaub", "", "Urlaub", "OPAQUE", )j"
      R"j("", true])j",
  };
  EXPECT_EQ(first.found, expected);

  // Line by line, as RFC 5545 has it: CR LF, at most 75 octets, every character whole.
  const std::vector<std::string> lines = CrLfLines(first.file);
  bool folded = false;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 75u) << line;
    EXPECT_TRUE(IsWholeUtf8(line)) << line;
    folded = folded || line.starts_with(" ");
  }
  EXPECT_TRUE(folded) << "the long description is folded";
  EXPECT_EQ(first.file.find("GEHEIM"), std::string::npos);

  // Again: the same UID for each day, so that a calendar updates what it imported.
  const Read second = ExportAndRead(*python, "second.ics");
  EXPECT_EQ(second.found, first.found);
}

// Vacation saved on 30 February, before the save refused such days: the library reads the
// calendar, which has no event for it but names it.
TEST_F(Calendar, ADayAwayBeyondItsMonthsEndIsNamedAndGivesNoEvent) {
  const std::optional<std::string> python = FindPythonWithIcalendar();
  ASSERT_TRUE(python.has_value());
  std::filesystem::remove("1995.03");
  std::filesystem::remove("1995.12");
  WriteMonthFile(kFebruary1995, FebruaryBeyondItsEnd());
  const ChildProcess run = RunChildProcess(HORALIS_EXPORT_PROGRAM, {"--format", "ics", "1995"},
                                           std::string(kDefaultPassword) + "\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const std::filesystem::path path = directory_.Path() / "february.ics";
  std::ofstream(path, std::ios::binary) << run.output;
  const ChildProcess read = RunChildProcess(*python, {HORALIS_READ_CALENDAR, path.string()}, "");
  EXPECT_EQ(read.exitCode, 0) << read.errors;
  EXPECT_EQ(read.output,
            "[\"2.0\", \"-//HORALIS//horalis-export//DE\", 0]\n"
            "[\"X-HORALIS-DAY-WITHOUT-DATE\", \"Tag 30 in 1995.02: Urlaub\"]\n");
}

}  // namespace
}  // namespace horalis::testing

int main(int argc, char** argv) {
  if (!horalis::testing::FindPythonWithIcalendar()) {
    return horalis::testing::ClientMissing(
        "Python's icalendar is not installed (Debian package python3-icalendar)");
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
