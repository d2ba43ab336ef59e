#include "common/file_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "common/data_files.h"
#include "common/io_error.h"
#include "common/unique_fd.h"

namespace horalis {
namespace {

constexpr std::string_view kHead = "HORALIS-JOURNAL 1\n";
constexpr std::string_view kFileTag = "FILE ";
constexpr std::string_view kEndTag = "END ";
constexpr std::size_t kSumDigits = 16;
// No change of this program's files is larger: the longest parameter history and the
// parameter file, with room to spare.
constexpr std::size_t kJournalLimit = std::size_t{16} << 20;

std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t sum = 0xcbf29ce484222325ULL;
  for (const char byte : bytes) {
    sum ^= static_cast<unsigned char>(byte);
    sum *= 0x100000001b3ULL;
  }
  return sum;
}

std::string SumText(std::uint64_t sum) {
  char text[kSumDigits + 1];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(sum));
  return text;
}

// Reads "FILE <name> <length>\n<bytes>\n" from the front of `rest`.
std::optional<JournalFile> TakeFile(std::string_view& rest) {
  if (!rest.starts_with(kFileTag)) return std::nullopt;
  const std::size_t lineEnd = rest.find('\n');
  if (lineEnd == std::string_view::npos) return std::nullopt;
  const std::string_view line = rest.substr(kFileTag.size(), lineEnd - kFileTag.size());
  const std::size_t blank = line.rfind(' ');
  if (blank == std::string_view::npos || blank == 0 || blank + 1 == line.size())
    return std::nullopt;
  const std::string_view name = line.substr(0, blank);
  const std::string_view length = line.substr(blank + 1);
  if (length.size() > 9 || length.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  const std::size_t size = std::stoul(std::string(length));
  // Only the program's own files, in the current directory: a journal never writes
  // anywhere else, whatever it holds.
  if (name.find('/') != std::string_view::npos || !IsDataFileName(name) || name == kJournalFileName)
    return std::nullopt;
  rest.remove_prefix(lineEnd + 1);
  if (rest.size() < size + 1 || rest[size] != '\n') return std::nullopt;
  JournalFile file{std::string(name), std::string(rest.substr(0, size))};
  rest.remove_prefix(size + 1);
  return file;
}

// Removes the journal of a change that is complete on the disk, for good.
void RemoveJournal() {
  const std::string name(kJournalFileName);
  if (::unlink(name.c_str()) != 0 && errno != ENOENT)
    throw CommittedChangeError("Löschen", name, errno);
  const UniqueFd directory(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!directory.Valid()) throw CommittedChangeError("Sichern", name, errno);
  if (::fsync(directory.Get()) != 0 && errno != EINVAL)
    throw CommittedChangeError("Sichern", name, errno);
}

bool HoldsAlready(const JournalFile& file) {
  if (ProbeFile(file.name) != 0) return false;
  return ReadFileStart(file.name, file.bytes.size() + 1) == file.bytes;
}

// Writes the journal as a whole: its rename is the commit. A failure once the journal has
// taken its place (flushing the directory) is a committed one; any other, say a directory
// in the journal's place, commits nothing.
void WriteJournal(const std::string& bytes) {
  try {
    ReplaceFile(kJournalFileName, bytes);
  } catch (const IoError& error) {
    if (HoldsAlready({std::string(kJournalFileName), bytes}))
      throw CommittedChangeError(error.Operation(), error.FileName(), error.ErrorNumber());
    throw;
  }
}

}  // namespace

std::string EncodeJournal(const std::vector<JournalFile>& files) {
  std::string bytes(kHead);
  for (const JournalFile& file : files) {
    bytes += kFileTag;
    bytes += file.name + ' ' + std::to_string(file.bytes.size()) + '\n';
    bytes += file.bytes;
    bytes += '\n';
  }
  const std::string sum = SumText(Fnv1a(bytes));
  bytes += kEndTag;
  bytes += sum + '\n';
  return bytes;
}

std::optional<std::vector<JournalFile>> DecodeJournal(std::string_view bytes) {
  const std::size_t trailer = kEndTag.size() + kSumDigits + 1;
  if (bytes.size() < kHead.size() + trailer || !bytes.starts_with(kHead)) return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - trailer);
  const std::string_view end = bytes.substr(body.size());
  if (end != std::string(kEndTag) + SumText(Fnv1a(body)) + '\n') return std::nullopt;
  std::string_view rest = body.substr(kHead.size());
  std::vector<JournalFile> files;
  while (!rest.empty()) {
    std::optional<JournalFile> file = TakeFile(rest);
    if (!file) return std::nullopt;
    files.push_back(std::move(*file));
  }
  if (files.empty()) return std::nullopt;
  return files;
}

void ReplaceFilesTogether(std::initializer_list<FileContent> files) {
  std::vector<JournalFile> journal;
  for (const FileContent& file : files)
    journal.push_back({std::string(file.name), std::string(file.bytes)});
  const std::string bytes = EncodeJournal(journal);
  ReplaceFiles(files, {[&bytes] { WriteJournal(bytes); }, RemoveJournal});
}

bool CompleteInterruptedChange() {
  const std::string name(kJournalFileName);
  const int probe = ProbeFile(name);
  if (probe == ENOENT) return false;
  if (probe != 0) throw IoError("Öffnen", name, probe);
  const std::string bytes = ReadFileStart(name, kJournalLimit + 1);
  const std::optional<std::vector<JournalFile>> files = DecodeJournal(bytes);
  if (!files) throw IoError("Lesen", name, EBADMSG);
  for (const JournalFile& file : *files) {
    if (!HoldsAlready(file)) ReplaceFile(file.name, file.bytes);
  }
  RemoveJournal();
  return true;
}

bool JournalIsThere() {
  return ProbeFile(kJournalFileName) != ENOENT;
}

}  // namespace horalis
