// The last-times file horalis1.dat: the arrival and the leave time of the last saved day,
// two text lines ended by CR LF, offered by the mask at the next start.
#pragma once

#include <string>
#include <string_view>

namespace horalis {

inline constexpr std::string_view kLastTimesFileName = "horalis1.dat";
inline constexpr std::size_t kLastTimeLength = 5;

struct LastTimes {
  std::string arrival;
  std::string leave;
};

// At most the first five characters of each line; a missing line gives an empty text.
LastTimes ReadLastTimesFile();

// The file's content: the two times, each ended by CR LF.
std::string LastTimesFileBytes(const LastTimes& times);

// Replaces the file (crash-safely) with the two lines.
void WriteLastTimesFile(const LastTimes& times);

}  // namespace horalis
