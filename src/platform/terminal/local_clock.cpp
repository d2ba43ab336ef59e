#include "platform/terminal/local_clock.h"

#include <algorithm>

namespace horalis {

LocalDateTime ToLocalDateTime(std::time_t seconds, long nanoseconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  LocalDateTime result;
  result.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  // A leap second (60) is shown as the last second of its minute.
  result.time = {local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                 static_cast<int>(nanoseconds / 10'000'000)};
  return result;
}

LocalDateTime CurrentLocalDateTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return ToLocalDateTime(now.tv_sec, now.tv_nsec);
}

}  // namespace horalis
