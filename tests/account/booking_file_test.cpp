// The bookings file horalis.kto: a line read, a line written, and the file changed by the
// program around the lines a user wrote by hand.
#include "account/booking_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/calendar_date_printer.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

namespace horalis {
namespace {

Booking Of(CalendarDate date, BookingKind kind, double hours, std::string text, int line = 0) {
  return {date, kind, hours, std::move(text), line};
}

// A booking read has the date, kind, hours (to the last bit) and text expected.
void ExpectBooking(const Booking& read, const Booking& expected) {
  EXPECT_EQ(read.date, expected.date);
  EXPECT_EQ(read.kind, expected.kind);
  EXPECT_EQ(read.hours, expected.hours);
  EXPECT_EQ(read.text, expected.text);
}

constexpr CalendarDate kMarch1{2024, 3, 1};
// Fifty characters, twelve of them two bytes long in UTF-8.
const std::string kFiftyCharacters = "Überstunden für Änderungen am Öltank, Größe ÄÖÜäöü";
const std::string kFiftyOneCharacters = kFiftyCharacters + "!";

TEST(BookingLine, ReadsEveryValidForm) {
  ASSERT_EQ(kFiftyCharacters.size(), 62u);
  const struct {
    std::string line;
    Booking expected;
  } cases[] = {
      {"2024-03-01;KORREKTUR;1.5;Gleitzeit",
       Of(kMarch1, BookingKind::kCorrection, 1.5, "Gleitzeit")},
      {"2024-03-01;KORREKTUR;-3,25;mit Komma",
       Of(kMarch1, BookingKind::kCorrection, -3.25, "mit Komma")},
      {"2024-03-01;KORREKTUR;+8;mit Plus", Of(kMarch1, BookingKind::kCorrection, 8, "mit Plus")},
      {"2024-03-01;UEBERTRAG;-12,5;Übertrag im Minus",
       Of(kMarch1, BookingKind::kCarryIn, -12.5, "Übertrag im Minus")},
      {"2024-03-01;AUSZAHLUNG;0.125;drei Stellen",
       Of(kMarch1, BookingKind::kPayout, 0.125, "drei Stellen")},
      {"2024-03-01;AUSZAHLUNG;0;nichts", Of(kMarch1, BookingKind::kPayout, 0, "nichts")},
      {"2024-03-01;KAPPUNG;0;", Of(kMarch1, BookingKind::kCap, 0, "")},
      // The limit either way.
      {"2024-03-01;KAPPUNG;9999.99;", Of(kMarch1, BookingKind::kCap, 9999.99, "")},
      {"2024-03-01;KORREKTUR;-9999,99;", Of(kMarch1, BookingKind::kCorrection, -9999.99, "")},
      {"2024-03-01;UEBERTRAG;9999.990;", Of(kMarch1, BookingKind::kCarryIn, 9999.99, "")},
      {"2024-02-29;KORREKTUR;1;Schalttag",
       Of({2024, 2, 29}, BookingKind::kCorrection, 1, "Schalttag")},
      {"2024-03-01;KORREKTUR;1;" + kFiftyCharacters,
       Of(kMarch1, BookingKind::kCorrection, 1, kFiftyCharacters)},
      {"2024-03-01;KORREKTUR;1; Rand mit Blanks ",
       Of(kMarch1, BookingKind::kCorrection, 1, " Rand mit Blanks ")},
      {"2024-03-01;KORREKTUR;1;Nr. #5 für 10 €",
       Of(kMarch1, BookingKind::kCorrection, 1, "Nr. #5 für 10 €")},
      // The CR of a file written with CR LF is no part of the text.
      {"2024-03-01;KORREKTUR;2;mit CR\r", Of(kMarch1, BookingKind::kCorrection, 2, "mit CR")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<Booking> read = ParseBookingLine(c.line, 7);
    ASSERT_TRUE(read.has_value());
    ExpectBooking(*read, c.expected);
    EXPECT_EQ(read->line, 7);
  }
}

TEST(BookingLine, DamagedLines) {
  const std::vector<std::string> lines = {
      "2024-3-01;KORREKTUR;1;Datum ohne Null",
      "01.03.2024;KORREKTUR;1;deutsches Datum",
      " 2024-03-01;KORREKTUR;1;Blank vor dem Datum",
      "2024-04-31;KORREKTUR;1;31. April",
      "2023-02-29;KORREKTUR;1;kein Schaltjahr",
      "2024-03-01;BONUS;1;unbekannte Art",
      "2024-03-01;korrektur;1;klein geschrieben",
      "2024-03-01; KORREKTUR;1;Blank vor der Art",
      "2024-03-01;AUSZAHLUNG;-5;negative Auszahlung",
      "2024-03-01;KAPPUNG;-1;negative Kappung",
      "2024-03-01;KORREKTUR;1;" + kFiftyOneCharacters,
      "2024-03-01;KORREKTUR;1;kaputt \xC3(",
      "2024-03-01;KORREKTUR;1;allein \x80",
      "2024-03-01;KORREKTUR;1;zu lang \xC0\xAF",
      "2024-03-01;KORREKTUR;1;abgeschnitten \xC3",
      "2024-03-01;KORREKTUR;1;mit\tTab",
      "2024-03-01;KORREKTUR;1;mit;Semikolon",
      "2024-03-01;KORREKTUR;1;zwei CR\r\r",
      "2024-03-01;KORREKTUR;1",
      "2024-03-01;KORREKTUR",
      "2024-03-01",
      ";;;",
      "2024-03-01;KORREKTUR;;leer",
      "2024-03-01;KORREKTUR; 1;Blank davor",
      "2024-03-01;KORREKTUR;1 ;Blank dahinter",
      "2024-03-01;KORREKTUR;1.5,0;Punkt und Komma",
      "2024-03-01;KORREKTUR;1,5,0;zwei Kommas",
      "2024-03-01;KORREKTUR;1e2;Exponent",
      "2024-03-01;KORREKTUR;.5;ohne Stelle davor",
      "2024-03-01;KORREKTUR;5.;ohne Stelle dahinter",
      "2024-03-01;KORREKTUR;1000000;eine Million",
      "2024-03-01;KORREKTUR;-1000000;minus eine Million",
      // Beyond the limit of 9999.99 hours either way.
      "2024-03-01;KORREKTUR;999999.99;fast eine Million",
      "2024-03-01;KAPPUNG;999999.999;",
      "2024-03-01;KORREKTUR;9999.991;knapp darueber",
      "2024-03-01;UEBERTRAG;-9999,991;knapp darunter",
      "2024-03-01;AUSZAHLUNG;10000;zehntausend",
      "2024-03-01;KORREKTUR;inf;unendlich",
      "2024-03-01;KORREKTUR;0x10;hexadezimal",
  };
  for (const std::string& line : lines)
    EXPECT_EQ(ParseBookingLine(line, 1), std::nullopt) << line;
}

TEST(BookingLine, CommentsAndEmptyLines) {
  for (const std::string line :
       {"", "\r", "#", "# Kommentar", "#\r", "   ", "\t", " \r", "  # eingerückt"})
    EXPECT_TRUE(IsCommentOrEmpty(line)) << '"' << line << '"';
  for (const std::string line : {"x", "2024-03-01;KORREKTUR;1;x", " x"})
    EXPECT_FALSE(IsCommentOrEmpty(line)) << '"' << line << '"';
  const BookingFile file = BookingFile::Decode("   \n# Kommentar\n\t\n");
  EXPECT_TRUE(file.Damaged().empty());
  EXPECT_TRUE(file.Bookings().empty());
}

TEST(BookingLine, WrittenAsTheFileHoldsIt) {
  const struct {
    Booking booking;
    std::string line;
  } cases[] = {
      {Of(kMarch1, BookingKind::kCarryIn, 12.5, "Übertrag"), "2024-03-01;UEBERTRAG;12.5;Übertrag"},
      {Of(kMarch1, BookingKind::kCorrection, -3.25, ""), "2024-03-01;KORREKTUR;-3.25;"},
      {Of(kMarch1, BookingKind::kPayout, 8, "acht"), "2024-03-01;AUSZAHLUNG;8;acht"},
      {Of(kMarch1, BookingKind::kCap, 0, "null"), "2024-03-01;KAPPUNG;0;null"},
      {Of(kMarch1, BookingKind::kCorrection, 100, "hundert"), "2024-03-01;KORREKTUR;100;hundert"},
      {Of(kMarch1, BookingKind::kCorrection, 0.125, "drei Stellen"),
       "2024-03-01;KORREKTUR;0.125;drei Stellen"},
      {Of(kMarch1, BookingKind::kCorrection, -9999.99, ""), "2024-03-01;KORREKTUR;-9999.99;"},
      {Of({1, 1, 1}, BookingKind::kCorrection, 1, kFiftyCharacters),
       "0001-01-01;KORREKTUR;1;" + kFiftyCharacters},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(BookingLine(c.booking), c.line);
    // What the program writes, it reads back.
    const std::optional<Booking> read = ParseBookingLine(c.line, 1);
    ASSERT_TRUE(read.has_value());
    ExpectBooking(*read, c.booking);
  }
}

TEST(BookingLine, NoLineForWhatCannotBeOne) {
  const struct {
    const char* what;
    Booking booking;
  } cases[] = {
      {"51 characters", Of(kMarch1, BookingKind::kCorrection, 1, kFiftyOneCharacters)},
      {"a semicolon", Of(kMarch1, BookingKind::kCorrection, 1, "a;b")},
      {"a line end", Of(kMarch1, BookingKind::kCorrection, 1, "a\nb")},
      {"a CR", Of(kMarch1, BookingKind::kCorrection, 1, "a\r")},
      {"no UTF-8", Of(kMarch1, BookingKind::kCorrection, 1, "\x81")},
      {"a negative payout", Of(kMarch1, BookingKind::kPayout, -1, "")},
      {"a negative cap", Of(kMarch1, BookingKind::kCap, -0.5, "")},
      {"no day", Of({2024, 2, 30}, BookingKind::kCorrection, 1, "")},
      {"the year 0", Of({0, 1, 1}, BookingKind::kCorrection, 1, "")},
      // Hours beyond the limit: the line would be damaged at once.
      {"a million hours", Of(kMarch1, BookingKind::kCorrection, 1e6, "")},
      {"just above the limit", Of(kMarch1, BookingKind::kCarryIn, 9999.9901, "")},
      {"just below minus the limit", Of(kMarch1, BookingKind::kCorrection, -9999.9901, "")},
      {"a payout beyond it", Of(kMarch1, BookingKind::kPayout, 10000, "")},
      {"no number", Of(kMarch1, BookingKind::kCorrection, std::nan(""), "")},
      // More places than the file holds: the line would hold another figure.
      {"four places", Of(kMarch1, BookingKind::kCorrection, 1.2345, "")},
      {"a third", Of(kMarch1, BookingKind::kCorrection, 1.0 / 3, "")},
      {"what rounds to 0", Of(kMarch1, BookingKind::kCorrection, -0.0004, "")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BookingLine(c.booking), std::nullopt) << c.what;
}

// A file with comments, an empty line, CR LF lines and a damaged line among its bookings.
const std::string kFile =
    "# Kopf\n"                      // 1
    "2024-01-10;KORREKTUR;1;a\n"    // 2
    "# zwischen den Buchungen\n"    // 3
    "2024-03-05;KORREKTUR;2;b\r\n"  // 4
    "2024-03-05;KORREKTUR;3;c\n"    // 5
    "kaputt\n"                      // 6
    "\r\n"                          // 7
    "2024-06-01;KORREKTUR;4;d\n";   // 8

TEST(BookingFile, DecodeKeepsEveryLine) {
  const BookingFile file = BookingFile::Decode(kFile);
  EXPECT_EQ(file.Encode(), kFile);
  ASSERT_EQ(file.Bookings().size(), 4u);
  EXPECT_EQ(file.Bookings()[1], Of({2024, 3, 5}, BookingKind::kCorrection, 2, "b", 4));
  ASSERT_EQ(file.Damaged().size(), 1u);
  EXPECT_EQ(file.Damaged()[0].number, 6);
  EXPECT_EQ(file.Damaged()[0].text, "kaputt");
  // A last line without its line end is a line too.
  EXPECT_EQ(BookingFile::Decode("2024-01-10;KORREKTUR;1;a").Bookings().size(), 1u);
}

TEST(BookingFile, LinesBeyondTheLimitAreDamagedAndKeptAsTheyAre) {
  // A file made by hand with figures no account reaches, among bookings at the limit.
  std::string content = "# von Hand\n";
  for (int n = 0; n < 3; ++n)
    content += "2024-01-10;KORREKTUR;999999.99;zu gross\n";
  content += "2024-02-10;KORREKTUR;9999.99;an der Grenze\r\n";
  content += "2024-02-11;AUSZAHLUNG;10000;zu gross\n";
  BookingFile file = BookingFile::Decode(content);
  ASSERT_EQ(file.Bookings().size(), 1u);
  EXPECT_EQ(file.Bookings()[0].line, 5);
  std::vector<int> damaged;
  for (const DamagedLine& line : file.Damaged())
    damaged.push_back(line.number);
  EXPECT_EQ(damaged, (std::vector<int>{2, 3, 4, 6}));
  // A booking added among them leaves them as they were.
  ASSERT_TRUE(file.Add(Of({2024, 3, 1}, BookingKind::kCorrection, -9999.99, "neu")));
  std::vector<std::string> lines = SplitLines(content);
  lines.insert(lines.begin() + 5, "2024-03-01;KORREKTUR;-9999.99;neu");
  EXPECT_EQ(file.Encode(), JoinLines(lines));
}

TEST(BookingFile, AddPlacesTheBookingAfterThoseOfItsDayOrBefore) {
  const std::string added = "2024-01-01;KORREKTUR;9;neu";
  const struct {
    const char* what;
    CalendarDate date;
    int lineBefore;  // the booking is added after this line of kFile
  } cases[] = {
      {"a day of two bookings: after both, before the damaged line", {2024, 3, 5}, 5},
      {"between two days: before the comment that begins the later one", {2024, 2, 1}, 2},
      {"after the last", {2024, 12, 31}, 8},
      {"before the first: after the comments above it", {2023, 12, 31}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BookingFile file = BookingFile::Decode(kFile);
    const Booking booking = Of(c.date, BookingKind::kCorrection, 9, "neu");
    ASSERT_TRUE(file.Add(booking));
    std::vector<std::string> lines = SplitLines(kFile);
    lines.insert(lines.begin() + c.lineBefore, *BookingLine(booking));
    EXPECT_EQ(file.Encode(), JoinLines(lines));
    EXPECT_EQ(file.Bookings().size(), 5u);
    // The lines behind it have moved down by one.
    ASSERT_EQ(file.Damaged().size(), 1u);
    EXPECT_EQ(file.Damaged()[0].number, c.lineBefore < 6 ? 7 : 6);
  }
}

TEST(BookingFile, AddToAFileWithoutBookings) {
  for (const std::string content : {"", "# nur ein Kommentar\n", "kaputt\n\n"}) {
    BookingFile file = BookingFile::Decode(content);
    ASSERT_TRUE(file.Add(Of(kMarch1, BookingKind::kPayout, 2, "x")));
    EXPECT_EQ(file.Encode(), content + "2024-03-01;AUSZAHLUNG;2;x\n") << content;
  }
  BookingFile file = BookingFile::Decode(kFile);
  EXPECT_FALSE(file.Add(Of(kMarch1, BookingKind::kPayout, -2, "x")));
  EXPECT_EQ(file.Encode(), kFile);
  // In a file written with CR LF the new line ends with CR LF too.
  BookingFile windows = BookingFile::Decode("# Konto\r\n");
  ASSERT_TRUE(windows.Add(Of(kMarch1, BookingKind::kPayout, 2, "x")));
  EXPECT_EQ(windows.Encode(), "# Konto\r\n2024-03-01;AUSZAHLUNG;2;x\r\n");
  EXPECT_EQ(windows.Bookings().size(), 1u);
}

TEST(BookingFile, RemoveTakesOutOnlyThatLine) {
  BookingFile file = BookingFile::Decode(kFile);
  const Booking b = file.Bookings()[1];
  ASSERT_TRUE(file.Remove(b));
  std::vector<std::string> lines = SplitLines(kFile);
  lines.erase(lines.begin() + 3);
  EXPECT_EQ(file.Encode(), JoinLines(lines));
  // Gone: the same booking once more is refused.
  EXPECT_FALSE(file.Remove(b));
}

// A file whose last line has no line end, as some editors leave it: a change elsewhere
// leaves it so; a line added behind it needs a line end before it.
TEST(BookingFile, AFileEndingWithoutALineEndEndsSoAfterAChange) {
  const std::string file =
      "2024-01-10;KORREKTUR;1;a\n"
      "2024-03-05;KORREKTUR;2;b\n"
      "# Ende";
  const Booking added = Of({2024, 2, 1}, BookingKind::kCorrection, 9, "neu");
  const Booking last = Of({2024, 12, 31}, BookingKind::kCorrection, 9, "neu");
  const struct {
    const char* what;
    std::string content;
    bool (*change)(BookingFile&, const Booking&, const Booking&);
    std::string expected;
  } cases[] = {
      {"a booking added between", file,
       [](BookingFile& f, const Booking& a, const Booking&) { return f.Add(a); },
       "2024-01-10;KORREKTUR;1;a\n"
       "2024-02-01;KORREKTUR;9;neu\n"
       "2024-03-05;KORREKTUR;2;b\n"
       "# Ende"},
      {"a booking removed", file,
       [](BookingFile& f, const Booking&, const Booking&) { return f.Remove(f.Bookings()[0]); },
       "2024-03-05;KORREKTUR;2;b\n"
       "# Ende"},
      {"the last line removed: the lines before keep their ends",
       "2024-01-10;KORREKTUR;1;a\n2024-03-05;KORREKTUR;2;b",
       [](BookingFile& f, const Booking&, const Booking&) { return f.Remove(f.Bookings()[1]); },
       "2024-01-10;KORREKTUR;1;a\n"},
      {"a booking added behind the last line", "2024-01-10;KORREKTUR;1;a\n2024-03-05;KORREKTUR;2;b",
       [](BookingFile& f, const Booking&, const Booking& l) { return f.Add(l); },
       "2024-01-10;KORREKTUR;1;a\n"
       "2024-03-05;KORREKTUR;2;b\n"
       "2024-12-31;KORREKTUR;9;neu\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BookingFile changed = BookingFile::Decode(c.content);
    EXPECT_EQ(changed.Encode(), c.content);
    ASSERT_TRUE(c.change(changed, added, last));
    EXPECT_EQ(changed.Encode(), c.expected);
  }
}

TEST(BookingFile, RemoveOfAChangedLineIsRefused) {
  const BookingFile read = BookingFile::Decode(kFile);
  const Booking c = read.Bookings()[2];  // line 5
  const struct {
    const char* what;
    std::string content;
  } changes[] = {
      {"another line above it", "# neu\n" + kFile},
      {"its hours changed", std::string(kFile).replace(kFile.find(";3;c"), 4, ";4;c")},
      {"its text changed", std::string(kFile).replace(kFile.find(";3;c"), 4, ";3;x")},
      {"taken out", std::string(kFile).erase(kFile.find("2024-03-05;KORREKTUR;3;c\n"), 25)},
  };
  for (const auto& change : changes) {
    BookingFile file = BookingFile::Decode(change.content);
    EXPECT_FALSE(file.Remove(c)) << change.what;
    EXPECT_EQ(file.Encode(), change.content) << change.what;
  }
}

class BookingsOnDisk : public ::testing::Test {
 protected:
  static std::optional<std::string> Content() {
    return testing::BytesOf(std::string(kBookingFileName));
  }

 private:
  testing::TemporaryDirectory directory_;
};

TEST_F(BookingsOnDisk, TheFirstBookingCreatesTheFile) {
  EXPECT_TRUE(ReadBookingFile().Bookings().empty());
  EXPECT_FALSE(AddBooking(Of(kMarch1, BookingKind::kCorrection, 1, kFiftyOneCharacters)));
  EXPECT_EQ(Content(), std::nullopt);
  ASSERT_TRUE(AddBooking(Of(kMarch1, BookingKind::kCorrection, 1.5, "Gleitzeit")));
  EXPECT_EQ(Content(), "2024-03-01;KORREKTUR;1.5;Gleitzeit\n");
  struct stat info {};
  ASSERT_EQ(::stat(std::string(kBookingFileName).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(BookingsOnDisk, AddAndRemoveKeepTheLinesWrittenByHand) {
  testing::PutFile(std::string(kBookingFileName), kFile);
  const Booking added = Of({2024, 3, 5}, BookingKind::kCap, 10, "Kappung");
  ASSERT_TRUE(AddBooking(added));
  std::vector<std::string> lines = SplitLines(kFile);
  lines.insert(lines.begin() + 5, "2024-03-05;KAPPUNG;10;Kappung");
  EXPECT_EQ(Content(), JoinLines(lines));

  const BookingFile read = ReadBookingFile();
  ASSERT_EQ(read.Bookings().size(), 5u);
  ASSERT_TRUE(RemoveBooking(read.Bookings()[3]));  // the cap, line 6
  EXPECT_EQ(Content(), kFile);
}

TEST_F(BookingsOnDisk, RemoveAfterAHandEditIsRefused) {
  testing::PutFile(std::string(kBookingFileName), kFile);
  const Booking b = ReadBookingFile().Bookings()[1];  // line 4
  // Meanwhile a line is added above it by hand: line 4 holds a comment now.
  const std::string edited = "2024-01-01;UEBERTRAG;5;von Hand\n" + kFile;
  testing::PutFile(std::string(kBookingFileName), edited);
  EXPECT_FALSE(RemoveBooking(b));
  EXPECT_EQ(Content(), edited);
  // Read again, it can be removed.
  const Booking again = ReadBookingFile().Bookings()[2];
  EXPECT_EQ(again.text, "b");
  EXPECT_TRUE(RemoveBooking(again));
}

}  // namespace
}  // namespace horalis
