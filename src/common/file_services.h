// File services with the I/O check: every failure throws IoError naming the operation,
// the file and the error number. Names are code page 437 texts of files in the current
// directory; on the disk they are written in UTF-8.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/unique_fd.h"

namespace horalis {

// 0 when the file can be opened for reading, otherwise the error number of the attempt
// (2 when it does not exist). Never creates or changes a file, never throws.
//
// Every file is opened without blocking, and only a regular file is taken: a directory
// gives EISDIR, a FIFO, a device or a socket ENXIO. So no name in the directory can hold
// the program in open() or feed it without end.
int ProbeFile(std::string_view name);

// Whether a save may create the file, or replaces one that must be there: a file the save
// has read, or that the program read at its start.
enum class Existing { kMayCreate, kMustExist };

// Replaces (or creates) a file with `bytes` so that a crash leaves either the old or the
// new file, never a short one: a temporary file in the same directory, fsync, rename,
// fsync of the directory. The file gets mode 0600 (the program's files hold the password).
// A file without any write bit, or one this user may not write, is never replaced.
// A name that is a symbolic link replaces the file the links lead to, with its temporary
// file in that file's directory, and stays a link. A replaced file keeps its owner and
// group where this process may give them (root may; another user's file becomes theirs);
// a new file belongs to the user who creates it.
//
// Only a regular file is replaced: what the name (or the end of its links) leads to is
// checked when the save begins and again right before the rename; a directory is EISDIR,
// a device, a FIFO or a socket ENXIO, a file that must exist and is missing ENOENT, and
// nothing is renamed over it. A file in another directory than the current one is written
// only under that directory's lock: DirectoryInUse when another program holds it.
void ReplaceFile(std::string_view name, std::string_view bytes,
                 Existing existing = Existing::kMayCreate);

// Reads the first `limit` bytes of an existing file and replaces it, as ReplaceFile does,
// with what `change` makes of them; the reading is done under the lock the writing holds,
// so that no other program's save can fall between the two.
void UpdateFile(std::string_view name, std::size_t limit,
                const std::function<std::string(std::string)>& change);

// Removes the temporary files that a crash in the middle of ReplaceFile left in the current
// directory (".horalis-<name>.XXXXXX" for the parameter file, the last-times file or a month
// file); every other file stays. Only to be called while no other writer can be at work:
// the program holds the directory's lock for its whole run.
void RemoveStaleTemporaryFiles();

struct FileContent {
  std::string_view name;
  std::string_view bytes;
  Existing existing = Existing::kMayCreate;
};

// Replaces several files as ReplaceFile does, all written and flushed before the first is
// renamed, and renamed in the order given: a failure while writing changes none of them;
// a crash between the renames leaves the earlier ones new and the later ones old.
void ReplaceFiles(std::initializer_list<FileContent> files);

// What a change of several files does to be all or nothing across a crash (the journal of
// file_journal.h): `commit` runs when every new file is written and flushed beside its
// file, before the first rename, and makes the change durable; `finish` runs when every
// file is renamed and its directory flushed.
struct CommitPoint {
  std::function<void()> commit;
  std::function<void()> finish;
};

// ReplaceFiles with a commit point: a failure before or in `commit` changes nothing (a
// CommittedChangeError thrown by `commit` itself says it reached the disk all the same);
// every failure after it is a CommittedChangeError.
void ReplaceFiles(std::initializer_list<FileContent> files, const CommitPoint& point);

// The first `limit` bytes of a file, or all of a shorter one: no file of the program's
// formats is longer, and what lies behind that is no part of it.
std::string ReadFileStart(std::string_view name, std::size_t limit);

// A file of fixed-size records, opened for reading. (Files are written only as a whole,
// with ReplaceFile, so that no write can leave a torn record.)
class RecordFile {
 public:
  RecordFile(std::string_view name, std::size_t recordSize);
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();  // closes without a check; Close() is the checked way

  // Reads record n; a file too short for it is an error (kErrorReadPastEnd).
  void Read(std::size_t n, std::span<std::byte> record);
  // Reads record n when the file holds it whole; false, with `record` unchanged, when the
  // file is too short for it.
  bool ReadIfThere(std::size_t n, std::span<std::byte> record);
  void Close();

 private:
  std::string name_;
  std::size_t recordSize_;
  UniqueFd fd_;
};

// The lines of a text file (ended by CR LF; a lone LF ends a line too, and the CR before
// it is dropped), at most `count`, from the first `limit` bytes; missing lines are empty.
std::vector<std::string> ReadTextLines(std::string_view name, std::size_t count, std::size_t limit);

}  // namespace horalis
