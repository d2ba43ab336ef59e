// The end of a print command's process group: whatever the command left running in the
// background (a spooler helper, a `sleep &`) ends with its printout.
#pragma once

#include <sys/types.h>

namespace horalis {

// Sends SIGTERM to every process of the group (with SIGCONT, so that a stopped one gets it
// too), then SIGKILL to those still there after `graceMilliseconds`, and returns once each
// has exited, or after a second grace for one that cannot end (stuck in the kernel). The
// caller keeps the group's leader unreaped meanwhile, so that the group's number cannot
// pass to another group.
void EndProcessGroup(pid_t group, int graceMilliseconds);

}  // namespace horalis
