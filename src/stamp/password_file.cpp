#include "stamp/password_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "common/cp437.h"
#include "common/password_keys.h"
#include "common/unique_fd.h"

namespace horalis {
namespace {

// Far more than a line of five characters: a longer line is refused all the same.
constexpr std::size_t kReadBytes = 256;

PasswordFromFile Refused(const std::string& path, const std::string& why) {
  return {std::nullopt, "Die Passwortdatei \"" + path + "\" " + why};
}

std::string ModeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

}  // namespace

PasswordFromFile ReadPasswordFile(const std::string& path) {
  // O_NOFOLLOW: a link is refused, not followed; O_NONBLOCK: a FIFO does not wait for a
  // writer before it is refused; O_NOCTTY: a terminal never becomes ours.
  const UniqueFd fd(
      ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid()) {
    if (errno == ELOOP)
      return Refused(path, "ist ein symbolischer Verweis und wird nicht gelesen.");
    return Refused(path, std::string("lässt sich nicht öffnen (") + std::strerror(errno) + ").");
  }
  // The open file itself, so that it cannot be swapped between the check and the read.
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0)
    return Refused(path, std::string("lässt sich nicht prüfen (") + std::strerror(errno) + ").");
  if (!S_ISREG(status.st_mode)) return Refused(path, "ist keine gewöhnliche Datei.");
  if (status.st_uid != ::geteuid()) return Refused(path, "gehört einem anderen Benutzer.");
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    return Refused(path, "hat den Modus " + ModeText(status.st_mode) +
                             "; nötig ist 0600 oder strenger (chmod 600 \"" + path + "\").");
  }
  char buffer[kReadBytes];
  std::string text;
  for (;;) {
    const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0)
      return Refused(path, std::string("lässt sich nicht lesen (") + std::strerror(errno) + ").");
    text.assign(buffer, static_cast<std::size_t>(count));
    break;
  }
  std::string line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (Utf8ToCp437(line).size() > kPasswordKeys)
    return Refused(path, "hat mehr als 5 Zeichen in der ersten Zeile.");
  std::optional<std::string> entry = PasswordFromLine(line);
  if (!entry) return Refused(path, "enthält ESC in der ersten Zeile.");
  return {std::move(entry), {}};
}

}  // namespace horalis
