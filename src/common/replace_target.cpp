#include "common/replace_target.h"

#include <unistd.h>

#include <cerrno>

#include "common/cp437.h"
#include "common/io_error.h"

namespace horalis {
namespace {

// The number of links the kernel follows in one path before it reports ELOOP.
constexpr int kMaxLinkHops = 40;

[[noreturn]] void Fail(std::string_view name, int errorNumber) {
  throw IoError("Schreiben", Cp437ToUtf8(name), errorNumber);
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ReadLink(std::string_view name, const std::string& path, off_t size) {
  // One byte more than the status says, so that a link that grew in between is seen.
  std::string target(static_cast<std::size_t>(size) + 1, '\0');
  for (;;) {
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) Fail(name, errno);
    if (static_cast<std::size_t>(n) < target.size()) {
      target.resize(static_cast<std::size_t>(n));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

ReplaceTarget Found(const std::string& path, bool exists, const struct stat& info) {
  return ReplaceTarget{path, DirectoryOf(path), FileNameOf(path), exists, info};
}

}  // namespace

ReplaceTarget FindReplaceTarget(std::string_view name, const std::string& diskName) {
  std::string path = diskName;
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno != ENOENT) Fail(name, errno);
      return Found(path, false, {});
    }
    if (!S_ISLNK(info.st_mode)) return Found(path, true, info);
    if (hops == kMaxLinkHops) Fail(name, ELOOP);
    const std::string link = ReadLink(name, path, info.st_size);
    const std::string directory = DirectoryOf(path);
    if (link.starts_with('/') || directory == ".") {
      path = link;
    } else {
      path = directory + '/';
      path += link;
    }
  }
}

}  // namespace horalis
