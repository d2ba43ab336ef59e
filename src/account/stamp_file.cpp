/*
 * Stores a single open arrival as one line of text in the current directory: encoding and decoding
 * share a fixed format, the two ways of reading differ in whether a file that does not read throws
 * or counts as no arrival, and removal flushes the directory as well.
 */
#include "account/stamp_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "account/text_file.h"
#include "common/clock_time.h"
#include "common/file_services.h"
#include "common/io_error.h"
#include "common/unique_fd.h"

namespace horalis {

std::string EncodeOpenArrival(const OpenArrival& arrival) {
  return IsoText(arrival.day) + " " + ClockText(arrival.minute) + "\n";
}

std::optional<OpenArrival> DecodeOpenArrival(std::string_view text) {
  // Ten characters of date, a space, five of time and the line end make 17: "1995-03-01 08:15\n"
  // gives minute 495.
  if (text.size() != 17 || text[10] != ' ' || text[16] != '\n') return std::nullopt;
  const std::optional<CalendarDate> day = ParseIsoDate(text.substr(0, 10));
  const std::optional<int> minute = ClockMinute(text.substr(11, 5));
  if (!day || !minute) return std::nullopt;
  return OpenArrival{*day, *minute};
}

std::optional<OpenArrival> ReadOpenArrival() {
  const std::optional<std::string> content = ReadTextFileIfThere(kStampFileName);
  if (!content) return std::nullopt;
  const std::optional<OpenArrival> arrival = DecodeOpenArrival(*content);
  if (!arrival) throw IoError("Lesen", std::string(kStampFileName), EILSEQ);
  return arrival;
}

std::optional<int> OpenArrivalMinuteOn(const CalendarDate& day) {
  try {
    const std::optional<OpenArrival> arrival = ReadOpenArrival();
    if (arrival && arrival->day == day) return arrival->minute;
  } catch (const IoError&) {
    // Said by the stamping commands, which would write it; a screen shows no arrival.
  }
  return std::nullopt;
}

void WriteOpenArrival(const OpenArrival& arrival) {
  ReplaceFile(kStampFileName, EncodeOpenArrival(arrival));
}

void RemoveOpenArrival() {
  const std::string name(kStampFileName);
  if (::unlink(name.c_str()) != 0) {
    if (errno == ENOENT) return;
    throw IoError("Löschen", name, errno);
  }
  // Removing a name changes the directory, so that is what gets flushed; without it the stamp
  // could be back after a crash.
  const UniqueFd directory(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!directory.Valid()) throw IoError("Sichern", name, errno);
  // EINVAL says that this directory does not support flushing; the removal still stands.
  if (::fsync(directory.Get()) != 0 && errno != EINVAL) throw IoError("Sichern", name, errno);
}

}  // namespace horalis
