#include "platform/print_command.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "platform/bounded_write.h"
#include "platform/process_group.h"

namespace horalis {
namespace {

// How long what the command left running gets to end on SIGTERM, and then on SIGKILL.
constexpr int kGroupGraceMilliseconds = 200;

// What the command starts with: its input from the pipe, its output and errors thrown
// away, every signal as a fresh program has it, in its own process group.
class SpawnSettings {
 public:
  explicit SpawnSettings(int input) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_adddup2(&actions_, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_init(&attributes_);
    posix_spawnattr_setflags(
        &attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attributes_, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes_, &none);
    // Also the signals this program ignores or blocks, which a child would inherit.
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes_, &all);
  }
  ~SpawnSettings() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  const posix_spawn_file_actions_t* Actions() const { return &actions_; }
  const posix_spawnattr_t* Attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_{};
  posix_spawnattr_t attributes_{};
};

constexpr std::string_view kTitleVariable = "HORALIS_PRINT_TITLE=";

// A descriptor of the process that becomes readable when it exits. Called through
// syscall(): the C library's header for it lacks C linkage in some versions.
int OpenPidfd(pid_t pid) {
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

}  // namespace

PrintCommand::PrintCommand(std::string command, int waitMilliseconds)
    : command_(std::move(command)), waitMilliseconds_(waitMilliseconds) {}

PrintCommand::~PrintCommand() {
  Finish();
}

std::vector<std::string> PrintCommand::CommandEnvironment() const {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    // One the user set is replaced by the printout's own.
    if (!std::string_view(*variable).starts_with(kTitleVariable)) variables.emplace_back(*variable);
  }
  variables.push_back(std::string(kTitleVariable) + title_);
  return variables;
}

int PrintCommand::Start() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return errno;
  UniqueFd readEnd(ends[0]);
  UniqueFd writeEnd(ends[1]);
  // Only our end is non-blocking: the command reads its input as any program does.
  if (::fcntl(writeEnd.Get(), F_SETFL, O_NONBLOCK) != 0) return errno;

  const SpawnSettings settings(readEnd.Get());
  std::string shell = "sh";
  std::string option = "-c";
  char* arguments[] = {shell.data(), option.data(), command_.data(), nullptr};
  std::vector<std::string> variables = CommandEnvironment();
  std::vector<char*> environment;
  environment.reserve(variables.size() + 1);
  for (std::string& variable : variables)
    environment.push_back(variable.data());
  environment.push_back(nullptr);
  pid_t pid = -1;
  if (const int error = ::posix_spawn(&pid, "/bin/sh", settings.Actions(), settings.Attributes(),
                                      arguments, environment.data());
      error != 0) {
    return error;
  }
  pid_ = pid;
  exited_ = UniqueFd(OpenPidfd(pid));
  if (!exited_.Valid()) {
    // Without it the end of the command could not be awaited with a time limit.
    const int error = errno;
    Kill();
    return error;
  }
  input_ = std::move(writeEnd);
  unread_ = std::move(readEnd);
  return 0;
}

int PrintCommand::Begin(std::string_view title) {
  title_ = title;
  return pid_ < 0 ? Start() : 0;
}

int PrintCommand::Write(std::string_view bytes) {
  if (pid_ < 0) {
    if (const int error = Start(); error != 0) return error;
  }
  // A command that has exited takes nothing more: our own read end would take the bytes
  // silently, so its exit is the end of the reader.
  const int error =
      WriteWithin(input_.Get(), bytes, waitMilliseconds_, {interrupt_, exited_.Get()});
  if (error != 0) Kill();
  return error;
}

int PrintCommand::Finish() {
  if (pid_ < 0) return 0;
  input_.Reset();  // the end of the printout: the command reads end of file
  const Polled exit = PollWithin(exited_.Get(), POLLIN, waitMilliseconds_, {interrupt_, -1});
  if (exit.brokenOff != 0 || (exit.events & POLLIN) == 0) {
    Kill();
    return exit.brokenOff != 0 ? exit.brokenOff : EAGAIN;
  }
  // What the command left in its input it has not printed.
  int unread = 0;
  const bool counted = ::ioctl(unread_.Get(), FIONREAD, &unread) == 0;
  EndProcessGroup(pid_, kGroupGraceMilliseconds);
  const int status = Reap();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return EIO;
  if (!counted) return EIO;
  return unread == 0 ? 0 : EPIPE;
}

void PrintCommand::Kill() {
  if (pid_ < 0) return;
  input_.Reset();
  // The command has not been reaped yet, so its process group cannot belong to anyone else.
  EndProcessGroup(pid_, kGroupGraceMilliseconds);
  Reap();
}

int PrintCommand::Reap() {
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  exited_.Reset();
  unread_.Reset();
  return status;
}

}  // namespace horalis
