// The iCalendar export: the escaping of text values, the folding of long lines at 75
// octets (never inside a UTF-8 character), CR LF, and the events a period's days give.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "core/parameter_file.h"
#include "crlf_lines.h"
#include "export/export_command.h"
#include "export/export_data.h"
#include "export/export_period.h"
#include "export/ics_format.h"
#include "export/ics_writer.h"
#include "support/month_file_fixture.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

// The content lines again: each continuation line's leading blank and the line end
// before it taken away.
std::string Unfolded(const std::string& text) {
  // An empty line here means that no piece has been taken yet, so the first piece goes in whole
  // and each later one must begin with the blank that folding put there. The check is an EXPECT
  // because a fatal assertion cannot be used in a function that returns a value.
  std::string line;
  for (const std::string& piece : CrLfLines(text)) {
    if (!line.empty()) {
      EXPECT_TRUE(piece.starts_with(" ")) << piece;
      line += piece.substr(1);
    } else {
      line = piece;
    }
  }
  return line;
}

// UTF-8 continuation octets have the bits 10xxxxxx. For "ü", the octets C3 BC, the test is false
// at C3 (C3 & C0 = C0) and true at BC (BC & C0 = 80), so a piece that begins with BC was cut
// inside the letter. An empty piece counts as not cut.
bool StartsInsideACharacter(const std::string& piece) {
  return !piece.empty() && (static_cast<unsigned char>(piece[0]) & 0xC0) == 0x80;
}

// Each backslash is doubled here for C++ as well: the case "\\," is the two characters backslash
// and comma, and the four expected ones are an escaped backslash followed by an escaped comma. The
// literal with the control characters is split before its "b" because a hex escape takes every hex
// digit that follows, and \x7fb would be read as one number.
TEST(IcsWriter, TextValuesAreEscaped) {
  const struct {
    const char* what;
    std::string text;
    std::string expected;
  } cases[] = {
      {"plain text", "Urlaub", "Urlaub"},
      {"empty", "", ""},
      {"a comma would split a list", "Rom, Neapel", "Rom\\, Neapel"},
      {"a semicolon would begin a parameter", "Termin; Kunde", "Termin\\; Kunde"},
      {"a backslash", "C:\\TEMP", "C:\\\\TEMP"},
      {"an escaped comma stays two characters", "\\,", "\\\\\\,"},
      {"a line feed", "eins\nzwei", "eins\\nzwei"},
      {"CR LF is one line end", "eins\r\nzwei", "eins\\nzwei"},
      {"a lone CR", "eins\rzwei", "eins\\nzwei"},
      {"a colon and quotes need nothing", "Zeit: \"frei\"", "Zeit: \"frei\""},
      {"a tab stays", "a\tb", "a\tb"},
      {"other control characters are left out",
       std::string("a\x01\x1f\x7f"
                   "b"),
       "ab"},
      {"UTF-8 letters stay", "Büro ½ €", "Büro ½ €"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IcsText(c.text), c.expected) << c.what;
}

TEST(IcsWriter, LinesAreFoldedAt75Octets) {
  // With 74 octets before it, a two-octet "ü" would end at octet 76, so the first line stops at
  // 74. With 73 before it, the letter ends exactly at 75 and stays.
  const std::string a74(74, 'a');
  const struct {
    const char* what;
    std::string line;
    // The expected text includes the closing CR LF, which does not count towards the 75 octets;
    // the blank that opens a continuation line does.
    std::string expected;
  } cases[] = {
      {"a short line", "VERSION:2.0", "VERSION:2.0\r\n"},
      {"75 octets fit", std::string(75, 'a'), std::string(75, 'a') + "\r\n"},
      {"76 octets fold", std::string(76, 'a'), std::string(75, 'a') + "\r\n a\r\n"},
      {"a continuation line holds 74 octets behind its blank", std::string(75 + 75, 'a'),
       std::string(75, 'a') + "\r\n " + std::string(74, 'a') + "\r\n a\r\n"},
      {"an umlaut on the border moves to the next line", a74 + "ü", a74 + "\r\n ü\r\n"},
      {"an umlaut ending on the border stays", std::string(73, 'a') + "üb",
       std::string(73, 'a') + "ü\r\n b\r\n"},
      {"a three-octet character over the border", std::string(73, 'a') + "€",
       std::string(73, 'a') + "\r\n €\r\n"},
      {"a four-octet character over the border", std::string(72, 'a') + "😀",
       std::string(72, 'a') + "\r\n 😀\r\n"},
      {"an empty line", "", "\r\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IcsLine(c.line), c.expected) << c.what;
}

// Every length around the borders, with characters of two, three and four octets: no
// line over 75 octets, none beginning inside a character, and unfolded the line again.
TEST(IcsWriter, FoldingNeverSplitsACharacterAndUnfoldsToTheLine) {
  for (const std::string character : {"ä", "€", "😀"}) {
    // The name takes 12 octets, so the first special character starts at offsets 12 to 171. That
    // moves it across the first border at 75 (prefix 63) and the second at 149 (prefix 137), in
    // every alignment. Even the shortest line, 12 + 40 * 2 = 92 octets, has to fold.
    for (std::size_t prefix = 0; prefix < 160; ++prefix) {
      std::string line = "DESCRIPTION:" + std::string(prefix, 'x');
      for (int i = 0; i < 40; ++i)
        line += character;
      const std::string folded = IcsLine(line);
      for (const std::string& piece : CrLfLines(folded)) {
        EXPECT_LE(piece.size(), 75u) << character << " " << prefix;
        // The first octet is skipped because on a continuation line it is the blank, and the octet
        // behind it is where a split character would show. On the first line this merely skips the
        // "D". An empty piece is kept from substr(1), which would throw, and is reported by the
        // check below.
        EXPECT_FALSE(StartsInsideACharacter(piece.substr(piece.empty() ? 0 : 1)))
            << character << " " << prefix;
        EXPECT_FALSE(piece.empty()) << character << " " << prefix;
      }
      EXPECT_EQ(Unfolded(folded), line) << character << " " << prefix;
    }
  }
}

// Fields are filled with zeros to a fixed width, the year to four digits: 812 becomes 0812. The Z
// at the end marks the time as UTC.
TEST(IcsWriter, DatesAndUtcTimes) {
  EXPECT_EQ(IcsDate({1995, 3, 5}), "19950305");
  EXPECT_EQ(IcsDate({812, 12, 31}), "08121231");
  EXPECT_EQ(IcsUtcTime({{2026, 1, 2}, 3, 4, 5}), "20260102T030405Z");
  EXPECT_EQ(IcsUtcTime({{1995, 12, 31}, 23, 59, 59}), "19951231T235959Z");
}

TEST(IcsFormat, WhichStatusGivesWhichEvent) {
  const struct {
    const char* status;
    // Kept optional so that "no event" differs from an event with an empty summary.
    std::optional<std::string> summary;  // nothing: no event
  } cases[] = {
      {"1", "Urlaub"},
      {"2", "Urlaub (halber Tag)"},
      {"C", "Urlaub (halber Tag)"},
      {"D", "Urlaub (halber Tag)"},
      {"E", "Urlaub (halber Tag)"},
      {"3", "Krank"},
      {"B", "Feiertag"},
      {"0", std::nullopt},
      {"4", std::nullopt},
      {"7", std::nullopt},
      {"8", std::nullopt},
      {"9", std::nullopt},
      {"A", std::nullopt},
      {"F", std::nullopt},
      {"K", std::nullopt},
      {"Z", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<Absence> absence = AbsenceOfStatus(c.status);
    // Fatal, since the comparison below reads the expected summary whenever there is an absence;
    // once both sides agree on having a value, that read is valid.
    ASSERT_EQ(absence.has_value(), c.summary.has_value()) << "status '" << c.status << "'";
    if (absence) {
      EXPECT_EQ(AbsenceSummary(*absence), *c.summary) << c.status;
    }
  }
}

// Takes the date as DD.MM.YYYY. Remarks fill the day's lines from the first on, and lines not
// given keep their initial value. The access by at() makes too many remarks throw instead of
// writing past the end.
ExportDay Day(const char* date, const char* status, std::vector<std::string> remarks = {}) {
  ExportDay day;
  day.date = date;
  day.status = status;
  for (std::size_t line = 0; line < remarks.size(); ++line)
    day.remarks.at(line) = remarks[line];
  return day;
}

// A fixed moment, so that whole calendars can be compared; it appears as DTSTAMP:19950331T174509Z
// in every event.
const UtcTime kStamp{{1995, 3, 31}, 17, 45, 9};

// One event of each kind, byte for byte, and the days that give none left out.
TEST(IcsFormat, TheCalendarOfAPeriod) {
  ExportData data;
  data.period = "1995.03";
  // This day has no status, and neither an event nor its note may turn up in the expected text.
  ExportDay foreign = Day("09.03.1995", "");
  foreign.foreignPassword = true;
  foreign.note = "DAS PASSWORT FUER DIESEN TAG STIMMT NICHT !";
  data.days = {
      Day("01.03.1995", "0", {"Büro"}),
      Day("02.03.1995", "1", {"Rom, Neapel; Capri", "", "Hotel \\ Pension"}),
      Day("03.03.1995", "D"),
      Day("06.03.1995", "3", {"Grippe"}),
      foreign,
      Day("31.03.1995", "B"),
  };
  // DTEND is the day after the event, because iCalendar's end date is exclusive: 31 March ends on
  // 19950401. The empty remark line between two filled ones leaves no blank line in the
  // description, and a day without remarks has no DESCRIPTION at all. Half days are TRANSPARENT
  // and the others OPAQUE; only the sick day is CLASS:PRIVATE. The UID depends on the date alone,
  // not on the stamp.
  const std::string expected =
      "BEGIN:VCALENDAR\r\n"
      "VERSION:2.0\r\n"
      "PRODID:-//HORALIS//horalis-export//DE\r\n"
      "CALSCALE:GREGORIAN\r\n"
      "X-WR-CALNAME:HORALIS 1995.03\r\n"
      "BEGIN:VEVENT\r\n"
      "UID:19950302@horalis\r\n"
      "DTSTAMP:19950331T174509Z\r\n"
      "DTSTART;VALUE=DATE:19950302\r\n"
      "DTEND;VALUE=DATE:19950303\r\n"
      "SUMMARY:Urlaub\r\n"
      "DESCRIPTION:Rom\\, Neapel\\; Capri\\nHotel \\\\ Pension\r\n"
      "CATEGORIES:Urlaub\r\n"
      "TRANSP:OPAQUE\r\n"
      "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\n"
      "UID:19950303@horalis\r\n"
      "DTSTAMP:19950331T174509Z\r\n"
      "DTSTART;VALUE=DATE:19950303\r\n"
      "DTEND;VALUE=DATE:19950304\r\n"
      "SUMMARY:Urlaub (halber Tag)\r\n"
      "CATEGORIES:Urlaub\r\n"
      "TRANSP:TRANSPARENT\r\n"
      "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\n"
      "UID:19950306@horalis\r\n"
      "DTSTAMP:19950331T174509Z\r\n"
      "DTSTART;VALUE=DATE:19950306\r\n"
      "DTEND;VALUE=DATE:19950307\r\n"
      "SUMMARY:Krank\r\n"
      "DESCRIPTION:Grippe\r\n"
      "CATEGORIES:Krank\r\n"
      "TRANSP:OPAQUE\r\n"
      "CLASS:PRIVATE\r\n"
      "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\n"
      "UID:19950331@horalis\r\n"
      "DTSTAMP:19950331T174509Z\r\n"
      "DTSTART;VALUE=DATE:19950331\r\n"
      "DTEND;VALUE=DATE:19950401\r\n"
      "SUMMARY:Feiertag\r\n"
      "CATEGORIES:Feiertag\r\n"
      "TRANSP:OPAQUE\r\n"
      "END:VEVENT\r\n"
      "END:VCALENDAR\r\n";
  EXPECT_EQ(FormatIcs(data, kStamp), expected);
}

// The last day of a year ends on the first of the next; five full remark lines with
// umlauts make a description folded over several lines.
TEST(IcsFormat, TheYearsLastDayAndALongDescription) {
  ExportData data;
  data.period = "1995";
  // The description comes to 12 + 5 * 54 + 4 * 2 = 290 octets, counting each escaped line feed as
  // two. Folding spreads it over four lines, of 75, 75, 75 and 68 octets with their blanks.
  const std::string line(std::string(50, 'x') + "äö");  // 52 characters, 54 octets
  data.days = {Day("31.12.1995", "1", {line, line, line, line, line})};
  const std::string ics = FormatIcs(data, kStamp);
  EXPECT_NE(ics.find("DTSTART;VALUE=DATE:19951231\r\nDTEND;VALUE=DATE:19960101\r\n"),
            std::string::npos)
      << ics;
  // Stays empty until the DESCRIPTION line is met. From then on, lines with a leading blank are
  // joined to it, and the first line without one ends the search, so that folded lines of a later
  // property cannot be added.
  std::string description;
  for (const std::string& piece : CrLfLines(ics)) {
    EXPECT_LE(piece.size(), 75u) << piece;
    if (piece.starts_with("DESCRIPTION:")) {
      description = piece;
    } else if (!description.empty() && piece.starts_with(" ")) {
      description += piece.substr(1);
    } else if (!description.empty()) {
      break;
    }
  }
  EXPECT_EQ(description,
            "DESCRIPTION:" + line + "\\n" + line + "\\n" + line + "\\n" + line + "\\n" + line);
}

// Through the command: a month and a year of stored files, the stamp as given, or the
// beginning of today without one; a year with a month that cannot be read says so.
class IcsExport : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteParameterFile(DefaultParameters());
    StoredDay vacation = Worked(3, "07:00", "16:00", "1");
    // The remark is written through _cp, while AMonthAndAYear looks for it as UTF-8 in the output,
    // so the "Ö" has to survive the whole way through the file.
    vacation.remarks = {std::string("Skiurlaub in Österreich"_cp)};
    StoredDay foreignSick = Worked(7, "07:00", "16:00", "3");
    // Run offers only the default password, so this day stays closed. Its status 3 would otherwise
    // give an event on 19950307.
    foreignSick.password = "other";
    WriteMonthFile("1995.03",
                   {Worked(1), vacation, foreignSick, Worked(14, "07:00", "16:00", "B")});
    WriteMonthFile("1995.11", {Worked(6, "07:00", "11:00", "2")});
  }

  // Today is fixed at 1 December 1995, which keeps the result independent of the clock even when
  // no moment is passed.
  static ExportRun Run(std::vector<std::string> arguments,
                       const std::optional<UtcTime>& now = std::nullopt) {
    return RunExport(
        arguments, [] { return std::optional<std::string>(kDefaultPassword); },
        CalendarDate{1995, 12, 1}, now);
  }

  // The DTSTART values of a calendar, in order.
  static std::vector<std::string> Starts(const std::string& ics) {
    // The prefix "DTSTART;VALUE=DATE:" is 19 characters long, so substr(19) leaves the bare date,
    // such as 19950303.
    std::vector<std::string> starts;
    for (const std::string& line : CrLfLines(ics))
      if (line.starts_with("DTSTART;VALUE=DATE:")) starts.push_back(line.substr(19));
    return starts;
  }

  // GoogleTest builds a new fixture for each test, so files one test adds, such as the damaged
  // month below, do not reach the others.
  TemporaryDirectory directory_;
};

TEST_F(IcsExport, AMonthAndAYear) {
  const ExportRun month = Run({"--format", "ics", "1995.03"}, kStamp);
  EXPECT_EQ(month.exitCode, kExportOk) << month.messages;
  EXPECT_EQ(month.messages, "");
  // The command must add nothing to what collecting and formatting give when called directly.
  EXPECT_EQ(month.output,
            FormatIcs(CollectPeriod(*ParsePeriod("1995.03"), ReadParameterFile()), kStamp));
  EXPECT_EQ(Starts(month.output), (std::vector<std::string>{"19950303", "19950314"}))
      << "the sick day under another password gives no event";
  EXPECT_NE(month.output.find("DESCRIPTION:Skiurlaub in Österreich\r\n"), std::string::npos)
      << month.output;
  // The format is given with an equals sign this time, so both spellings of the option are
  // covered.
  const ExportRun year = Run({"--format=ics", "1995"}, kStamp);
  EXPECT_EQ(year.exitCode, kExportOk) << year.messages;
  EXPECT_EQ(Starts(year.output), (std::vector<std::string>{"19950303", "19950314", "19951106"}));
  EXPECT_NE(year.output.find("X-WR-CALNAME:HORALIS 1995\r\n"), std::string::npos);
}

TEST_F(IcsExport, TheStampIsTheMomentGivenOrTheBeginningOfToday) {
  const ExportRun given = Run({"--format", "ics", "1995.03"}, UtcTime{{2026, 7, 1}, 8, 30, 0});
  EXPECT_NE(given.output.find("\r\nDTSTAMP:20260701T083000Z\r\n"), std::string::npos);
  const ExportRun today = Run({"--format", "ics", "1995.03"});
  EXPECT_NE(today.output.find("\r\nDTSTAMP:19951201T000000Z\r\n"), std::string::npos);
}

TEST_F(IcsExport, OptionsOfTheCsvChangeNothing) {
  const std::string plain = Run({"--format", "ics", "1995.03"}, kStamp).output;
  // The decimal point is given once as a separate argument and once behind an equals sign; both
  // must be accepted and leave the output the same.
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{"--no-bom"}, {"--decimal-point", "."}, {"--decimal-point=,"}}) {
    std::vector<std::string> arguments = {"--format", "ics", "1995.03"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    EXPECT_EQ(Run(arguments, kStamp).output, plain) << extra.front();
  }
  EXPECT_TRUE(plain.starts_with("BEGIN:VCALENDAR\r\n")) << "no byte-order mark";
}

TEST_F(IcsExport, AYearWithAMonthThatCannotBeReadEndsWithThree) {
  // The last argument cuts the file short, so May exists but cannot be read.
  WriteMonthFile("1995.05", {Worked(1)}, std::string(kDefaultPassword), 10);
  const ExportRun run = Run({"--format", "ics", "1995"}, kStamp);
  EXPECT_EQ(run.exitCode, kExportIncomplete);
  EXPECT_EQ(run.messages,
            "horalis-export: Die Monatsdatei 1995.05 ist nicht lesbar; sie fehlt in der "
            "Ausgabe.\n");
  // The readable months still give their events, the same three as for the year without the
  // damaged file. The exit code and the message are what tell the caller that May is absent.
  EXPECT_EQ(Starts(run.output), (std::vector<std::string>{"19950303", "19950314", "19951106"}));
}

}  // namespace
}  // namespace horalis::testing
