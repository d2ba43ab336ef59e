// Damaged files as a crash, a disk fault or another program could leave them: truncated,
// too long, garbage, length bytes above a text's capacity, every byte value in the texts,
// statuses outside "0"-"K", markers of other text. The program either ends with the
// IoError of the short file or shows what it read, and never reads or writes outside a
// record (AddressSanitizer watches the sanitizer run). A stored text is shown cell by cell:
// every one of the 256 byte values stands in its cell as its own glyph, and no control
// character reaches the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "common/io_error.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "reliability_support.h"
#include "support/month_file_fixture.h"

namespace horalis::testing {
namespace {

constexpr std::size_t kRecord = 451;
constexpr std::size_t kMonthBytes = 41 * kRecord;

// `count` bytes counting up from `first`, wrapping after 255.
std::string ByteRun(int first, std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i)
    bytes += static_cast<char>((first + static_cast<int>(i)) % 256);
  return bytes;
}

std::string Garbage(std::size_t size, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes)
    byte = static_cast<char>(generator() % 256);
  return bytes;
}

std::string Hex(std::uint8_t byte) {
  const char* digits = "0123456789ABCDEF";
  return {digits[byte >> 4], digits[byte & 15]};
}

// The cells from (column, row) on hold exactly `bytes`, each as its own character.
void ExpectCells(Scenario& s, int column, int row, const std::string& bytes,
                 const std::string& what) {
  std::string wrong;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int cell = column + static_cast<int>(i);
    const std::uint8_t shown = s.Platform().Screen().Character(cell, row);
    const auto stored = static_cast<std::uint8_t>(bytes[i]);
    if (shown != stored) {
      wrong += " byte " + Hex(stored) + " at column " + std::to_string(cell) + " shows as " +
               Hex(shown) + ";";
    }
  }
  EXPECT_EQ(wrong, "") << what << "\n" << s.Dump();
}

// No control character in the UTF-8 text of the screen: every cell is a glyph.
void ExpectPrintable(const Scenario& s, const std::string& what) {
  for (int row = 1; row <= 25; ++row) {
    const std::string text = s.Text(row, 1, 80);
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      ASSERT_FALSE(byte < 0x20 || byte == 0x7F)
          << what << ": row " << row << " holds " << Hex(byte);
    }
  }
}

// A record written byte by byte: each text a length byte and its characters.
struct RawRecord {
  std::string bytes = std::string(kRecord, '\0');
  RawRecord& Text(std::size_t offset, std::size_t capacity, const std::string& text,
                  int lengthByte = -1) {
    bytes[offset] = static_cast<char>(lengthByte < 0 ? static_cast<int>(text.size()) : lengthByte);
    bytes.replace(offset + 1, std::min(text.size(), capacity), text.substr(0, capacity));
    return *this;
  }
};

// A plain day of the default password, with its remark lines.
RawRecord Day(const std::string& mark, const std::array<std::string, 5>& remarks,
              const std::string& status = "0") {
  RawRecord record;
  record.Text(0, 10, mark).Text(11, 10, "03 ").Text(22, 10, "1995");
  record.Text(33, 5, "07:00").Text(39, 5, "16:00").Text(45, 5, "     ");
  for (std::size_t line = 0; line < 5; ++line)
    record.Text(51 + line * 53, 52, remarks[line]);
  record.Text(316, 2, status).Text(445, 5, std::string(kDefaultPassword));
  return record;
}

std::string Filler() {
  return Day("##", {std::string(52, ' '), std::string(52, ' '), std::string(52, ' '),
                    std::string(52, ' '), std::string(52, ' ')})
      .bytes;
}

std::string MonthWith(int slot, const std::string& record) {
  std::string file;
  for (int n = 0; n < 41; ++n)
    file += n == slot ? record : Filler();
  return file;
}

// Remark lines holding the 256 byte values, 52 a line (the last four come again).
std::array<std::string, 5> EveryByteRemarks() {
  std::array<std::string, 5> lines;
  for (std::size_t line = 0; line < 5; ++line)
    lines[line] = ByteRun(static_cast<int>(line * 52), 52);
  return lines;
}

// Ends with an IoError of the expected number, or (nothing expected) runs to the script's end.
void ExpectOutcome(Scenario& s, std::optional<int> expected, const std::string& what) {
  EXPECT_EQ(IoErrorOfRun(s), expected) << what;
}

TEST(BadFiles, EveryByteOfAStoredDayStandsInItsCellOnTheMask) {
  // The start looks up today, the 5th: the record of slot 5 fills the mask.
  Scenario s{kReliabilityToday};
  s.StartInMask();
  const std::array<std::string, 5> remarks = EveryByteRemarks();
  RawRecord record = Day("05", remarks);
  const std::string month = ByteRun(7, 10), year = ByteRun(250, 10);  // 07 08 0A 0D ...
  const std::string arrival = "\x07\x08\x0A\x0D\x1B";
  const std::string leave("\x00\x09\x7F\xFF\x1A", 5);
  const std::string status = "\x0D\x0A", overtime = "\x08\x08\x07\x0A\x0D";
  record.Text(11, 10, month).Text(22, 10, year).Text(33, 5, arrival).Text(39, 5, leave);
  record.Text(316, 2, status).Text(45, 5, overtime);
  s.WriteFile(kMonthName, MonthWith(5, record.bytes));
  ExpectOutcome(s, std::nullopt, "the look-up");
  for (std::size_t line = 0; line < 5; ++line) {
    ExpectCells(s, 21, 16 + static_cast<int>(line), remarks[line],
                "remark line " + std::to_string(line + 1));
  }
  ExpectCells(s, 21, 6, month, "month");
  ExpectCells(s, 21, 7, year, "year");
  ExpectCells(s, 21, 9, arrival, "arrival");
  ExpectCells(s, 21, 10, leave, "leave");
  ExpectCells(s, 21, 12, status, "status");
  ExpectCells(s, 21, 13, overtime, "overtime");
  ExpectPrintable(s, "the mask");
}

TEST(BadFiles, EveryByteOfAStoredRemarkStandsInItsCellInTheMonthOverview) {
  Scenario s{kReliabilityToday};
  s.StartInMask();
  const std::array<std::string, 5> remarks = EveryByteRemarks();
  s.WriteFile(kMonthName, MonthWith(7, Day("07", remarks).bytes));
  s.Press(Key::kF5).Press(Key::kEnter).Press(Key::kEnter).Idle(1);
  s.Then([&] {
    for (std::size_t line = 0; line < 5; ++line) {
      ExpectCells(s, 27, 6 + static_cast<int>(line), remarks[line],
                  "remark line " + std::to_string(line + 1));
    }
    ExpectPrintable(s, "the overview");
  });
  s.Press(Key::kEnter);
  ExpectOutcome(s, std::nullopt, "the overview");
}

// Each damaged month file through the look-up of several days, then every report.
struct MonthCase {
  const char* what;
  std::string file;
  std::optional<int> lookUpError;  // the IoError of the look-ups (none: a file too short for
                                   // a day is named as one that cannot be read)
  std::optional<int> reportError;  // the IoError of the reports
};

std::vector<MonthCase> DamagedMonths() {
  std::vector<MonthCase> cases;
  const std::string good = MonthWith(5, Day("05", EveryByteRemarks()).bytes);
  const auto past = std::optional<int>(kErrorReadPastEnd);
  cases.push_back({"empty", "", {}, past});
  cases.push_back({"one byte short", good.substr(0, kMonthBytes - 1), {}, {}});
  cases.push_back({"ten slots", good.substr(0, 10 * kRecord), {}, past});
  cases.push_back({"cut inside slot 5", good.substr(0, 5 * kRecord + 100), {}, past});
  cases.push_back({"no slot 31, the last a report reads", good.substr(0, 31 * kRecord), {}, past});
  cases.push_back({"1,000 bytes too long", good + Garbage(1000, 1), {}, {}});
  cases.push_back({"every byte FF", std::string(kMonthBytes, '\xFF'), {}, {}});
  cases.push_back({"every byte 00", std::string(kMonthBytes, '\0'), {}, {}});
  for (unsigned seed = 1; seed <= 8; ++seed)
    cases.push_back({"garbage", Garbage(kMonthBytes, seed), {}, {}});
  // Length bytes above the capacity in every text, texts of every byte value behind them.
  std::string longTexts;
  for (int slot = 0; slot < 41; ++slot) {
    RawRecord record;
    record.bytes = ByteRun(slot * 11, kRecord);
    for (const auto& [offset, capacity] :
         std::vector<std::pair<std::size_t, std::size_t>>{{0, 10},
                                                          {11, 10},
                                                          {22, 10},
                                                          {33, 5},
                                                          {39, 5},
                                                          {45, 5},
                                                          {51, 52},
                                                          {104, 52},
                                                          {157, 52},
                                                          {210, 52},
                                                          {263, 52},
                                                          {316, 2},
                                                          {445, 5}}) {
      record.bytes[offset] = static_cast<char>(capacity + 1 + static_cast<std::size_t>(slot) * 3);
    }
    record.Text(445, 5, std::string(kDefaultPassword), 200);
    longTexts += record.bytes;
  }
  cases.push_back({"length bytes over capacity", longTexts, {}, {}});
  // Statuses outside the codes and markers of other text, on days of the own password.
  std::string odd;
  const std::string statuses[] = {"Z", "a", std::string(1, '\0'), "\xFF", "", "12", "8 ", "L"};
  const std::string marks[] = {"N#", "##", "#", "", "N", "n#", "##########", "\xFF\xFF", "N# "};
  const std::array<std::string, 5> blank = {std::string(52, ' '), std::string(52, ' '),
                                            std::string(52, ' '), std::string(52, ' '),
                                            std::string(52, ' ')};
  for (int slot = 0; slot < 41; ++slot) {
    RawRecord record =
        Day(marks[static_cast<std::size_t>(slot) % 9], slot % 2 == 0 ? blank : EveryByteRemarks(),
            statuses[static_cast<std::size_t>(slot) % 8]);
    if (slot % 3 == 0) record.Text(45, 5, "9E9:9");  // overtime that is no number
    if (slot % 5 == 0) record.Text(33, 5, "99:99").Text(39, 5, "-1:-1");
    odd += record.bytes;
  }
  cases.push_back({"statuses and markers of other text", odd, {}, {}});
  return cases;
}

// The keys of report `item` (1-7) of the output menu for March 1995 or 1995, answering
// every page with Enter.
void PlayReport(Scenario& s, int item) {
  s.Press(Key::kF5);
  for (int down = 1; down < item; ++down)
    s.Press(Key::kDown);
  s.Press(Key::kEnter).Press(Key::kEnter);
  for (int page = 0; page < 8; ++page) {
    s.Idle(1).Then([&s, item] { ExpectPrintable(s, "report " + std::to_string(item)); });
    s.Press(Key::kEnter);
  }
}

TEST(BadFiles, ADamagedMonthFileIsShownOrReportedNeverOverrun) {
  for (const MonthCase& c : DamagedMonths()) {
    SCOPED_TRACE(c.what);
    {
      Scenario s{kReliabilityToday};
      s.StartInMask();
      s.WriteFile(kMonthName, c.file);
      // Up to the day field, then days 1, 5, 17, 31 and 35 typed: a look-up each.
      for (const char* day : {"01", "05", "17", "31", "35"})
        s.Press(Key::kUp).Type(day).Then([&s] { ExpectPrintable(s, "the look-up"); });
      ExpectOutcome(s, c.lookUpError, "the look-ups");
      EXPECT_EQ(s.FileBytes(kMonthName), c.file) << "a look-up changed the file";
    }
    for (int item = 1; item <= 7; ++item) {
      Scenario s{kReliabilityToday};
      WriteParameterFile(DefaultParameters());
      WriteLastTimesFile({"07:00", "15:12"});
      s.StartWith(kDefaultPassword);
      // The start looks up today; a file too short for it ends the run there.
      s.Then([&s, &c] { s.WriteFile(kMonthName, c.file); });
      s.Press(Key::kUp).Press(Key::kDown);  // no look-up of the changed file yet
      PlayReport(s, item);
      ExpectOutcome(s, c.reportError, "report " + std::to_string(item));
      EXPECT_EQ(s.FileBytes(kMonthName), c.file) << "report " << item << " changed the file";
    }
  }
}

// The parameter file: the third record is the one in force.
std::string ParameterFileOf(const std::string& record) {
  return record + record + record;
}

std::string ParameterRecordBytes(const ParameterRecord& record) {
  const auto bytes = EncodeParameterRecord(record);
  return {bytes.begin(), bytes.end()};
}

TEST(BadFiles, ADamagedParameterFileIsReportedOrShown) {
  const std::string good = ParameterFileOf(ParameterRecordBytes(DefaultParameters()));
  // Every slot 80 characters of every byte value behind a length byte of 255; the
  // password slot keeps the default, so that the start goes on.
  std::string wild = Garbage(2106, 7);
  for (std::size_t slot = 0; slot < 26; ++slot)
    wild[slot * 81] = '\xFF';
  wild.replace(20 * 81, 6, std::string("\x05") + std::string(kDefaultPassword));
  const struct {
    const char* what;
    std::string file;
    std::optional<int> error;
  } cases[] = {
      {"empty", "", kErrorReadPastEnd},
      {"one record", good.substr(0, 2106), kErrorReadPastEnd},
      {"one byte short", good.substr(0, 6317), kErrorReadPastEnd},
      {"100 bytes too long", good + Garbage(100, 3), std::nullopt},
      {"length bytes 255 and garbage", ParameterFileOf(wild), std::nullopt},
      {"all bytes FF (another password)", std::string(6318, '\xFF'), std::nullopt},
      {"garbage (another password)", Garbage(6318, 9), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kReliabilityToday};
    s.WriteFile("horalis.par", c.file);
    WriteLastTimesFile({"07:00", "15:12"});
    WriteMonthFile(kMonthName, {Worked(3), Worked(5)});
    s.StartWith(kDefaultPassword);
    // The status legend (it shows the work begin), the parameter screen, every report.
    s.Press(Key::kDown).Press(Key::kDown).Press(Key::kDown).Press(Key::kDown);
    s.Then([&s] { ExpectPrintable(s, "the status legend"); });
    s.Press(Key::kF6).Then([&s] { ExpectPrintable(s, "the parameter screen"); }).Press(Key::kF5);
    for (int item = 1; item <= 7; ++item)
      PlayReport(s, item);
    ExpectOutcome(s, c.error, "the run");
    EXPECT_EQ(s.FileBytes("horalis.par"), c.file) << "the parameter file was changed";
  }
}

TEST(BadFiles, EveryByteOfAParameterTextStandsInItsCell) {
  for (int first = 0; first < 256; first += 100) {
    ParameterRecord record = DefaultParameters();
    record[ParameterSlot::textLine1] = ByteRun(first, 50);
    record[ParameterSlot::textLine2] = ByteRun(first + 50, 50);
    Scenario s{kReliabilityToday};
    s.WriteFile("horalis.par", ParameterFileOf(ParameterRecordBytes(record)));
    WriteLastTimesFile({"07:00", "15:12"});
    s.StartWith(kDefaultPassword).Press(Key::kF6);
    ExpectOutcome(s, std::nullopt, "the parameter screen");
    const std::string what = "bytes from " + std::to_string(first);
    ExpectCells(s, 29, 20, record[ParameterSlot::textLine1], what + ", text line 1");
    ExpectCells(s, 29, 21, record[ParameterSlot::textLine2], what + ", text line 2");
    ExpectPrintable(s, what);
  }
}

TEST(BadFiles, ADamagedLastTimesFileIsShownAsItsFirstFiveCharacters) {
  const struct {
    const char* what;
    std::string file;
    std::string arrival;
    std::string leave;
  } cases[] = {
      {"empty", "", "", ""},
      {"no line end", "07:3", "07:3", ""},
      {"LF only", "07:30\n16:00\n", "07:30", "16:00"},
      {"long lines", "07:30:00 and more\r\n16:00:00 and more\r\n", "07:30", "16:00"},
      {"CR inside", "07\r30\r\n1\r\r\n", "07\r30", "1\r"},
      {"one line", "07:30\r\n", "07:30", ""},
      {"three lines", "01:00\r\n02:00\r\n03:00\r\n", "01:00", "02:00"},
      {"100,000 bytes", Garbage(100000, 5), "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kReliabilityToday};
    WriteParameterFile(DefaultParameters());
    s.WriteFile("horalis1.dat", c.file);
    s.StartWith(kDefaultPassword);
    ExpectOutcome(s, std::nullopt, "the start");
    if (c.file.size() < 1000) {
      ExpectCells(s, 21, 9, c.arrival, "arrival");
      ExpectCells(s, 21, 10, c.leave, "leave");
    }
    ExpectPrintable(s, "the mask");
    EXPECT_EQ(s.FileBytes("horalis1.dat"), c.file);
  }
  // Every byte value but the line end, five a line, through the mask's time fields.
  std::string values;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\n') values += static_cast<char>(byte);
  }
  for (std::size_t first = 0; first < values.size(); first += 10) {
    const std::string arrival = values.substr(first, 5);
    const std::string leave = first + 5 < values.size() ? values.substr(first + 5, 5) : "";
    Scenario s{kReliabilityToday};
    WriteParameterFile(DefaultParameters());
    s.WriteFile("horalis1.dat", arrival + "\n" + leave + "\n");
    s.StartWith(kDefaultPassword);
    ExpectOutcome(s, std::nullopt, "the start");
    // A CR just before the line end belongs to the line end.
    std::string shownArrival = arrival, shownLeave = leave;
    if (!shownArrival.empty() && shownArrival.back() == '\r') shownArrival.pop_back();
    if (!shownLeave.empty() && shownLeave.back() == '\r') shownLeave.pop_back();
    ExpectCells(s, 21, 9, shownArrival,
                "arrival from byte " + Hex(static_cast<std::uint8_t>(arrival[0])));
    ExpectCells(s, 21, 10, shownLeave, "leave");
    ExpectPrintable(s, "the mask");
  }
}

}  // namespace
}  // namespace horalis::testing
