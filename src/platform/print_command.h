// A printer that is a command: the printout is piped into `/bin/sh -c <command>`, one run
// of the command per printout. The command text comes from the user's own settings; it is
// handed to the shell as it is, and nothing else is ever put into a shell command.
//
// The command starts with the first bytes of a printout and reads them on its standard
// input; its standard output and error go to /dev/null, so that nothing of it reaches the
// screen. Finish() closes its input and waits for it to end. It runs in a process group of
// its own, so that a command that hangs can be ended with everything it started. Every run
// is reaped, whichever way it ends. Nothing here waits longer than the given time.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "common/unique_fd.h"

namespace horalis {

class PrintCommand {
 public:
  PrintCommand(std::string command, int waitMilliseconds);
  // A run still open is finished as by Finish().
  ~PrintCommand();
  PrintCommand(const PrintCommand&) = delete;
  PrintCommand& operator=(const PrintCommand&) = delete;

  // Sends bytes to the run, starting one when none is open. 0 when the command took them
  // all; otherwise the error number (the command could not be started, or its input broke
  // or stayed full too long), and the run has been ended.
  int Write(std::string_view bytes);
  // Ends the run: its input is closed and the command has to exit with 0 in time. 0 then
  // or when no run was open; otherwise the error number: EIO for another exit status or a
  // signal, EAGAIN for a command still running after the wait (it is killed).
  int Finish();

 private:
  int Start();
  // Kills the run's process group and reaps the command.
  void Kill();
  // Reaps the command, which has exited; its wait status.
  int Reap();

  std::string command_;
  int waitMilliseconds_;
  pid_t pid_ = -1;
  UniqueFd input_;   // the write end of the command's standard input
  UniqueFd exited_;  // the command as a pidfd: readable once it has exited
};

}  // namespace horalis
