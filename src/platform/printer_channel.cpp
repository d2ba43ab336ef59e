#include "platform/printer_channel.h"

#include <fcntl.h>

#include <cerrno>

#include "common/data_files.h"
#include "platform/bounded_write.h"

namespace horalis {
namespace {

// The last part of a path.
std::string_view DiskName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

PrinterChannel::PrinterChannel(std::string printer, int waitMilliseconds)
    : name_(std::move(printer)), waitMilliseconds_(waitMilliseconds) {
  if (name_.starts_with('|')) {
    command_ = std::make_unique<PrintCommand>(name_.substr(1), waitMilliseconds_);
  } else {
    Open();
  }
}

void PrinterChannel::SetInterrupt(int descriptor) {
  interrupt_ = descriptor;
  if (command_) command_->SetInterrupt(descriptor);
}

int PrinterChannel::Open() {
  if (fd_.Valid()) return 0;
  // A printer that would append to one of the program's data files is refused: by its
  // name before anything is opened or created, and as the same file once it is open.
  if (IsDataFileName(DiskName(name_))) return EPERM;
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  UniqueFd opened(::open(name_.c_str(), kFlags));
  if (!opened.Valid() && errno == ENOENT && !name_.starts_with('/')) {
    // A missing file is created, but never through a link whose target is missing, which
    // could name a data file that does not exist yet.
    opened = UniqueFd(::open(name_.c_str(), kFlags | O_CREAT | O_EXCL, 0600));
    if (!opened.Valid() && errno == EEXIST) opened = UniqueFd(::open(name_.c_str(), kFlags));
  }
  if (!opened.Valid()) return errno;
  if (IsDataFile(opened.Get())) return EPERM;
  fd_ = std::move(opened);
  return 0;
}

int PrinterChannel::Ready(std::string_view title) {
  // A print system types a job by its first bytes: a BEL in front would make text data.
  if (command_) return command_->Begin(title);
  return Write("\a");
}

int PrinterChannel::Write(std::string_view bytes) {
  if (command_) return command_->Write(bytes);
  if (const int error = Open(); error != 0) return error;
  const int error = WriteWithin(fd_.Get(), bytes, waitMilliseconds_, {interrupt_, -1});
  // A printer switched off goes away with its descriptor; the next write opens it anew.
  // A busy one keeps it, and so does one that was only interrupted.
  if (error != 0 && error != EAGAIN && error != EINTR) fd_.Reset();
  return error;
}

int PrinterChannel::EndPrintout() {
  return command_ ? command_->Finish() : 0;
}

}  // namespace horalis
