// horalis.stm: the arrival stamped with `horalis kommt` and not yet closed by `horalis
// geht`, one line "YYYY-MM-DD HH:MM\n". Kept apart from the month files, so that nothing
// half-made goes into them; written crash-safely with mode 0600 like the other files, and
// removed when the day is saved.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/calendar_date.h"

namespace horalis {

inline constexpr std::string_view kStampFileName = "horalis.stm";

struct OpenArrival {
  CalendarDate day;
  int minute = 0;  // after midnight
  bool operator==(const OpenArrival&) const = default;
};

std::string EncodeOpenArrival(const OpenArrival& arrival);
// Nothing for a text that is not exactly one such line (a real day, a time of the day).
std::optional<OpenArrival> DecodeOpenArrival(std::string_view text);

// The open arrival in the current directory; nothing when there is none. A file that is
// there and cannot be read is an IoError; one that does not read as an arrival is one too
// (EILSEQ), so that it is never taken for none and overwritten.
std::optional<OpenArrival> ReadOpenArrival();
// The minute of the open arrival when it is one of `day`; nothing otherwise, and nothing
// when horalis.stm cannot be read: for the screens that only show it and never write it.
std::optional<int> OpenArrivalMinuteOn(const CalendarDate& day);
void WriteOpenArrival(const OpenArrival& arrival);
// Removes the file, crash-safely (the directory flushed); nothing when it is not there.
void RemoveOpenArrival();

}  // namespace horalis
