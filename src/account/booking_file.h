// The bookings of the account in horalis.kto: UTF-8 text, one booking a line,
// "YYYY-MM-DD;KIND;HOURS;TEXT". Comments ("#") and empty lines are kept as they are; a
// line that does not read is reported with its number and kept as well, never dropped or
// rewritten.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/text_file.h"
#include "common/calendar_date.h"

namespace horalis {

inline constexpr std::string_view kBookingFileName = "horalis.kto";
inline constexpr std::size_t kBookingTextMax = 50;  // characters

enum class BookingKind {
  kCarryIn,     // UEBERTRAG: an opening balance from elsewhere, signed, added
  kCorrection,  // KORREKTUR: signed, added
  kPayout,      // AUSZAHLUNG: hours paid out, positive, subtracted
  kCap,         // KAPPUNG: a limit >= 0; what the balance holds above it lapses
};

std::string_view KindName(BookingKind kind);
std::optional<BookingKind> KindOfName(std::string_view name);

struct Booking {
  CalendarDate date;
  BookingKind kind = BookingKind::kCorrection;
  double hours = 0;  // as written: a payout and a cap positive
  std::string text;  // UTF-8, at most kBookingTextMax characters
  int line = 0;      // its line in the file, from 1

  bool operator==(const Booking&) const = default;
};

// No booking holds more hours than this, either way. A flextime account carries tens of
// hours, a few hundred at most; 10,000 hours are five years of full-time work, more than
// any account takes in, pays out or caps at once, so a larger figure is a typing error.
// "-9999.990" keeps to nine characters, and the columns of the account show it with a
// blank before it.
inline constexpr double kBookingHoursLimit = 9999.99;

// Hours with a decimal point or comma, an optional sign: "12.5", "-3,25", "+8"; of any size.
std::optional<double> ParseBookingHours(std::string_view text);
// Whether a booking may hold the hours: at most kBookingHoursLimit either way.
bool IsWithinBookingLimit(double hours);
// The hours as the file holds them: a point, at most three places, no trailing zeros.
std::string BookingHoursText(double hours);
// Whether the file's three places hold the hours exactly: 1.2345 would be written as
// another figure than the one typed.
bool HasAtMostThreePlaces(double hours);
// The line of a booking; nothing when it cannot be written as one (a text too long or not
// UTF-8, a ";" or line end in it, a payout or a cap below 0, hours beyond the limit or
// with more than three places, a day that is none).
std::optional<std::string> BookingLine(const Booking& booking);
// A line read: a booking, or nothing for a comment, an empty line or a damaged one (hours
// beyond the limit among them).
std::optional<Booking> ParseBookingLine(std::string_view line, int number);
// A comment ("#", blanks before it allowed) or a line of nothing but blanks.
bool IsCommentOrEmpty(std::string_view line);

class BookingFile {
 public:
  static BookingFile Decode(std::string_view content);
  std::string Encode() const { return lines_.Joined(); }

  // The bookings in file order.
  const std::vector<Booking>& Bookings() const { return bookings_; }
  const std::vector<DamagedLine>& Damaged() const { return damaged_; }

  // Adds the booking after the last booking of its day or of an earlier one, so that the
  // file stays in date order where it was (before the first booking when none is earlier,
  // so that comments at the head stay there); false when it cannot be written as a line.
  bool Add(const Booking& booking);
  // Removes the booking read from line `line`; false when that line holds no booking or
  // another one than `booking` (the file was changed by hand in between).
  bool Remove(const Booking& booking);

 private:
  TextLines lines_;
  std::vector<Booking> bookings_;
  std::vector<DamagedLine> damaged_;

  void Parse();
};

// The bookings file of the current directory, empty when there is none.
BookingFile ReadBookingFile();
// Adds or removes a booking in the file as one step: the file is read again under the
// lock, so that a hand edit made meanwhile is kept. False when the booking could not be
// added or was no longer there; the file is then left as it is.
bool AddBooking(const Booking& booking);
bool RemoveBooking(const Booking& booking);

}  // namespace horalis
