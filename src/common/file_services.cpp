#include "common/file_services.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "common/cp437.h"
#include "common/data_files.h"
#include "common/directory_lock.h"
#include "common/held_back_signal.h"
#include "common/io_error.h"
#include "common/replace_target.h"
#include "common/unique_fd.h"

namespace horalis {
namespace {

// Our temporary files have a name no other program gives its own: ".horalis-", the name of
// the file they are to replace, a full stop and the six random characters of mkostemp.
// The start removes only these, never another program's ".name.tmpXXXXXX".
constexpr std::string_view kTemporaryPrefix = ".horalis-";
constexpr std::size_t kRandomPartSize = 6;

std::string DiskName(std::string_view name) {
  return Cp437ToUtf8(name);
}

[[noreturn]] void Fail(const char* operation, std::string_view name, int errorNumber) {
  throw IoError(operation, DiskName(name), errorNumber);
}

// The error number for a name that is no regular file: a directory is EISDIR; a FIFO, a
// device or a socket is ENXIO, as the system says for a socket it cannot open. Such a file
// could block the program in open() or read() past every signal, or never end.
int NotRegularError(mode_t mode) {
  return S_ISDIR(mode) ? EISDIR : ENXIO;
}

// Opens a data file for reading without ever blocking (a FIFO would wait for a writer);
// only a regular file is accepted. An invalid descriptor with errno set when it fails.
UniqueFd OpenRegularFile(const std::string& diskName) {
  UniqueFd fd;
  do {
    fd = UniqueFd(::open(diskName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  } while (!fd.Valid() && errno == EINTR);
  if (!fd.Valid()) return fd;
  struct stat info {};
  const int error = ::fstat(fd.Get(), &info) != 0 ? errno
                    : S_ISREG(info.st_mode)       ? 0
                                                  : NotRegularError(info.st_mode);
  if (error == 0) return fd;
  fd.Reset();
  errno = error;
  return fd;
}

UniqueFd OpenChecked(std::string_view name) {
  UniqueFd fd = OpenRegularFile(DiskName(name));
  if (!fd.Valid()) Fail("Öffnen", name, errno);
  return fd;
}

void WriteAll(int fd, std::string_view bytes, off_t offset, std::string_view name) {
  // A write beyond the file-size limit (ulimit -f, a service's LimitFSIZE=) is to fail with
  // EFBIG like any other write, not end the program in the middle of a save.
  const HeldBackSignal fileSizeSignal(SIGXFSZ);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EFBIG) fileSizeSignal.Discard();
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

// Flushes a directory, so that a rename in it survives a crash.
void SyncDirectory(const std::string& directory, std::string_view name) {
  const UniqueFd dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.Valid()) Fail("Sichern", name, errno);
  if (::fsync(dir.Get()) != 0 && errno != EINVAL) Fail("Sichern", name, errno);
}

}  // namespace

int ProbeFile(std::string_view name) {
  const UniqueFd fd = OpenRegularFile(DiskName(name));
  return fd.Valid() ? 0 : errno;
}

namespace {

// A file written completely to its temporary name and flushed, ready to be renamed.
struct PreparedFile {
  std::string_view name;
  ReplaceTarget target;
  std::string temporary;
};

// A rename needs no write permission on the file it replaces, so a file that may not be
// written is refused here, as writing into it would be. Read-only is the file's own mode:
// a file without any write bit (chmod a-w) is never replaced, by root either, who may
// write anything; for everyone else a file they are not allowed to write is refused too.
void RefuseReadOnly(std::string_view name, const ReplaceTarget& target) {
  if (!target.exists) return;
  if ((target.info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    Fail("Schreiben", name, EACCES);
  }
  if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
    Fail("Schreiben", name, errno);
  }
}

// Only a regular file is ever replaced: a rename over a device, a FIFO or a socket (a link
// to /dev/null, say) would put our file in the system's place. A file that the save has
// read, or that the program read at its start, must still be there.
void RefuseOtherThanRegular(std::string_view name, const ReplaceTarget& target, Existing existing) {
  if (target.exists && !S_ISREG(target.info.st_mode)) {
    Fail("Schreiben", name, NotRegularError(target.info.st_mode));
  }
  if (!target.exists && existing == Existing::kMustExist) Fail("Schreiben", name, ENOENT);
}

// What the name leads to now, checked as a save may write it. Called again right before
// the rename: the file may have been swapped while the new one was being flushed.
ReplaceTarget CheckedTarget(std::string_view name, Existing existing) {
  ReplaceTarget target = FindReplaceTarget(name, DiskName(name));
  RefuseOtherThanRegular(name, target, existing);
  RefuseReadOnly(name, target);
  return target;
}

void RecheckBeforeRename(const PreparedFile& file, Existing existing) {
  const ReplaceTarget now = CheckedTarget(file.name, existing);
  // The links now lead somewhere else, or the file came or went: what was checked and
  // locked is no longer what the rename would replace.
  if (now.path != file.target.path || now.exists != file.target.exists) {
    Fail("Schreiben", file.name, now.exists ? EEXIST : ENOENT);
  }
  if (now.exists &&
      (now.info.st_dev != file.target.info.st_dev || now.info.st_ino != file.target.info.st_ino)) {
    Fail("Schreiben", file.name, EEXIST);
  }
}

// The replacement keeps the owner and group of the file it replaces, so that root (or
// another user allowed to write the file) saving leaves it to its owner. Only root may
// give a file away: for anyone else the kernel refuses (EPERM, or EINVAL for an owner
// unknown in a user namespace), and the new file is theirs, as a file they were allowed to
// write anyway. A new file belongs to the user who creates it.
void KeepOwner(int fd, const ReplaceTarget& target, std::string_view name) {
  if (!target.exists) return;
  if (::fchown(fd, target.info.st_uid, target.info.st_gid) == 0) return;
  if (errno != EPERM && errno != EINVAL) Fail("Anlegen", name, errno);
}

// Writes the temporary file beside `target` and flushes it.
std::string WriteTemporary(std::string_view name, const ReplaceTarget& target,
                           std::string_view bytes) {
  // Beside the file to replace, so that the rename stays on its file system.
  const std::string& directory = target.directory;
  std::string temporary = (directory == "." ? "" : directory + "/") +
                          std::string(kTemporaryPrefix) + target.fileName + ".XXXXXX";
  UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd.Valid()) Fail("Anlegen", name, errno);
  try {
    KeepOwner(fd.Get(), target, name);
    if (::fchmod(fd.Get(), S_IRUSR | S_IWUSR) != 0) Fail("Anlegen", name, errno);
    WriteAll(fd.Get(), bytes, 0, name);
    if (::fsync(fd.Get()) != 0) Fail("Schreiben", name, errno);
  } catch (...) {
    fd.Reset();
    ::unlink(temporary.c_str());
    throw;
  }
  // Checked: a close may report a write that was lost.
  if (::close(fd.Release()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail("Schließen", name, error);
  }
  return temporary;
}

// Flushes each directory that got a new file once, after all renames.
void SyncDirectories(const std::vector<PreparedFile>& prepared) {
  std::vector<std::string> synced;
  for (const PreparedFile& file : prepared) {
    if (std::find(synced.begin(), synced.end(), file.target.directory) != synced.end()) {
      continue;
    }
    SyncDirectory(file.target.directory, file.name);
    synced.push_back(file.target.directory);
  }
}

struct PlannedFile {
  std::string_view name;
  std::function<std::string()> bytes;  // called while the file's directory is locked
  Existing existing;
};

// Every file checked, its directory locked, written and flushed, then all renamed in the
// order given, each checked once more right before its rename.
//
// With a commit point, the point's commit runs once every file is written and flushed,
// before the first rename: a failure up to then changes nothing; from then on the change
// is committed, so a failure is a CommittedChangeError and the temporary files go (the
// commit holds what the next start needs to complete the change). Once every file is
// renamed and its directory flushed, the point's finish runs.
void ReplaceAll(const std::vector<PlannedFile>& files, const CommitPoint* point = nullptr) {
  SaveLocks locks;
  std::vector<PreparedFile> prepared;
  const auto removeTemporaries = [&prepared](std::size_t from) {
    for (std::size_t i = from; i < prepared.size(); ++i)
      ::unlink(prepared[i].temporary.c_str());
  };
  try {
    for (const PlannedFile& file : files) {
      ReplaceTarget target = CheckedTarget(file.name, file.existing);
      locks.Lock(target.directory, file.name);
      // Checked again under the lock: another program may have been at work until now.
      target = CheckedTarget(file.name, file.existing);
      const std::string bytes = file.bytes();
      std::string temporary = WriteTemporary(file.name, target, bytes);
      prepared.push_back({file.name, std::move(target), std::move(temporary)});
    }
    if (point != nullptr) point->commit();
  } catch (...) {
    removeTemporaries(0);
    throw;
  }
  std::size_t renamed = 0;
  try {
    for (; renamed < prepared.size(); ++renamed) {
      RecheckBeforeRename(prepared[renamed], files[renamed].existing);
      if (::rename(prepared[renamed].temporary.c_str(), prepared[renamed].target.path.c_str()) !=
          0) {
        Fail("Umbenennen", prepared[renamed].name, errno);
      }
    }
    SyncDirectories(prepared);
    if (point != nullptr) point->finish();
  } catch (const IoError& error) {
    removeTemporaries(renamed);
    if (point == nullptr || dynamic_cast<const CommittedChangeError*>(&error) != nullptr) throw;
    throw CommittedChangeError(error.Operation(), error.FileName(), error.ErrorNumber());
  }
}

}  // namespace

void ReplaceFiles(std::initializer_list<FileContent> files) {
  std::vector<PlannedFile> planned;
  for (const FileContent& file : files) {
    planned.push_back(
        {file.name, [bytes = file.bytes] { return std::string(bytes); }, file.existing});
  }
  ReplaceAll(planned);
}

void ReplaceFiles(std::initializer_list<FileContent> files, const CommitPoint& point) {
  std::vector<PlannedFile> planned;
  for (const FileContent& file : files) {
    planned.push_back(
        {file.name, [bytes = file.bytes] { return std::string(bytes); }, file.existing});
  }
  ReplaceAll(planned, &point);
}

void ReplaceFile(std::string_view name, std::string_view bytes, Existing existing) {
  ReplaceAll({{name, [bytes] { return std::string(bytes); }, existing}});
}

void UpdateFile(std::string_view name, std::size_t limit,
                const std::function<std::string(std::string)>& change) {
  ReplaceAll({{name, [&] { return change(ReadFileStart(name, limit)); }, Existing::kMustExist}});
}

namespace {

bool IsRandomPart(std::string_view part) {
  return part.size() == kRandomPartSize && std::all_of(part.begin(), part.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
         });
}

// ".horalis-<file>.XXXXXX", as Prepare names its temporary files for one of our files.
bool IsOwnTemporaryName(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix)) return false;
  name.remove_prefix(kTemporaryPrefix.size());
  if (name.size() < 1 + kRandomPartSize || name[name.size() - kRandomPartSize - 1] != '.') {
    return false;
  }
  return IsRandomPart(name.substr(name.size() - kRandomPartSize)) &&
         IsDataFileName(name.substr(0, name.size() - kRandomPartSize - 1));
}

}  // namespace

void RemoveStaleTemporaryFiles() {
  DIR* directory = ::opendir(".");
  if (directory == nullptr) return;
  while (const dirent* entry = ::readdir(directory)) {
    if (!IsOwnTemporaryName(entry->d_name)) continue;
    struct stat info {};
    const bool regular =
        entry->d_type == DT_REG || (entry->d_type == DT_UNKNOWN &&
                                    ::lstat(entry->d_name, &info) == 0 && S_ISREG(info.st_mode));
    if (regular) ::unlink(entry->d_name);
  }
  ::closedir(directory);
}

std::string ReadFileStart(std::string_view name, std::size_t limit) {
  UniqueFd fd = OpenChecked(name);
  std::string content(limit, '\0');
  content.resize(ReadAt(fd.Get(), content, 0, name));
  CloseChecked(fd.Release(), name);
  return content;
}

RecordFile::RecordFile(std::string_view name, std::size_t recordSize)
    : name_(name), recordSize_(recordSize), fd_(OpenChecked(name)) {}

RecordFile::~RecordFile() = default;

void RecordFile::Read(std::size_t n, std::span<std::byte> record) {
  if (!ReadIfThere(n, record)) Fail("Lesen", name_, kErrorReadPastEnd);
}

bool RecordFile::ReadIfThere(std::size_t n, std::span<std::byte> record) {
  const auto offset = static_cast<off_t>(n * recordSize_);
  std::string bytes(record.size(), '\0');
  if (ReadAt(fd_.Get(), bytes, offset, name_) != record.size()) return false;
  std::memcpy(record.data(), bytes.data(), bytes.size());
  return true;
}

void RecordFile::Close() {
  if (fd_.Valid()) CloseChecked(fd_.Release(), name_);
}

std::vector<std::string> ReadTextLines(std::string_view name, std::size_t count,
                                       std::size_t limit) {
  const std::string content = ReadFileStart(name, limit);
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

}  // namespace horalis
