// Fuzz target: the input as the last-times file horalis1.dat. The file is there and
// readable, so any exception is a finding; the two times read must be the first five
// characters of the file's first two lines, worked out here from the bytes on their own.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/last_times_file.h"
#include "fuzz_support.h"

namespace horalis::fuzzing {
namespace {

// Line `wanted` (0 or 1) of the file: lines end at a LF, a CR before the end of a line is
// dropped (the last line may end without a LF), and a line the file does not have is empty.
// At most the first five characters count.
std::string ExpectedLine(std::string_view content, int wanted) {
  std::size_t start = 0;
  for (int line = 0; start < content.size(); ++line) {
    std::size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    std::string_view text = content.substr(start, end - start);
    if (line == wanted) {
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      return std::string(text.substr(0, kLastTimeLength));
    }
    start = end + 1;
  }
  return {};
}

void Run(std::span<const std::uint8_t> input) {
  const InScratchDirectory inScratch;
  WriteFile(kLastTimesFileName, input);
  const LastTimes times = ReadLastTimesFile();
  const std::string_view content(reinterpret_cast<const char*>(input.data()), input.size());
  Require(times.arrival.size() <= kLastTimeLength, "the arrival time is longer than five");
  Require(times.leave.size() <= kLastTimeLength, "the leave time is longer than five");
  Require(times.arrival == ExpectedLine(content, 0), "the arrival time is not the first line");
  Require(times.leave == ExpectedLine(content, 1), "the leave time is not the second line");
}

}  // namespace
}  // namespace horalis::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  horalis::fuzzing::Run({data, size});
  return 0;
}
