#include "platform/printer_channel.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/bounded_write.h"

namespace horalis {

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
  int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  if (!name_.starts_with('/')) flags |= O_CREAT;
  fd_ = UniqueFd(::open(name_.c_str(), flags, 0600));
  return fd_.Valid() ? 0 : errno;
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
