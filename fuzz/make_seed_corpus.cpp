// Writes the seed corpus of the fuzz targets: make_seed_corpus <folder> creates
// <folder>/<target>/<seed> for every target. The seeds are small hand-made cases built with
// the program's own record layout: a parameter file of three default records and a short
// one, last-times files, month files with saved days, notes, fillers, remarks, other
// passwords and every status, a few reads of the keyboard, screens for the frame encoder on
// each of its terminals, and the account's files with a change to make in each: bookings
// and settings written by hand, parameter histories with damaged entries.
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

#include "account/parameter_history.h"
#include "common/calendar_date.h"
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

// A bookings file as a user keeps it: comments at the head, bookings out of date order in
// one place, a line that does not read, blanks, a comment between.
const Bytes kHandWrittenBookings =
    "# Buchungen aus dem alten System\n"
    "\n"
    "2024-01-01;UEBERTRAG;12,5;Saldo aus Kimai\n"
    "2024-03-01;KORREKTUR;-1.25;Arzttermin nachgetragen\n"
    "2024-02-15;KORREKTUR;+2;von Hand nachgetragen\n"
    "2024-03-01;AUSZAHLUNG;10;Auszahlung M\xc3\xa4rz\n"
    "2024-04-31;KORREKTUR;1;kein Tag\n"
    "   \n"
    "  # Kappung ab April\n"
    "2024-06-30;KAPPUNG;40;max. 40 Stunden\n";

// Every line of `text` ended with CR LF.
Bytes WithCarriageReturns(const Bytes& text) {
  Bytes result;
  for (const char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

void BookingSeeds(const std::filesystem::path& folder) {
  const Bytes& file = kHandWrittenBookings;
  Write(folder, "booking_file", "add_between_hand_lines",
        "+2024-03-01;KORREKTUR;1,5;Nachtrag\n" + file);
  Write(folder, "booking_file", "add_before_the_first", "2023-12-31;2;-0.5;Silvester\n" + file);
  Write(folder, "booking_file", "add_behind_the_last", "2024-07-01;KAPPUNG;20;\n" + file);
  Write(folder, "booking_file", "add_with_carriage_returns",
        "2024-02-20;AUSZAHLUNG;3.125;CR LF\n" + WithCarriageReturns(file));
  Write(folder, "booking_file", "add_to_a_last_line_without_end",
        "2024-09-01;KORREKTUR;1;\n" + file.substr(0, file.size() - 1));
  Write(folder, "booking_file", "add_the_first_booking", "2024-03-01;KORREKTUR;8;erste\n");
  Write(folder, "booking_file", "add_to_comments_only", "2024-03-01;1;8;\n# nur Kommentar\n");
  Write(folder, "booking_file", "add_more_places", "2024-03-01;KORREKTUR;1,23456;genau?\n" + file);
  Write(folder, "booking_file", "add_refused",
        "2024-03-01;KORREKTUR;1;mit ; im Text\n" + file.substr(0, file.size() - 1));
  Write(folder, "booking_file", "remove_one", "-2\n" + file);
  Write(folder, "booking_file", "remove_the_last_without_end",
        "-4\n" + file.substr(0, file.size() - 1));
  Write(folder, "booking_file", "remove_claimed_at_another_line", "-1@5\n" + file);
}

// A settings file as a user keeps it: comments, one behind a value, an unknown key, blanks
// around a key, a line without "=", a key twice (the first counts).
const Bytes kHandWrittenSettings =
    "# Einstellungen des Kontos\n"
    "resturlaub_verfall = 31.03.\n"
    "\n"
    "unbekannt=1\n"
    "bundesland=BY  # Bayern\n"
    "ohne Gleichheitszeichen\n"
    "  augsburg=nein  \n"
    "mindestruhezeit=11\n"
    "bundesland=NW\n";

// Pairs of key and value picks, see the target.
Bytes SettingChanges(std::initializer_list<int> picks) {
  Bytes command;
  for (const int pick : picks)
    command += static_cast<char>(pick);
  return command + "\n";
}

void SettingSeeds(const std::filesystem::path& folder) {
  const Bytes& file = kHandWrittenSettings;
  const Bytes everyKey = SettingChanges({0, 40, 1, 5, 2, 0, 3, 2, 4, 1});
  Write(folder, "settings_file", "every_key_by_hand", everyKey + file);
  Write(folder, "settings_file", "every_key_with_carriage_returns",
        everyKey + WithCarriageReturns(file));
  Write(folder, "settings_file", "every_key_without_last_line_end",
        everyKey + file.substr(0, file.size() - 1));
  Write(folder, "settings_file", "no_file_yet", SettingChanges({1, 1, 0, 255, 1, 16}));
  Write(folder, "settings_file", "a_key_set_twice", SettingChanges({3, 0, 3, 1, 3, 2}) + file);
}

// The header of the history target: the store's day (`entry`, `offset`), the slot it
// changes to `text` (kParameterSlots: none), the days the latest entry moves back.
Bytes HistoryHeader(int entry, int offset, std::size_t slot, std::string_view text, int back) {
  Bytes header{static_cast<char>(entry), static_cast<char>(offset), static_cast<char>(slot),
               static_cast<char>(text.size())};
  header += Bytes(text) + Bytes(8 - text.size(), '\0');
  return header + Bytes{static_cast<char>(back & 0xFF), static_cast<char>(back >> 8)};
}

Bytes HistoryEntryBytes(std::string_view date, const ParameterRecord& record) {
  return Bytes(date) + RecordBytes(record);
}

ParameterRecord WithHoursPerDay(std::string_view hours) {
  ParameterRecord record = DefaultParameters();
  record[ParameterSlot::hoursPerDay] = std::string(hours);
  return record;
}

void HistorySeeds(const std::filesystem::path& folder) {
  const auto hours = static_cast<std::size_t>(ParameterSlot::hoursPerDay);
  const Bytes history = HistoryEntryBytes("0001-01-01", DefaultParameters()) +
                        HistoryEntryBytes("2024-01-01", WithHoursPerDay("7.50")) +
                        HistoryEntryBytes("2024-06-01", WithHoursPerDay("8.00"));
  Write(folder, "parameter_history", "store_a_new_day_move_back",
        HistoryHeader(2, 10, hours, "6.00", 30) + history);
  Write(folder, "parameter_history", "store_on_the_latest_day",
        HistoryHeader(2, 0, hours, "7.00", 400) + history);
  Write(folder, "parameter_history", "store_with_the_clock_set_back",
        HistoryHeader(1, 20, hours, "7.75", 1) + history);
  Write(folder, "parameter_history", "store_what_is_in_force",
        HistoryHeader(1, 5, kParameterSlots, "", 100) + history);
  Write(folder, "parameter_history", "store_into_a_new_history",
        HistoryHeader(0, 0, hours, "8.00", 1));
  // Damaged: a date that does not read, an entry not later than the latest (which the
  // move may not pass), a short piece at the end.
  Write(folder, "parameter_history", "damaged_entries",
        HistoryHeader(2, 3, hours, "9.00", 20) + history +
            HistoryEntryBytes("2024-13-01", WithHoursPerDay("1.00")) +
            HistoryEntryBytes("2024-05-20", WithHoursPerDay("2.00")) + "2024-09-01" +
            Bytes(50, 'x'));
  // A record whose slots hold more bytes than their length says, as a record written by
  // the program on DOS may: the bytes behind a text are no part of it.
  Bytes filled = history;
  filled[kHistoryEntryBytes + kHistoryDateBytes + 1 + 7] = 'Z';
  Write(folder, "parameter_history", "bytes_behind_the_texts",
        HistoryHeader(0, 1, hours, "5.00", 10) + filled);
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
  horalis::fuzzing::BookingSeeds(folder);
  horalis::fuzzing::SettingSeeds(folder);
  horalis::fuzzing::HistorySeeds(folder);
  return 0;
}
