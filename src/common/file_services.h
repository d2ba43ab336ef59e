// File services with the I/O check: every failure throws IoError naming the operation,
// the file and the error number. Names are code page 437 texts of files in the current
// directory; on the disk they are written in UTF-8.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace horalis {

// 0 when the file can be opened for reading, otherwise the error number of the attempt
// (2 when it does not exist). Never creates or changes a file, never throws.
int ProbeFile(std::string_view name);

// Replaces (or creates) a file with `bytes` so that a crash leaves either the old or the
// new file, never a short one: a temporary file in the same directory, fsync, rename,
// fsync of the directory. The file gets mode 0600 (the program's files hold the password).
void ReplaceFile(std::string_view name, std::string_view bytes);

// Removes the temporary files that a crash in the middle of ReplaceFile left in the current
// directory (".<name>.tmpXXXXXX"). Only to be called while no other writer can be at work:
// the program holds the directory's lock for its whole run.
void RemoveStaleTemporaryFiles();

// The whole content of a file.
std::string ReadWholeFile(std::string_view name);

// A file of fixed-size records, opened for reading, or for reading and writing in place.
class RecordFile {
 public:
  enum class Access { kRead, kReadWrite };
  RecordFile(std::string_view name, std::size_t recordSize, Access access);
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();  // closes without a check; Close() is the checked way

  // Reads record n; a file too short for it is an error (kErrorReadPastEnd).
  void Read(std::size_t n, std::span<std::byte> record);
  void Write(std::size_t n, std::span<const std::byte> record);
  // Flushes written records to the disk and closes the file.
  void Close();

 private:
  std::string name_;
  std::size_t recordSize_;
  int fd_ = -1;
  bool written_ = false;
};

// The lines of a text file (ended by CR LF; a lone LF ends a line too, and the CR before
// it is dropped), at most `count`; missing lines are empty.
std::vector<std::string> ReadTextLines(std::string_view name, std::size_t count);

// Replaces a text file with these lines, each ended by CR LF (crash-safe, as ReplaceFile).
void ReplaceTextFile(std::string_view name, const std::vector<std::string>& lines);

}  // namespace horalis
