// The built horalis-export run as a child process in a prepared directory, with the
// password on the first line of standard input (a pipe, never a terminal).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/calendar_date.h"
#include "common/cp437.h"
#include "common/file_journal.h"
#include "core/parameter_file.h"
#include "export/export_data.h"
#include "export/export_format.h"
#include "export/export_period.h"
#include "export/html_page.h"
#include "export/json_format.h"
#include "export/page_data.h"
#include "support/child_process.h"
#include "support/month_file_fixture.h"
#include "support/product_version.h"
#include "support/temporary_directory.h"

#ifndef HORALIS_EXPORT_PROGRAM
#error "HORALIS_EXPORT_PROGRAM must name the built horalis-export"
#endif

namespace horalis::testing {
namespace {

// Starts the built export program with prepared files and standard input, then checks its exit
// code, standard output and standard error. For whole exports the expected text comes from
// Expected, which collects and formats the same files inside the test process, while fixed
// substrings pin parts of the layout literally. Child and test both read the current directory, so
// the result depends on the files and the directory at the moment of each call. The exit codes
// tell the outcomes apart: 0 for a complete export, 1 for a refused password or unusable data, 2
// for a wrong call, 3 for a year with unreadable months.
ChildProcess RunExportProgram(const std::vector<std::string>& arguments, const std::string& input) {
  return RunChildProcess(HORALIS_EXPORT_PROGRAM, arguments, input);
}
// The default password as the first line of standard input.
const std::string kDefaultPasswordLine = std::string(kDefaultPassword) + "\n";

// Every file of the current directory with its bytes.
std::map<std::string, std::string> DirectoryContent() {
  // A directory is listed in no fixed order. The map sorts by file name, so two snapshots of the
  // same files compare equal with ==.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::ifstream file(entry.path(), std::ios::binary);
    // A new stream for each entry: inserting the buffer of an empty file sets failbit, and a
    // shared stream would then take nothing from the files after it.
    std::ostringstream bytes;
    bytes << file.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// A data directory: the default parameters (the default password) and March 1995.
class ExportProgram : public ::testing::Test {
 protected:
  // Day 1 is plain, day 2 needs escaping, and day 3 carries a password other than the one in the
  // parameter file. Tests that add months or damage files start from this state.
  void SetUp() override {
    WriteParameterFile(DefaultParameters());
    StoredDay remark = Worked(2, "07:00", "16:00", "4");
    // The semicolon is the CSV separator, and the quotes need escaping in CSV and in JSON, so one
    // remark exercises both writers.
    remark.remarks = {"Termin; \"Kunde\""};
    StoredDay foreign = Worked(3);
    foreign.password = "other";
    // A marker for the day under the other password: the tests search the output for this word,
    // and finding it means that a day was exported which the default password does not open.
    foreign.remarks = {"GEHEIM"};
    WriteMonthFile("1995.03", {Worked(1), remark, foreign});
  }

  // Each value stands for a format together with the options that change its bytes, so several
  // command lines can share one expected output.
  enum class Output { kCsv, kCsvWithoutMark, kCsvWithPoint, kJson, kHtml };

  // CSV by default starts with the UTF-8 byte-order mark. A page names the day it was made,
  // which the program takes from the machine's clock: it is read back from the page.
  std::string Expected(const char* period, Output output = Output::kCsv,
                       const std::string& page = {}) {
    // The period is dereferenced unchecked, so callers pass only text that ParsePeriod accepts.
    // The files are read at this call: a test that changes the parameters or the working directory
    // must choose the moment with care.
    const ExportData data = CollectPeriod(*ParsePeriod(period), ReadParameterFile());
    switch (output) {
      case Output::kCsv:
        // The mark is put in front here because FormatCsv returns the text without it, as the next
        // case shows.
        return "\xEF\xBB\xBF" + FormatCsv(data);
      case Output::kCsvWithoutMark:
        return FormatCsv(data);
      case Output::kCsvWithPoint:
        return "\xEF\xBB\xBF" + FormatCsv(data, DecimalMark::kPoint);
      case Output::kJson:
        return FormatJson(data);
      case Output::kHtml: {
        // A page is collected separately, since FormatHtml takes a PageData and not the ExportData
        // gathered above.
        PageData expected = CollectPage(*ParsePeriod(period), ReadParameterFile());
        const std::string made = "Erstellt am ";
        // The phrase is 12 bytes long and the date after it 10, as in 05.11.1995. Taking the date
        // from the page keeps the comparison right when midnight passes between the run and the
        // check. Without the phrase, the date stays as CollectPage set it.
        if (const std::size_t at = page.find(made); at != std::string::npos)
          expected.made = ParseGermanDate(page.substr(at + made.size(), 10));
        return FormatHtml(expected);
      }
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside the
    // enumeration.
    return "";
  }

  // A member of the fixture, so it is constructed before SetUp writes the first file and destroyed
  // after the test body has ended.
  TemporaryDirectory directory_;
};

TEST_F(ExportProgram, WritesTheMonthAndChangesNoFile) {
  // Taken once before the first run and compared once after the last, so a file that any of the
  // runs adds, removes or alters shows up at the end.
  const auto before = DirectoryContent();
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    Output output;
  };
  // The table varies the place of the options, before or after the period, and their two
  // spellings, with a blank or with =. Options that concern only CSV must be accepted with JSON
  // and HTML and leave their output as it is.
  const Case cases[] = {
      {"CSV by default", {"1995.03"}, Output::kCsv},
      {"CSV asked for", {"--format", "csv", "1995.03"}, Output::kCsv},
      {"CSV without the mark, for scripts", {"--no-bom", "1995.03"}, Output::kCsvWithoutMark},
      {"--no-bom after the period",
       {"1995.03", "--format=csv", "--no-bom"},
       Output::kCsvWithoutMark},
      {"CSV with a decimal point", {"--decimal-point", ".", "1995.03"}, Output::kCsvWithPoint},
      {"CSV with a decimal point given with =",
       {"1995.03", "--decimal-point=."},
       Output::kCsvWithPoint},
      {"CSV with the decimal comma asked for", {"--decimal-point", ",", "1995.03"}, Output::kCsv},
      {"the last decimal mark holds",
       {"--decimal-point=.", "--decimal-point=,", "1995.03"},
       Output::kCsv},
      {"JSON", {"--format", "json", "1995.03"}, Output::kJson},
      {"JSON keeps its decimal point",
       {"--decimal-point", ",", "--format", "json", "1995.03"},
       Output::kJson},
      {"HTML keeps its decimal comma",
       {"--decimal-point", ".", "--format", "html", "1995.03"},
       Output::kHtml},
      {"JSON with =, after the period", {"1995.03", "--format=json"}, Output::kJson},
      {"JSON never has the mark", {"--no-bom", "--format", "json", "1995.03"}, Output::kJson},
      {"HTML", {"--format", "html", "1995.03"}, Output::kHtml},
      {"HTML with =, never with the mark", {"--no-bom", "1995.03", "--format=html"}, Output::kHtml},
  };
  for (const Case& c : cases) {
    const ChildProcess run = RunExportProgram(c.arguments, kDefaultPasswordLine);
    EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.errors;
    EXPECT_EQ(run.errors, "") << c.what;
    // The output is also handed in as the page, where only the HTML case looks at it, to find the
    // date.
    EXPECT_EQ(run.output, Expected("1995.03", c.output, run.output)) << c.what;
    EXPECT_EQ(run.output.find("GEHEIM"), std::string::npos) << c.what;
  }
  EXPECT_EQ(DirectoryContent(), before);
}

TEST_F(ExportProgram, WritesAYear) {
  // With March from SetUp the year now has two month files. The other ten months have none, and
  // the run must still end with 0.
  WriteMonthFile("1995.11", {Worked(5, "07:00", "16:00", "1")});
  const ChildProcess run = RunExportProgram({"1995"}, kDefaultPasswordLine);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.output, Expected("1995"));
  // The line end in front proves that the date opens a row, and the semicolon behind it that the
  // date is a whole field.
  EXPECT_NE(run.output.find("\r\n05.11.1995;"), std::string::npos) << run.output;
  // The literal is split after the mark because a hex escape takes in all hex digits that follow:
  // the D and a of "Datum" would otherwise become part of \xBF.
  EXPECT_TRUE(
      run.output.starts_with("\xEF\xBB\xBF"
                             "Datum;Kommt;"))
      << run.output;
}

TEST_F(ExportProgram, WritesAYearAsAPage) {
  WriteMonthFile("1995.11", {Worked(5, "07:00", "16:00", "1")});
  const ChildProcess run = RunExportProgram({"--format", "html", "1995"}, kDefaultPasswordLine);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.output, Expected("1995", Output::kHtml, run.output));
  // Expected puts up with a page that has no such phrase, so its presence needs a check of its
  // own.
  EXPECT_NE(run.output.find("Erstellt am "), std::string::npos);
  EXPECT_TRUE(run.output.starts_with("<!DOCTYPE html>\n")) << run.output;
  EXPECT_EQ(run.output.find("GEHEIM"), std::string::npos);
}

TEST_F(ExportProgram, PasswordFromTheFirstLineOfInput) {
  struct Case {
    const char* what;
    std::string password;  // in the parameter file, code page 437
    std::string input;
    bool accepted;
  };
  // In code page 437 0x8E is Ä and 0x84 is ä. A typed ä is raised to Ä and so matches 0x8E, and a
  // stored 0x84 opens with Ä as well. A stored "ab3cd" stays closed, because the same keys arrive
  // as "AB3CD". Of "807369" the first five characters count, which gives "80736". The literals are
  // split because B to E are hex digits too.
  const Case cases[] = {
      {"the right password", "80736", "80736\n", true},
      {"without a line end", "80736", "80736", true},
      {"with CR LF", "80736", "80736\r\n", true},
      {"small letters are taken in capitals", "AB3CD", "ab3cd\n", true},
      {"keys after the fifth are not read, as at the program's start", "80736", "807369\n", true},
      {"a code page 437 letter, typed in UTF-8",
       std::string("\x8E"
                   "BCDE",
                   5),
       "ÄBCDE\n", true},
      {"small umlauts are taken in capitals too",
       std::string("\x8E"
                   "BCDE",
                   5),
       "äBCDE\n", true},
      {"a password kept with a small umlaut still opens",
       std::string("\x84"
                   "BCDE",
                   5),
       "ÄBCDE\n", true},
      {"a password in small letters can never be typed", "ab3cd", "ab3cd\n", false},
      {"a wrong password", "80736", "80737\n", false},
      {"too short", "80736", "8073\n", false},
      {"a blank in front", "80736", " 80736\n", false},
      {"an empty line", "80736", "\n", false},
      {"no input at all", "80736", "", false},
      {"only the first line counts", "80736", "\n80736\n", false},
      {"Esc cancels", "80736",
       "\x1b"
       "80736\n",
       false},
  };
  for (const Case& c : cases) {
    ParameterRecord parameters = DefaultParameters();
    parameters[ParameterSlot::currentPassword] = c.password;
    // Written anew for each case, so that the child compares the input with this case's password
    // and not with the one before.
    WriteParameterFile(parameters);
    const ChildProcess run = RunExportProgram({"1995.03"}, c.input);
    if (c.accepted) {
      EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.errors;
      // Only some output is asked for, not its content: the month file stays as SetUp wrote it
      // while the password changes from case to case.
      EXPECT_NE(run.output, "") << c.what;
    } else {
      // The call itself is well formed, so a refused password gives 1 and not the 2 of a wrong
      // call.
      EXPECT_EQ(run.exitCode, 1) << c.what;
      EXPECT_EQ(run.output, "") << c.what;
      EXPECT_NE(run.errors, "") << c.what;
    }
  }
}

TEST_F(ExportProgram, WrongPasswordSaysSoAndWritesNothing) {
  // Four formats with a month and a year each make eight runs, as the refusal must not depend on
  // how or what would be exported.
  for (const char* format : {"csv", "json", "html", "ics"}) {
    for (const char* period : {"1995.03", "1995"}) {
      const ChildProcess run =
          RunExportProgram({"--format", format, period}, DefaultPasswordOneKeyOff() + "\n");
      EXPECT_EQ(run.exitCode, 1) << format << " " << period;
      // Empty means that not even the CSV byte-order mark was written before the password was
      // checked.
      EXPECT_EQ(run.output, "") << format << " " << period;
      EXPECT_EQ(run.errors, "horalis-export: PASSWORTSCHUTZ AKTIV ! Das Passwort stimmt nicht.\n")
          << format << " " << period;
    }
  }
}

TEST_F(ExportProgram, ErrorsAndTheirExitCodes) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    int exitCode;
    std::string message;  // the first line of stderr
  };
  // All cases get the right password, so the failure comes from the arguments or the missing
  // month. The month file of SetUp serves as the plain file that -C cannot enter. The last case is
  // a valid call for a month that has no file, and so it ends with 1 instead of 2.
  const Case cases[] = {
      {"a bad month",
       {"1995.13"},
       2,
       "horalis-export: Ungültiger Zeitraum \"1995.13\": erwartet ist ein Monat wie 1995.03 "
       "oder ein Jahr wie 1995."},
      {"a path as the period",
       {"../1995.03"},
       2,
       "horalis-export: Ungültiger Zeitraum \"../1995.03\": erwartet ist ein Monat wie 1995.03 "
       "oder ein Jahr wie 1995."},
      {"no period",
       {},
       2,
       "horalis-export: Es fehlt der Zeitraum, ein Monat wie 1995.03 oder ein Jahr wie 1995."},
      {"two periods",
       {"1995.03", "1995.04"},
       2,
       "horalis-export: Nur ein Zeitraum ist möglich, nicht auch \"1995.04\"."},
      {"an unknown option",
       {"--csv", "1995.03"},
       2,
       "horalis-export: Unbekannte Option \"--csv\"."},
      {"an unknown format",
       {"--format", "xml", "1995.03"},
       2,
       "horalis-export: Unbekanntes Format \"xml\"; möglich sind csv, json, html und ics."},
      {"--format without its value",
       {"1995.03", "--format"},
       2,
       "horalis-export: Nach --format fehlt csv, json, html oder ics."},
      {"--decimal-point without its character",
       {"1995.03", "--decimal-point"},
       2,
       "horalis-export: Nach --decimal-point fehlt das Zeichen, \",\" oder \".\"."},
      {"a semicolon as the decimal mark would split the figures",
       {"--decimal-point", ";", "1995.03"},
       2,
       "horalis-export: Unbekanntes Dezimalzeichen \";\"; möglich sind \",\" und \".\"."},
      {"a decimal mark of two characters",
       {"--decimal-point=..", "1995.03"},
       2,
       "horalis-export: Unbekanntes Dezimalzeichen \"..\"; möglich sind \",\" und \".\"."},
      {"an empty decimal mark",
       {"--decimal-point=", "1995.03"},
       2,
       "horalis-export: Unbekanntes Dezimalzeichen \"\"; möglich sind \",\" und \".\"."},
      {"a decimal mark in words",
       {"--decimal-point", "point", "1995.03"},
       2,
       "horalis-export: Unbekanntes Dezimalzeichen \"point\"; möglich sind \",\" und \".\"."},
      {"-C with a directory that is not there",
       {"-C", "/nonexistent", "1995.03"},
       2,
       "horalis-export: In das Verzeichnis \"/nonexistent\" kann nicht gewechselt werden (No "
       "such file or directory)."},
      {"-C with a file",
       {"-C", "1995.03", "1995.03"},
       2,
       "horalis-export: In das Verzeichnis \"1995.03\" kann nicht gewechselt werden (Not a "
       "directory)."},
      {"-C without its directory",
       {"1995.03", "-C"},
       2,
       "horalis-export: Nach -C fehlt das Verzeichnis."},
      {"-C with an empty directory",
       {"-C", "", "1995.03"},
       2,
       "horalis-export: Nach -C fehlt das Verzeichnis."},
      {"-C twice",
       {"-C", ".", "-C", ".", "1995.03"},
       2,
       "horalis-export: -C ist nur einmal möglich."},
      {"a month without its file",
       {"1995.04"},
       1,
       "horalis-export: Die Monatsdatei 1995.04 ist nicht vorhanden."},
  };
  for (const Case& c : cases) {
    const ChildProcess run = RunExportProgram(c.arguments, kDefaultPasswordLine);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
    EXPECT_EQ(run.output, "") << c.what;
    // Cuts at the first line end, which leaves a hint on a later line out of the comparison.
    // Without a line end, find returns npos and substr keeps the whole text.
    EXPECT_EQ(run.errors.substr(0, run.errors.find('\n')), c.message) << c.what;
  }
}

// A wrong call points to the help; a directory that cannot be entered is said alone, as
// horalis says it.
TEST_F(ExportProgram, OnlyAWrongCallPointsToTheHelp) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::string errors;
  };
  const Case cases[] = {
      {"an unknown option",
       {"--csv", "1995.03"},
       "horalis-export: Unbekannte Option \"--csv\".\nHilfe mit: horalis-export --help\n"},
      {"a bad period",
       {"1995.13"},
       "horalis-export: Ungültiger Zeitraum \"1995.13\": erwartet ist ein Monat wie 1995.03 "
       "oder ein Jahr wie 1995.\nHilfe mit: horalis-export --help\n"},
      {"a directory that is not there",
       {"-C", "/nonexistent", "1995.03"},
       "horalis-export: In das Verzeichnis \"/nonexistent\" kann nicht gewechselt werden (No "
       "such file or directory).\n"},
  };
  for (const Case& c : cases) {
    const ChildProcess run = RunExportProgram(c.arguments, kDefaultPasswordLine);
    // Both kinds of error end with 2, so the exit code cannot tell them apart; the text below
    // does.
    EXPECT_EQ(run.exitCode, 2) << c.what;
    // The whole of standard error is compared, so a missing hint fails as well as one too many.
    EXPECT_EQ(run.errors, c.errors) << c.what;
  }
}

// The year 0000 is no year of the calendar: a period in it is refused in every format,
// also where month files of that name lie in the directory.
TEST_F(ExportProgram, TheYearZeroIsNoPeriod) {
  // With the file in place, a refusal cannot come from a missing month, which would give exit code
  // 1 and another message.
  WriteMonthFile("0000.01", {Worked(1)});
  for (const char* format : {"csv", "json", "html", "ics"}) {
    for (const char* period : {"0000", "0000.01"}) {
      SCOPED_TRACE(std::string(format) + " " + period);
      const ChildProcess run = RunExportProgram({"--format", format, period}, kDefaultPasswordLine);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(run.output, "");
      // Only the first line is compared, as the hint to the help follows it.
      EXPECT_EQ(run.errors.substr(0, run.errors.find('\n')),
                "horalis-export: Ungültiger Zeitraum \"" + std::string(period) +
                    "\": erwartet ist ein Monat wie 1995.03 oder ein Jahr wie 1995.");
    }
  }
}

TEST_F(ExportProgram, OptionCReadsAnotherDirectory) {
  // Worked out before the directory changes, because Expected reads the current directory and
  // would find no data in "elsewhere".
  const std::string expected = Expected("1995.03");
  const std::filesystem::path data = std::filesystem::current_path();
  std::filesystem::create_directory("elsewhere");
  // Moves the whole test process, and the child starts where the test stands. From here ".." leads
  // back to the data.
  std::filesystem::current_path("elsewhere");
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {"an absolute path", {"-C", data.string(), "1995.03"}},
      {"a path from the current directory", {"-C", "..", "1995.03"}},
      {"after the period", {"1995.03", "-C", ".."}},
  };
  for (const Case& c : cases) {
    const ChildProcess run = RunExportProgram(c.arguments, kDefaultPasswordLine);
    EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.errors;
    EXPECT_EQ(run.output, expected) << c.what;
  }
  // Without -C the current directory counts, which holds no data.
  const ChildProcess here = RunExportProgram({"1995.03"}, kDefaultPasswordLine);
  EXPECT_EQ(here.exitCode, 1);
  // The message must name the parameter file, which shows that the run failed for want of data
  // here and not because of its arguments.
  EXPECT_NE(here.errors.find("horalis.par"), std::string::npos) << here.errors;
}

TEST_F(ExportProgram, MissingParameterFile) {
  // The month file stays and the right password is sent, but the password to compare it with is in
  // the file removed here.
  std::filesystem::remove("horalis.par");
  const ChildProcess run = RunExportProgram({"1995.03"}, kDefaultPasswordLine);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors,
            "horalis-export: Die Parameterdatei horalis.par ist in diesem Verzeichnis nicht "
            "vorhanden. Bitte im Verzeichnis der Daten aufrufen.\n");
}

// A change of the parameter file and its history that a crash interrupted after its commit:
// the export completes it before it reads, as the program's start would, so that it never
// exports the new parameters with the old password or the other way round. While a running
// program holds the directory, its change is under way, and nothing is read.
TEST_F(ExportProgram, AChangeInterruptedByACrashIsCompletedFirst) {
  ParameterRecord changed = DefaultParameters();
  // A value changed on purpose, so that the new record can be told from the one SetUp wrote.
  changed[ParameterSlot::hoursPerDay] = "8.00";
  const ParameterRecordBytes record = EncodeParameterRecord(changed);
  const std::string one(record.begin(), record.end());
  // The parameter file holds the same record three times; a history entry is a date of ten
  // characters followed by one record.
  const std::string parameterFile = one + one + one;
  const std::string history = "0001-01-01" + one;
  // The stream is a temporary, destroyed at the end of this statement, so the journal is written
  // out and closed before the child starts.
  std::ofstream("horalis.jnl", std::ios::binary)
      << EncodeJournal({{"horalis.par", parameterFile}, {"horalis.hst", history}});
  {
    // The lock belongs to this open file description. O_CLOEXEC keeps the descriptor from passing
    // into the program the child executes, so that program has to ask for the lock through its own
    // open and meets a conflict.
    const int held = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB makes the test fail at once, instead of waiting, if something else already holds the
    // directory.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const ChildProcess run = RunExportProgram({"1995.03"}, kDefaultPasswordLine);
    ::close(held);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors,
              "horalis-export: HORALIS ändert in diesem Verzeichnis gerade die Parameter. "
              "Bitte gleich noch einmal aufrufen.\n");
    // The refused run must leave the journal where it is, or the run below would have nothing to
    // complete.
    EXPECT_TRUE(std::filesystem::exists("horalis.jnl"));
  }
  // The lock went with the closing of the descriptor above, so this run may complete the change.
  const ChildProcess run = RunExportProgram({"1995.03"}, kDefaultPasswordLine);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_FALSE(std::filesystem::exists("horalis.jnl"));
  const std::map<std::string, std::string> files = DirectoryContent();
  // Compared inside EXPECT_TRUE, so a failure does not print the binary records. A missing file
  // makes at() throw, which fails the test too.
  EXPECT_TRUE(files.at("horalis.par") == parameterFile);
  EXPECT_TRUE(files.at("horalis.hst") == history);
  // Called after the run on purpose: Expected now reads the completed parameter file and so counts
  // with 8.00 hours per day.
  EXPECT_EQ(run.output, Expected("1995.03"));
}

TEST_F(ExportProgram, FileErrorsNameTheirNumber) {
  struct Case {
    const char* what;
    std::string parameterBytes;  // empty: the fixture's file stays
    int monthRecords;
    std::string report;
  };
  // Each case damages one file and leaves the other whole, so the report has to name the right
  // one. The same number appears for both files.
  const Case cases[] = {
      {"a parameter file too short", std::string(100, '\0'), 41,
       "horalis-export: E/A-Fehler 100 beim Lesen von \"horalis.par\" (Datei kürzer als "
       "erwartet)\n"},
      {"a month file too short", "", 10,
       "horalis-export: E/A-Fehler 100 beim Lesen von \"1995.03\" (Datei kürzer als "
       "erwartet)\n"},
  };
  for (const Case& c : cases) {
    // Puts back what the case before may have damaged. Otherwise the second case would still meet
    // the parameter file of 100 bytes and never get to the month file.
    WriteParameterFile(DefaultParameters());
    if (!c.parameterBytes.empty()) {
      std::ofstream(std::string(kParameterFileName), std::ios::binary) << c.parameterBytes;
    }
    WriteMonthFile("1995.03", {Worked(1)}, std::string(kDefaultPassword), c.monthRecords);
    const ChildProcess run = RunExportProgram({"1995.03"}, kDefaultPasswordLine);
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_EQ(run.output, "") << c.what;
    EXPECT_EQ(run.errors, c.report) << c.what;
  }
}

// A year with months that cannot be read (a directory in a month file's place, a file too
// short for the days) exports every other month, names the bad ones on stderr and in the
// output, and says with exit code 3 that the output is not complete.
TEST_F(ExportProgram, AYearWithMonthsThatCannotBeReadExportsTheOthers) {
  WriteMonthFile("1995.07", {Worked(1)}, std::string(kDefaultPassword), 10);
  // A directory can be found under the month's name but not read as a file, which makes this month
  // unreadable instead of absent.
  std::filesystem::create_directory("1995.05");
  WriteMonthFile("1995.11", {Worked(5, "07:00", "16:00", "1")});
  // July is damaged before May is, yet the lines are expected in the order of the calendar.
  const std::string said =
      "horalis-export: Die Monatsdatei 1995.05 ist nicht lesbar; sie fehlt in der Ausgabe.\n"
      "horalis-export: Die Monatsdatei 1995.07 ist nicht lesbar; sie fehlt in der Ausgabe.\n";
  const struct {
    const char* format;
    const char* march;     // a day of March as the format writes it
    const char* november;  // and one of November
    const char* july;      // what any day of July would hold; empty for the page
    const char* named;     // where the output names the months left out
  } cases[] = {
      {"csv", "01.03.1995", "05.11.1995;", "07.1995",
       "\r\n# Nicht lesbar, in den Summen nicht enthalten: 1995.05, 1995.07\r\n"},
      {"json", "\"1995-03-01\"", "\"1995-11-05\"", "1995-07",
       "\n  \"unreadableMonths\": [\"1995.05\", \"1995.07\"]\n}\n"},
      // (The page's calendar shows every date of the year, so only the lists are looked at.)
      {"html", "01.03.1995", "05.11.1995", "",
       "<p class=\"key\">Nicht lesbar, in Kalender und Summen nicht enthalten: 1995.05, "
       "1995.07</p>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    const ChildProcess run = RunExportProgram({"--format", c.format, "1995"}, kDefaultPasswordLine);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.errors, said);
    EXPECT_NE(run.output.find(c.march), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.november), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    // The guard is needed: find with an empty text returns 0 and not npos, so the check would fail
    // for every page.
    if (*c.july != '\0') {
      EXPECT_EQ(run.output.find(c.july), std::string::npos) << "nothing of July is exported";
    }
  }
  // Without them the year is complete again.
  std::filesystem::remove("1995.05");
  // remove also deletes an empty directory, so the same call clears May and July. Both months are
  // now absent, which leaves the year complete, while an unreadable month does not.
  std::filesystem::remove("1995.07");
  const ChildProcess run = RunExportProgram({"--format", "json", "1995"}, kDefaultPasswordLine);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // The key stays in the JSON with an empty list, so a reader can rely on finding it.
  EXPECT_NE(run.output.find("\"unreadableMonths\": []"), std::string::npos) << run.output;
}

TEST_F(ExportProgram, YearWithoutFiles) {
  const ChildProcess run = RunExportProgram({"--format", "json", "1994"}, kDefaultPasswordLine);
  // A year without any month file is an empty export and no error, unlike a single month without
  // its file, which ends with 1.
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.output.find("\"days\": [],"), std::string::npos) << run.output;
}

TEST_F(ExportProgram, HelpAndVersionNeedNoPassword) {
  // Without the parameter file, and with empty input below, a run that asked for either would
  // fail.
  std::filesystem::remove("horalis.par");
  const ChildProcess help = RunExportProgram({"--help"}, "");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.output.starts_with(
      "Aufruf: horalis-export [-C VERZEICHNIS] [--format FORMAT] [--no-bom]\n"
      "                       [--decimal-point ZEICHEN] [--state LAND] ZEITRAUM\n"))
      << help.output;
  EXPECT_NE(help.output.find("Leerzeile"), std::string::npos);  // where the totals are
  const ChildProcess version = RunExportProgram({"--version"}, "");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, VersionLine("horalis-export"));
  // They read no file, so a directory that cannot be entered does not stop them.
  const ChildProcess helpElsewhere = RunExportProgram({"-C", "/nonexistent", "--help"}, "");
  EXPECT_EQ(helpElsewhere.exitCode, 0) << helpElsewhere.errors;
  // The same text as without -C, so the directory is neither entered nor reported. The version is
  // tried with -C behind it, to cover both orders.
  EXPECT_EQ(helpElsewhere.output, help.output);
  const ChildProcess versionElsewhere = RunExportProgram({"--version", "-C", "/nonexistent"}, "");
  EXPECT_EQ(versionElsewhere.exitCode, 0) << versionElsewhere.errors;
  EXPECT_EQ(versionElsewhere.output, version.output);
}

}  // namespace
}  // namespace horalis::testing
