// Fuzz target: the bookings file horalis.kto changed by one booking, as the booking page
// adds or removes one.
//
// Input: a command line, then the file. A command "-N" removes booking N (from 0, counted
// round the bookings there are), "-N@L" claims it at line L instead of its own (the file
// changed by hand in between). Any other command adds the booking "DATE;KIND;HOURS;TEXT"
// (a "+" in front is left off), its fields taken as the booking form takes them: a date
// that does not read keeps its numbers, a kind may also be its digit 1-4, the hours are
// read as the form reads them.
//
// The file is decoded, changed and encoded as AddBooking and RemoveBooking do, in memory:
// their reading and writing of the disk is the same for every account file, tested on its
// own, and would slow the target down a hundredfold. After the change the file must hold
// every line it held, byte for byte, and for an added booking its line in its place by
// date, for a removed one the booking's line no more; a change that is refused leaves the
// file as it was. Reading the file written gives the bookings before the change with just
// that booking added or taken out, and the same damaged lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "account/booking_file.h"
#include "account/text_file.h"
#include "fuzz_support.h"
#include "text_lines.h"

namespace horalis::fuzzing {
namespace {

// A number of at most six digits from the front of `text`, which loses them.
std::size_t NumberFrom(std::string_view& text) {
  std::size_t value = 0;
  for (int digits = 0; digits < 6 && !text.empty() && text.front() >= '0' && text.front() <= '9';
       ++digits) {
    value = value * 10 + static_cast<std::size_t>(text.front() - '0');
    text.remove_prefix(1);
  }
  return value;
}

// The date as typed: "YYYY-MM-DD" with any numbers, checked by the file, not here.
CalendarDate DateOf(std::string_view text) {
  CalendarDate date{};
  date.year = static_cast<int>(NumberFrom(text));
  if (!text.empty()) text.remove_prefix(1);
  date.month = static_cast<int>(NumberFrom(text));
  if (!text.empty()) text.remove_prefix(1);
  date.day = static_cast<int>(NumberFrom(text));
  return date;
}

BookingKind KindOf(std::string_view text) {
  if (const std::optional<BookingKind> kind = KindOfName(text)) return *kind;
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '4')
    return static_cast<BookingKind>(text[0] - '1');
  return BookingKind::kCorrection;
}

Booking BookingOf(std::string_view command) {
  if (command.starts_with('+')) command.remove_prefix(1);
  std::string_view fields[4];
  for (int n = 0; n < 3; ++n) {
    const std::size_t end = command.find(';');
    fields[n] = command.substr(0, end);
    command.remove_prefix(end == std::string_view::npos ? command.size() : end + 1);
  }
  fields[3] = command;
  return Booking{DateOf(fields[0]), KindOf(fields[1]),
                 ParseBookingHours(Trimmed(fields[2], " ")).value_or(0), std::string(fields[3]), 0};
}

bool SameBooking(const Booking& a, const Booking& b) {
  return a.date == b.date && a.kind == b.kind && a.hours == b.hours && a.text == b.text;
}

// The bookings and damaged lines read from `content` must be `bookings` and `damaged`, in
// file order, each booking at the line it is read from.
void RequireRead(std::string_view content, const std::vector<Booking>& bookings,
                 const std::vector<DamagedLine>& damaged) {
  const BookingFile file = BookingFile::Decode(content);
  const std::vector<std::string> lines = LinesWithEnds(content);
  Require(file.Bookings().size() == bookings.size(), "the file holds another number of bookings");
  for (std::size_t n = 0; n < bookings.size(); ++n) {
    const Booking& read = file.Bookings()[n];
    Require(SameBooking(read, bookings[n]), "a booking reads back as another one");
    Require(read.line >= 1 && static_cast<std::size_t>(read.line) <= lines.size(),
            "a booking is read from a line the file does not have");
  }
  Require(file.Damaged().size() == damaged.size(), "the file has another number of damaged lines");
  for (std::size_t n = 0; n < damaged.size(); ++n)
    Require(file.Damaged()[n].text == damaged[n].text, "a damaged line reads as another one");
}

void CheckAdd(const Booking& booking, std::string_view before) {
  BookingFile file = BookingFile::Decode(before);
  const std::vector<Booking> bookings = file.Bookings();
  const std::vector<DamagedLine> damaged = file.Damaged();
  const std::optional<std::string> line = BookingLine(booking);
  const bool added = file.Add(booking);
  Require(added == line.has_value(), "a booking was added that has no line, or one was refused");
  const std::string after = file.Encode();
  if (!added) {
    Require(after == before, "a refused booking changed the file");
    return;
  }
  // After the last booking of that day or an earlier one, in file order; before the first
  // booking when none is earlier; at the end of a file without bookings.
  const std::vector<std::string> lines = LinesWithEnds(before);
  std::size_t place =
      bookings.empty() ? lines.size() : static_cast<std::size_t>(bookings.front().line) - 1;
  std::size_t index = 0;
  for (std::size_t n = 0; n < bookings.size(); ++n) {
    if (bookings[n].date > booking.date) continue;
    place = static_cast<std::size_t>(bookings[n].line);
    index = n + 1;
  }
  Require(after == Concatenated(Inserted(lines, place, EndedLikeTheFirst(lines, *line))),
          "adding a booking changed more than its own line");
  std::vector<Booking> expected = bookings;
  expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(index), booking);
  RequireRead(after, expected, damaged);
}

void CheckRemove(std::string_view command, std::string_view before) {
  BookingFile file = BookingFile::Decode(before);
  std::vector<Booking> bookings = file.Bookings();
  const std::vector<DamagedLine> damaged = file.Damaged();
  Booking booking = bookings.empty() ? Booking{} : bookings[NumberFrom(command) % bookings.size()];
  if (command.starts_with('@')) {
    command.remove_prefix(1);
    booking.line = static_cast<int>(NumberFrom(command));
  }
  // The booking as claimed: its own line, or another line that holds the same booking.
  const auto found = std::find(bookings.begin(), bookings.end(), booking);
  const bool removed = file.Remove(booking);
  Require(removed == (found != bookings.end()),
          "a booking claimed at another line was removed, or one at its own line was not");
  const std::string after = file.Encode();
  if (!removed) {
    Require(after == before, "a refused removal changed the file");
    return;
  }
  std::vector<std::string> lines = LinesWithEnds(before);
  lines.erase(lines.begin() + booking.line - 1);
  Require(after == Concatenated(lines), "removing a booking changed more than its own line");
  bookings.erase(found);
  RequireRead(after, bookings, damaged);
}

void Run(std::span<const std::uint8_t> input) {
  const std::optional<ChangeAndFile> split = SplitInput(input);
  if (!split) return;
  const std::string_view command = split->change;
  const std::string_view content = split->file;
  Require(BookingFile::Decode(content).Encode() == content,
          "the file read and written back is not the file");
  if (command.starts_with('-')) {
    CheckRemove(command.substr(1), content);
  } else {
    CheckAdd(BookingOf(command), content);
  }
}

}  // namespace
}  // namespace horalis::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  horalis::fuzzing::Run({data, size});
  return 0;
}
