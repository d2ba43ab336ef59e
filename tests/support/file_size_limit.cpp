#include "support/file_size_limit.h"

#include <cerrno>
#include <csignal>
#include <system_error>

namespace horalis::testing {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  if (::getrlimit(RLIMIT_FSIZE, &previous_) != 0)
    throw std::system_error(errno, std::generic_category());
  previousHandler_ = std::signal(SIGXFSZ, SIG_DFL);
  rlimit limit = previous_;
  limit.rlim_cur = bytes;
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
    throw std::system_error(errno, std::generic_category());
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &previous_);
  std::signal(SIGXFSZ, previousHandler_);
}

}  // namespace horalis::testing
