// The file-size limit (ulimit -f) lowered while the object lives, with SIGXFSZ as a program
// has it by default, which ends the process: a write at or beyond the limit fails with
// EFBIG as on a full disk only because the program itself holds the signal back. (The
// kernel checks the position of the write, so a write inside an existing file fails too
// when it lies beyond the limit.)
#pragma once

#include <sys/resource.h>

namespace horalis::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit();

 private:
  rlimit previous_{};
  void (*previousHandler_)(int);
};

}  // namespace horalis::testing
