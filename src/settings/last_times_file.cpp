#include "settings/last_times_file.h"

#include "common/file_services.h"

namespace horalis {

LastTimes ReadLastTimesFile() {
  auto lines = ReadTextLines(kLastTimesFileName, 2);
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
