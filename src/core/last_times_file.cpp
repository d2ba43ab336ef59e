#include "core/last_times_file.h"

#include "common/file_services.h"

namespace horalis {

namespace {
// Two lines of a time each; a longer file has nothing more of the format in it.
constexpr std::size_t kLastTimesFileLimit = 512;
}  // namespace

LastTimes ReadLastTimesFile() {
  auto lines = ReadTextLines(kLastTimesFileName, 2, kLastTimesFileLimit);
  for (auto& line : lines)
    line = line.substr(0, std::min(line.size(), kLastTimeLength));
  return {lines[0], lines[1]};
}

std::string LastTimesFileBytes(const LastTimes& times) {
  return times.arrival + "\r\n" + times.leave + "\r\n";
}

void WriteLastTimesFile(const LastTimes& times) {
  ReplaceFile(kLastTimesFileName, LastTimesFileBytes(times));
}

}  // namespace horalis
