// A printer that is a command: the printout is piped into `/bin/sh -c <command>`, one run
// of the command per printout. The command text comes from the user's own settings; it is
// handed to the shell as it is, and nothing else is ever put into a shell command.
//
// The command starts with the readiness check of a printout (or its first bytes) and reads
// the printout on its standard input, which begins with the printout's first byte. It
// finds the printout's title in the environment variable HORALIS_PRINT_TITLE, set in its
// own environment only. Its standard output and error go to /dev/null, so that nothing of
// it reaches the screen. Finish() closes its input and waits for it to end. A printout has
// been printed only when the command has taken every byte of it and exited with 0. It runs
// in a process group of its own, which ends with the run, so that nothing it started
// outlives its printout. Every run is reaped, whichever way it ends. Nothing here waits
// longer than the given time (and the short grace in which the group ends), and no wait
// outlasts the interrupt.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/unique_fd.h"

namespace horalis {

class PrintCommand {
 public:
  PrintCommand(std::string command, int waitMilliseconds);
  // A run still open is finished as by Finish().
  ~PrintCommand();
  PrintCommand(const PrintCommand&) = delete;
  PrintCommand& operator=(const PrintCommand&) = delete;

  // A descriptor that becomes readable when the program has to end (-1: none): every wait
  // gives up on it, the run is ended and the error is EINTR.
  void SetInterrupt(int descriptor) { interrupt_ = descriptor; }

  // The readiness check of the printout called `title`: its run is started, without a
  // byte, when none is open. 0 when the run is open; otherwise the error number (the
  // command could not be started).
  int Begin(std::string_view title);
  // Sends bytes to the run, starting one (with the last title) when none is open. 0 when the
  // command took them all; otherwise the error number (the command could not be started, has exited
  // (EPIPE), its input stayed full too long (EAGAIN), the interrupt (EINTR)), and the run has been
  // ended.
  int Write(std::string_view bytes);
  // Ends the run: its input is closed and the command has to exit with 0 in time, having
  // read every byte. 0 then or when no run was open; otherwise the error number: EIO for
  // another exit status or a signal, EPIPE for bytes it left unread, EAGAIN for a command
  // still running after the wait, EINTR for the interrupt (both are ended).
  int Finish();

 private:
  int Start();
  // The program's environment with HORALIS_PRINT_TITLE set to the title; built before the
  // command is spawned, so that the program's own environment never holds it.
  std::vector<std::string> CommandEnvironment() const;
  // Ends the run's process group and reaps the command.
  void Kill();
  // Reaps the command, which has exited; its wait status.
  int Reap();

  std::string command_;
  std::string title_;  // UTF-8
  int waitMilliseconds_;
  int interrupt_ = -1;
  pid_t pid_ = -1;
  UniqueFd input_;   // the write end of the command's standard input
  UniqueFd unread_;  // our copy of its read end: what is left in it, the command never read
  UniqueFd exited_;  // the command as a pidfd: readable once it has exited
};

}  // namespace horalis
