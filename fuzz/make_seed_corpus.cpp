// Writes the seed corpus of the fuzz targets: make_seed_corpus <folder> creates
// <folder>/<target>/<seed> for every target. The seeds are small hand-made cases built with
// the program's own record layout: a parameter file of three default records and a short
// one, last-times files, month files with saved days, notes, fillers, remarks, other
// passwords and every status, a few reads of the keyboard, and screens for the frame
// encoder on each of its terminals.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "common/random.h"
#include "core/day_record.h"
#include "core/default_password.h"
#include "core/month_file.h"
#include "core/parameter_file.h"
#include "core/parameter_record.h"

namespace horalis::fuzzing {
namespace {

using Bytes = std::string;

void Write(const std::filesystem::path& folder, const std::string& target, const std::string& seed,
           const Bytes& bytes) {
  const std::filesystem::path directory = folder / target;
  std::filesystem::create_directories(directory);
  std::ofstream file(directory / seed, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + (directory / seed).string());
}

Bytes RecordBytes(const ParameterRecord& record) {
  const ParameterRecordBytes bytes = EncodeParameterRecord(record);
  return Bytes(bytes.begin(), bytes.end());
}

Bytes Repeated(const Bytes& record, int times) {
  Bytes bytes;
  for (int n = 0; n < times; ++n)
    bytes += record;
  return bytes;
}

// A parameter record whose slots all claim more than 80 characters.
Bytes OverlongRecord() {
  Bytes bytes = RecordBytes(DefaultParameters());
  for (std::size_t slot = 0; slot < kParameterSlots; ++slot)
    bytes[slot * kParameterSlotBytes] = static_cast<char>(0xFF);
  return bytes;
}

void ParameterSeeds(const std::filesystem::path& folder) {
  const Bytes defaults = RecordBytes(DefaultParameters());
  Write(folder, "parameter_file", "three_default_records",
        Repeated(defaults, kParameterFileRecords));
  Write(folder, "parameter_file", "two_records", Repeated(defaults, 2));
  Write(folder, "parameter_file", "one_slot_short",
        Repeated(defaults, 3).substr(0, 3 * kParameterRecordBytes - kParameterSlotBytes));
  ParameterRecord changed = DefaultParameters();
  changed[ParameterSlot::calculationMethod] = "2";
  changed[ParameterSlot::textLine1] = std::string(80, 'X');
  changed[ParameterSlot::currentPassword] = "ABCDE";
  Write(folder, "parameter_file", "third_record_differs",
        defaults + OverlongRecord() + RecordBytes(changed));
}

void LastTimesSeeds(const std::filesystem::path& folder) {
  Write(folder, "last_times_file", "two_times", "07:00\r\n16:00\r\n");
  Write(folder, "last_times_file", "one_line_without_end", "07:30");
  Write(folder, "last_times_file", "long_lines_lone_lf", "123456789\n\r\nmore\r\n");
  Write(folder, "last_times_file", "empty", "");
}

struct Day {
  int slot;
  std::string arrival = "07:00";
  std::string leave = "16:00";
  std::string status = "0";
  std::string overtime = "     ";
  std::vector<std::string> remarks = {};
  std::string password = std::string(kDefaultPassword);
  std::string mark = "";  // empty: the day number as two digits
};

DayRecord RecordOf(const Day& day) {
  DayRecord record;
  record.SetText(day_field::kDayMark, day.mark.empty() ? TwoDigits(day.slot) : day.mark);
  record.SetText(day_field::kMonthText, "03");
  record.SetText(day_field::kYearText, "1995");
  record.SetText(day_field::kArriveTime, day.arrival);
  record.SetText(day_field::kLeaveTime, day.leave);
  record.SetText(day_field::kOvertimeText, day.overtime);
  for (std::size_t line = 0; line < kRemarkLines; ++line) {
    std::string text = line < day.remarks.size() ? day.remarks[line] : "";
    text.resize(kRemarkLength, ' ');
    record.SetText(day_field::kRemark[line], text);
  }
  record.SetText(day_field::kStatus, day.status);
  record.SetText(day_field::kPassword, day.password);
  return record;
}

// A month file of `slots` records: fillers, the days in their slots, the last day also in
// the copy slot.
Bytes MonthBytes(const std::vector<Day>& days, int slots = kMonthFileSlots) {
  std::vector<DayRecord> records(kMonthFileSlots, FillerRecord(RecordOf(Day{1})));
  for (const Day& day : days) {
    records[static_cast<std::size_t>(day.slot)] = RecordOf(day);
    records[kCopySlot] = RecordOf(day);
  }
  Bytes bytes;
  for (int slot = 0; slot < slots; ++slot) {
    const DayRecord& record = records[static_cast<std::size_t>(slot)];
    bytes.append(record.bytes.begin(), record.bytes.end());
  }
  return bytes;
}

Bytes OrdinaryMonth() {
  return MonthBytes({
      Day{1},
      Day{2, "07:12", "15:40", "4"},
      Day{3, "06:45", "17:03", "0", "     ", {"BESPRECHUNG", "", "KUNDE"}},
      Day{6, "07:00", "16:00", "1"},
      Day{7, "07:00", "11:30", "2"},
      Day{8, "00:00", "00:00", "8", "002:5"},
      Day{9, "07:00", "16:00", "3"},
      Day{10,
          "00:00",
          "00:00",
          "0",
          "     ",
          {"NOTIZ ZUM TAG"},
          std::string(kDefaultPassword),
          "N#"},
      Day{11, "08:00", "14:00", "7"},
      Day{12, "09:00", "12:00", "9"},
      Day{13, "07:00", "16:00", "0", "     ", {"GEHEIM"}, "OTHER"},
  });
}

// Every status the evaluation knows, and a few it does not.
Bytes EveryStatusMonth() {
  const std::string statuses[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A",  "B", "C",
                                  "D", "E", "F", "G", "H", "I", "J", "K", "",  "Z", "00", " "};
  std::vector<Day> days;
  int slot = 1;
  for (const std::string& status : statuses) {
    if (slot > 31) break;
    days.push_back(Day{slot, slot % 2 == 0 ? "06:31" : "07:59", "16:17", status});
    ++slot;
  }
  return MonthBytes(days);
}

// Every day with five remark lines: the month lists need many pages.
Bytes FullMonth() {
  std::vector<Day> days;
  for (int slot = 1; slot <= 31; ++slot) {
    days.push_back(Day{slot,
                       "07:00",
                       "16:00",
                       slot % 7 == 0 ? "7" : "0",
                       "     ",
                       {"EINS", "ZWEI", "DREI", "VIER", "FUENF"}});
  }
  return MonthBytes(days);
}

Bytes OddTimesMonth() {
  return MonthBytes({
      Day{1, "99:99", "00:00"},
      Day{2, "7:0", "16"},
      Day{3, "-1:-5", "1E9:9"},
      Day{4, "00:00", "00:00", "8", "999:9"},
      Day{5, "00:00", "00:00", "8", "-99:9"},
      Day{6, "     ", "     ", "A"},
  });
}

// Six parameter pieces: a length byte (9 or more keeps the default) and eight characters.
Bytes Header(std::initializer_list<std::string_view> texts) {
  Bytes header;
  for (const std::string_view text : texts) {
    Bytes piece(9, '\0');
    if (text == "-") {
      piece[0] = static_cast<char>(0xFF);
    } else {
      piece[0] = static_cast<char>(text.size());
      piece.replace(1, text.size(), text);
    }
    header += piece;
  }
  return header;
}

void MonthEvaluationSeeds(const std::filesystem::path& folder) {
  const Bytes defaults = Header({"-", "-", "-", "-", "-", "-"});
  Write(folder, "month_evaluation", "ordinary_month", defaults + OrdinaryMonth());
  Write(folder, "month_evaluation", "six_minute_steps",
        Header({"8.00", "0.50", "0.25", "07:30", "2", "-"}) + EveryStatusMonth());
  Write(folder, "month_evaluation", "odd_parameters",
        Header({"", "X.YZ", "9.99", "7", "2", "OTHER"}) + OddTimesMonth());
  Write(folder, "month_evaluation", "short_file",
        defaults + OrdinaryMonth().substr(0, 12 * kDayRecordBytes));
}

// The months of 1995 that get the file: bit 0 of the first byte is January.
Bytes MonthMask(unsigned months) {
  return Bytes{static_cast<char>(months & 0xFF), static_cast<char>(months >> 8)};
}

void ReportSeeds(const std::filesystem::path& folder) {
  Write(folder, "reports", "ordinary_year", MonthMask(0xFFF) + OrdinaryMonth());
  Write(folder, "reports", "full_pages", MonthMask(0x004) + FullMonth());
  Write(folder, "reports", "every_status_some_months", MonthMask(0x0A5) + EveryStatusMonth());
  Write(folder, "reports", "odd_times", MonthMask(0x804) + OddTimesMonth());
  Write(folder, "reports", "short_file",
        MonthMask(0xFFF) + OrdinaryMonth().substr(0, 20 * kDayRecordBytes));
  Write(folder, "reports", "no_march", MonthMask(0xFFB) + OrdinaryMonth());
}

// One read of the keyboard: the milliseconds since the read before, the length, the bytes.
Bytes KeyRead(std::uint8_t gap, const Bytes& bytes) {
  return Bytes{static_cast<char>(gap), static_cast<char>(bytes.size())} + bytes;
}

void KeySeeds(const std::filesystem::path& folder) {
  Write(folder, "key_decoding", "sequences",
        KeyRead(0, "\x1bOP\x1b[15~\x1b[[A\x1b[1;2A\x1b[6;5~\x1bOp\x1bOM\x1b[Z") +
            KeyRead(50, "\x1b") + KeyRead(50, "\x1bx\x1b\x1b[A"));
  Write(folder, "key_decoding", "characters",
        KeyRead(0, "a\r\n\x7f\b\t\x13") + KeyRead(10, "\xc3\xa4\xe2\x80\xa2\xe2\x99\xaa") +
            KeyRead(10, "\xe2\x82\xac\xf0\x9f\x98\x80\xc0\xaf"));
  Write(folder, "key_decoding", "split",
        KeyRead(0, "\x1b[1") + KeyRead(20, "5~") + KeyRead(0, "\xe2\x99") + KeyRead(5, "\xaa") +
            KeyRead(0, "\x1b[2") + KeyRead(200, "1~"));
}

// How many terminals the frame encoder's target picks from (its first byte).
constexpr int kEncoderProfiles = 8;

// A recipe of screens (see tests/support/screen_recipe.h) that writes every code page 437
// byte as text, 80 a row, in attributes that change with the row.
Bytes EveryGlyphRecipe() {
  constexpr char kText = 1;
  Bytes recipe{' ', '\x07', 4};  // a blank screen, then four changes
  for (int row = 0; row < 4; ++row) {
    recipe += Bytes{kText, 0, static_cast<char>(row + 2), 63, static_cast<char>(0x17 + row * 0x21)};
    for (int column = 0; column < 64; ++column)
      recipe += static_cast<char>(row * 64 + column);
  }
  return recipe + Bytes{79, 24, 1};  // the cursor in the last cell, shown
}

void FrameEncoderSeeds(const std::filesystem::path& folder) {
  for (int profile = 0; profile < kEncoderProfiles; ++profile) {
    Random random(static_cast<std::uint64_t>(profile) + 1);
    Bytes screens(1, static_cast<char>(profile));
    for (int i = 0; i < 600; ++i)
      screens += static_cast<char>(random.Below(256));
    Write(folder, "frame_encoder", "random_screens_" + std::to_string(profile), screens);
    Write(folder, "frame_encoder", "every_glyph_" + std::to_string(profile),
          static_cast<char>(profile) + EveryGlyphRecipe());
  }
}

}  // namespace
}  // namespace horalis::fuzzing

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seed_corpus <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  horalis::fuzzing::ParameterSeeds(folder);
  horalis::fuzzing::LastTimesSeeds(folder);
  horalis::fuzzing::MonthEvaluationSeeds(folder);
  horalis::fuzzing::ReportSeeds(folder);
  horalis::fuzzing::KeySeeds(folder);
  horalis::fuzzing::FrameEncoderSeeds(folder);
  return 0;
}
