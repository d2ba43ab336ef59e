#include "common/file_services.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "common/cp437.h"
#include "common/io_error.h"

namespace horalis {
namespace {

std::string DiskName(std::string_view name) {
  return Cp437ToUtf8(name);
}

[[noreturn]] void Fail(const char* operation, std::string_view name, int errorNumber) {
  throw IoError(operation, DiskName(name), errorNumber);
}

int OpenChecked(std::string_view name, int flags) {
  const std::string diskName = DiskName(name);
  int fd;
  do {
    fd = ::open(diskName.c_str(), flags | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) Fail("Öffnen", name, errno);
  return fd;
}

void WriteAll(int fd, std::string_view bytes, off_t offset, std::string_view name) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("Schreiben", name, errno);
    if (n == 0) Fail("Schreiben", name, ENOSPC);
    done += static_cast<std::size_t>(n);
  }
}

// Reads up to bytes.size() bytes from offset; returns how many were there.
std::size_t ReadAt(int fd, std::span<char> bytes, off_t offset, std::string_view name) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pread(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("Lesen", name, errno);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

void CloseChecked(int fd, std::string_view name) {
  if (::close(fd) != 0 && errno != EINTR) Fail("Schließen", name, errno);
}

void SyncCurrentDirectory(std::string_view name) {
  const int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) Fail("Sichern", name, errno);
  if (::fsync(dir) != 0 && errno != EINVAL) {
    const int error = errno;
    ::close(dir);
    Fail("Sichern", name, error);
  }
  ::close(dir);
}

}  // namespace

int ProbeFile(std::string_view name) {
  const std::string diskName = DiskName(name);
  const int fd = ::open(diskName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

void ReplaceFile(std::string_view name, std::string_view bytes) {
  const std::string diskName = DiskName(name);
  std::string temporary = "." + diskName + ".tmpXXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) Fail("Anlegen", name, errno);
  try {
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) Fail("Anlegen", name, errno);
    WriteAll(fd, bytes, 0, name);
    if (::fsync(fd) != 0) Fail("Schreiben", name, errno);
  } catch (...) {
    ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail("Schließen", name, error);
  }
  if (::rename(temporary.c_str(), diskName.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail("Umbenennen", name, error);
  }
  SyncCurrentDirectory(name);
}

bool IsTemporaryName(std::string_view name) {
  constexpr std::string_view kInfix = ".tmp";
  constexpr std::size_t kRandomPart = 6;
  if (name.size() < 1 + 1 + kInfix.size() + kRandomPart || name[0] != '.') return false;
  const std::size_t infix = name.size() - kRandomPart - kInfix.size();
  return name.substr(infix, kInfix.size()) == kInfix;
}

void RemoveStaleTemporaryFiles() {
  DIR* directory = ::opendir(".");
  if (directory == nullptr) return;
  while (const dirent* entry = ::readdir(directory)) {
    if (entry->d_type == DT_REG && IsTemporaryName(entry->d_name)) ::unlink(entry->d_name);
  }
  ::closedir(directory);
}

std::string ReadWholeFile(std::string_view name) {
  const int fd = OpenChecked(name, O_RDONLY);
  std::string content;
  char chunk[8192];
  for (off_t offset = 0;;) {
    std::size_t n;
    try {
      n = ReadAt(fd, chunk, offset, name);
    } catch (...) {
      ::close(fd);
      throw;
    }
    content.append(chunk, n);
    offset += static_cast<off_t>(n);
    if (n < sizeof chunk) break;
  }
  CloseChecked(fd, name);
  return content;
}

RecordFile::RecordFile(std::string_view name, std::size_t recordSize, Access access)
    : name_(name),
      recordSize_(recordSize),
      fd_(OpenChecked(name, access == Access::kRead ? O_RDONLY : O_RDWR)) {}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

void RecordFile::Read(std::size_t n, std::span<std::byte> record) {
  const auto offset = static_cast<off_t>(n * recordSize_);
  std::span<char> bytes(reinterpret_cast<char*>(record.data()), record.size());
  if (ReadAt(fd_, bytes, offset, name_) != record.size()) {
    Fail("Lesen", name_, kErrorReadPastEnd);
  }
}

void RecordFile::Write(std::size_t n, std::span<const std::byte> record) {
  const auto offset = static_cast<off_t>(n * recordSize_);
  WriteAll(fd_, {reinterpret_cast<const char*>(record.data()), record.size()}, offset, name_);
  written_ = true;
}

void RecordFile::Close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (written_ && ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    Fail("Schreiben", name_, error);
  }
  CloseChecked(fd, name_);
}

std::vector<std::string> ReadTextLines(std::string_view name, std::size_t count) {
  const std::string content = ReadWholeFile(name);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (lines.size() < count && start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  lines.resize(count);
  return lines;
}

void ReplaceTextFile(std::string_view name, const std::vector<std::string>& lines) {
  std::string content;
  for (const auto& line : lines)
    content += line + "\r\n";
  ReplaceFile(name, content);
}

}  // namespace horalis
