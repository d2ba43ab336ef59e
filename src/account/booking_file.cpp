#include "account/booking_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/numbers.h"
#include "common/utf8.h"

namespace horalis {
namespace {

struct KindEntry {
  BookingKind kind;
  std::string_view name;
};
constexpr KindEntry kKinds[] = {{BookingKind::kCarryIn, "UEBERTRAG"},
                                {BookingKind::kCorrection, "KORREKTUR"},
                                {BookingKind::kPayout, "AUSZAHLUNG"},
                                {BookingKind::kCap, "KAPPUNG"}};

bool Unsigned(BookingKind kind) {
  return kind == BookingKind::kPayout || kind == BookingKind::kCap;
}

// The text of a booking: valid UTF-8 without control characters and ";", at most
// kBookingTextMax characters.
bool IsBookingText(std::string_view text) {
  std::size_t characters = 0;
  while (!text.empty()) {
    const utf8::Decoded decoded = utf8::DecodeFront(text);
    if (decoded.kind != utf8::Decoded::Kind::kComplete) return false;
    const char32_t c = decoded.codePoint;
    if (c < 0x20 || c == 0x7F || c == U';') return false;
    text.remove_prefix(decoded.length);
    ++characters;
  }
  return characters <= kBookingTextMax;
}

}  // namespace

std::string_view KindName(BookingKind kind) {
  for (const KindEntry& entry : kKinds)
    if (entry.kind == kind) return entry.name;
  return {};
}

std::optional<BookingKind> KindOfName(std::string_view name) {
  for (const KindEntry& entry : kKinds)
    if (entry.name == name) return entry.kind;
  return std::nullopt;
}

std::optional<double> ParseBookingHours(std::string_view text) {
  std::string decimal(text);
  if (decimal.find('.') != std::string::npos && decimal.find(',') != std::string::npos)
    return std::nullopt;
  for (char& c : decimal)
    if (c == ',') c = '.';
  if (decimal.empty() || decimal.front() == ' ') return std::nullopt;
  return ParseDecimal(decimal);
}

bool IsWithinBookingLimit(double hours) {
  return std::fabs(hours) <= kBookingHoursLimit;
}

std::string BookingHoursText(double hours) {
  std::string text = FormatFixed(hours, 1, 3);
  while (text.back() == '0')
    text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

bool HasAtMostThreePlaces(double hours) {
  return ParseBookingHours(BookingHoursText(hours)) == hours;
}

std::optional<std::string> BookingLine(const Booking& booking) {
  if (!IsValidDate(booking.date) || !IsBookingText(booking.text)) return std::nullopt;
  if (Unsigned(booking.kind) && booking.hours < 0) return std::nullopt;
  // Hours beyond the limit would make the line damaged as soon as it is written; more
  // places than three would be written as another figure.
  if (!IsWithinBookingLimit(booking.hours) || !HasAtMostThreePlaces(booking.hours))
    return std::nullopt;
  return IsoText(booking.date) + ";" + std::string(KindName(booking.kind)) + ";" +
         BookingHoursText(booking.hours) + ";" + booking.text;
}

bool IsCommentOrEmpty(std::string_view line) {
  line = WithoutCarriageReturn(line);
  // A line of blanks looks empty to whoever edits the file by hand, and a comment may be
  // indented.
  const std::size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

std::optional<Booking> ParseBookingLine(std::string_view line, int number) {
  line = WithoutCarriageReturn(line);
  std::string_view fields[4];
  for (int n = 0; n < 3; ++n) {
    const std::size_t end = line.find(';');
    if (end == std::string_view::npos) return std::nullopt;
    fields[n] = line.substr(0, end);
    line.remove_prefix(end + 1);
  }
  fields[3] = line;
  const std::optional<CalendarDate> date = ParseIsoDate(fields[0]);
  const std::optional<BookingKind> kind = KindOfName(fields[1]);
  const std::optional<double> hours = ParseBookingHours(fields[2]);
  if (!date || !kind || !hours || !IsWithinBookingLimit(*hours) || !IsBookingText(fields[3]))
    return std::nullopt;
  if (Unsigned(*kind) && *hours < 0) return std::nullopt;
  return Booking{*date, *kind, *hours, std::string(fields[3]), number};
}

BookingFile BookingFile::Decode(std::string_view content) {
  BookingFile file;
  file.lines_ = TextLines::Split(content);
  file.Parse();
  return file;
}

void BookingFile::Parse() {
  bookings_.clear();
  damaged_.clear();
  const std::vector<std::string>& lines = lines_.Lines();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const int number = static_cast<int>(n) + 1;
    if (IsCommentOrEmpty(lines[n])) continue;
    if (std::optional<Booking> booking = ParseBookingLine(lines[n], number)) {
      bookings_.push_back(std::move(*booking));
    } else {
      damaged_.push_back({std::string(kBookingFileName), number, lines[n]});
    }
  }
}

bool BookingFile::Add(const Booking& booking) {
  const std::optional<std::string> line = BookingLine(booking);
  if (!line) return false;
  // Behind the last booking of that day or before; before the first booking when there is
  // none, so that comments at the head of the file stay there; at the end of a file
  // without bookings.
  std::size_t place = bookings_.empty() ? lines_.Lines().size()
                                        : static_cast<std::size_t>(bookings_.front().line) - 1;
  for (const Booking& existing : bookings_) {
    if (existing.date <= booking.date) place = static_cast<std::size_t>(existing.line);
  }
  lines_.Insert(place, *line);
  Parse();
  return true;
}

bool BookingFile::Remove(const Booking& booking) {
  const auto found = std::find(bookings_.begin(), bookings_.end(), booking);
  if (found == bookings_.end()) return false;
  lines_.Erase(static_cast<std::size_t>(found->line) - 1);
  Parse();
  return true;
}

BookingFile ReadBookingFile() {
  return BookingFile::Decode(ReadTextFileIfThere(kBookingFileName).value_or(std::string()));
}

namespace {

bool ChangeBookings(const std::function<bool(BookingFile&)>& change) {
  return ChangeTextFile(kBookingFileName,
                        [&](const std::string& content) -> std::optional<std::string> {
                          BookingFile file = BookingFile::Decode(content);
                          if (!change(file)) return std::nullopt;
                          return file.Encode();
                        });
}

}  // namespace

bool AddBooking(const Booking& booking) {
  return ChangeBookings([&](BookingFile& file) { return file.Add(booking); });
}

bool RemoveBooking(const Booking& booking) {
  return ChangeBookings([&](BookingFile& file) { return file.Remove(booking); });
}

}  // namespace horalis
