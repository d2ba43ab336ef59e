#include "platform/process_group.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/unique_fd.h"

namespace horalis {
namespace {

using Clock = std::chrono::steady_clock;

std::optional<long> NumberOf(std::string_view text) {
  long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The process group of a running process, from /proc/<pid>/stat; nothing for one that has
// exited (a zombie) or is gone.
std::optional<pid_t> GroupOfRunning(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  const UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.Valid()) return std::nullopt;
  char buffer[1024];
  const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
  if (count <= 0) return std::nullopt;
  // "pid (name) state ppid pgrp ...": the name may hold blanks and parentheses.
  std::string_view stat(buffer, static_cast<std::size_t>(count));
  const std::size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string_view::npos || stat.size() < nameEnd + 4) return std::nullopt;
  const char state = stat[nameEnd + 2];
  if (state == 'Z' || state == 'X') return std::nullopt;
  stat.remove_prefix(nameEnd + 4);  // ") S "
  const std::size_t ppidEnd = stat.find(' ');
  if (ppidEnd == std::string_view::npos) return std::nullopt;
  stat.remove_prefix(ppidEnd + 1);
  const auto group = NumberOf(stat.substr(0, stat.find(' ')));
  if (!group) return std::nullopt;
  return static_cast<pid_t>(*group);
}

// A pidfd of each running process of the group; nothing when /proc cannot be read.
std::optional<std::vector<UniqueFd>> RunningMembers(pid_t group) {
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return std::nullopt;
  std::vector<UniqueFd> members;
  while (const dirent* entry = ::readdir(proc)) {
    const auto pid = NumberOf(entry->d_name);
    if (!pid || *pid <= 0 || *pid > INT_MAX) continue;
    if (GroupOfRunning(static_cast<pid_t>(*pid)) != group) continue;
    UniqueFd member(static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(*pid), 0)));
    // Looked at again through the pidfd's process: the number may have passed meanwhile.
    if (member.Valid() && GroupOfRunning(static_cast<pid_t>(*pid)) == group) {
      members.push_back(std::move(member));
    }
  }
  ::closedir(proc);
  return members;
}

// Waits until no process of the group runs, or the deadline; true when none does. Each
// exit wakes the wait and the group is listed anew, so that a process forked meanwhile is
// waited for as well.
bool AwaitGroupEnd(pid_t group, Clock::time_point deadline) {
  while (true) {
    const auto members = RunningMembers(group);
    if (!members) return false;
    if (members->empty()) return true;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    std::vector<pollfd> exits;
    for (const UniqueFd& member : *members)
      exits.push_back({member.Get(), POLLIN, 0});
    if (::poll(exits.data(), exits.size(),
               static_cast<int>(std::min<long long>(left.count(), INT_MAX))) < 0 &&
        errno != EINTR) {
      return false;
    }
  }
}

}  // namespace

void EndProcessGroup(pid_t group, int graceMilliseconds) {
  // kill() with 0 or -1 would reach this program's own group or every process.
  if (group <= 1) return;
  const auto grace = std::chrono::milliseconds(graceMilliseconds);
  if (const auto members = RunningMembers(group); members && members->empty()) return;
  ::kill(-group, SIGTERM);
  ::kill(-group, SIGCONT);
  if (AwaitGroupEnd(group, Clock::now() + grace)) return;
  ::kill(-group, SIGKILL);
  AwaitGroupEnd(group, Clock::now() + grace);
}

}  // namespace horalis
