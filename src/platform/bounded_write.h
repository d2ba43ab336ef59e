// Writing to a printer that may be slow, stuck or gone, without ever hanging and without
// SIGPIPE ending the program.
#pragma once

#include <string_view>

namespace horalis {

// Waits up to `milliseconds` until the descriptor shows one of `events`, as poll() does; a
// signal that arrives meanwhile does not cut the wait short. The events seen, 0 when the
// time ran out.
short PollWithin(int fd, short events, int milliseconds);

// Writes every byte to a non-blocking descriptor. A descriptor that takes nothing for
// `waitMilliseconds` has failed with EAGAIN. A pipe whose reader has gone fails with EPIPE;
// the SIGPIPE that comes with it is held back and taken away, so that it cannot end the
// program. 0 when every byte was taken, otherwise the error number.
int WriteWithin(int fd, std::string_view bytes, int waitMilliseconds);

}  // namespace horalis
