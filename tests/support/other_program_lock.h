// The lock another HORALIS running in a directory holds, taken on a descriptor of its own:
// the kernel refuses a second one on the directory, from this process too.
#pragma once

#include <fcntl.h>
#include <sys/file.h>

#include <gtest/gtest.h>

#include <string>

#include "common/unique_fd.h"

namespace horalis::testing {

class OtherProgram {
 public:
  explicit OtherProgram(const std::string& directory)
      : fd_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(fd_.Get(), LOCK_EX | LOCK_NB), 0);
  }
  // The other program ends: its lock goes.
  void End() { fd_.Reset(); }

 private:
  UniqueFd fd_;
};

}  // namespace horalis::testing
