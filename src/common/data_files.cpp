#include "common/data_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <string>

#include "common/cp437.h"

namespace horalis {
namespace {

constexpr char kParameterFile[] = "horalis.par";
constexpr char kLastTimesFile[] = "horalis1.dat";
// The files of the working-time account: the parameter history, the bookings, the settings.
// The journal of a change of several files that is not complete yet belongs to them too.
constexpr const char* kAccountFiles[] = {"horalis.hst", "horalis.kto", "horalis.cfg",
                                         "horalis.jnl"};

// Followed, as the program follows a data file that is a link.
bool SameFile(const char* name, const struct stat& opened) {
  struct stat file {};
  return ::stat(name, &file) == 0 && file.st_dev == opened.st_dev && file.st_ino == opened.st_ino;
}

}  // namespace

bool IsDataFileName(std::string_view diskName) {
  if (diskName == kParameterFile || diskName == kLastTimesFile) return true;
  for (const char* account : kAccountFiles)
    if (diskName == account) return true;
  const std::string name = Utf8ToCp437(diskName);
  return name.size() == 7 && name[4] == '.' && Cp437ToUtf8(name) == diskName;
}

bool IsDataFile(int descriptor) {
  struct stat opened {};
  if (::fstat(descriptor, &opened) != 0) return false;
  // These two are looked at by name: a directory may be searchable without being readable.
  if (SameFile(kParameterFile, opened) || SameFile(kLastTimesFile, opened)) {
    return true;
  }
  for (const char* account : kAccountFiles)
    if (SameFile(account, opened)) return true;
  DIR* directory = ::opendir(".");
  if (directory == nullptr) return false;
  bool found = false;
  while (const dirent* entry = ::readdir(directory)) {
    if (IsDataFileName(entry->d_name) && SameFile(entry->d_name, opened)) {
      found = true;
      break;
    }
  }
  ::closedir(directory);
  return found;
}

}  // namespace horalis
