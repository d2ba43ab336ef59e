#include "settings/last_times_file.h"

#include "common/file_services.h"

namespace horalis {

LastTimes ReadLastTimesFile() {
  auto lines = ReadTextLines(kLastTimesFileName, 2);
  for (auto& line : lines)
    line = line.substr(0, std::min(line.size(), kLastTimeLength));
  return {lines[0], lines[1]};
}

void WriteLastTimesFile(const LastTimes& times) {
  ReplaceTextFile(kLastTimesFileName, {times.arrival, times.leave});
}

}  // namespace horalis
