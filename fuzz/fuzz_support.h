// What the fuzz targets share: a private directory for the files an input becomes, file
// writing without the program's crash-safety (fast, and nothing to check), and the check
// that turns a broken rule into a crash libFuzzer records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace horalis::fuzzing {

// While one of these lives, the current directory is the target's scratch directory: an
// empty directory of its own under $TMPDIR (or /tmp), made on first use and removed at
// exit. The program reads its files from the current directory, so each input is written
// there; the directory before comes back afterwards, so that libFuzzer's relative paths
// (corpus folders, inputs to replay) keep working.
class InScratchDirectory {
 public:
  InScratchDirectory();
  ~InScratchDirectory();
  InScratchDirectory(const InScratchDirectory&) = delete;
  InScratchDirectory& operator=(const InScratchDirectory&) = delete;

 private:
  int previous_;
};

// Writes (or replaces) a file of the current directory with exactly these bytes.
void WriteFile(std::string_view name, std::span<const std::uint8_t> bytes);

// Removes a file of the current directory if it is there.
void RemoveFile(std::string_view name);

// Reports a broken rule on stderr and aborts: libFuzzer keeps the input as a crash.
[[noreturn]] void Fail(std::string_view what);

inline void Require(bool condition, std::string_view what) {
  if (!condition) Fail(what);
}

}  // namespace horalis::fuzzing
