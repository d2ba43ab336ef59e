// Writing to a printer that may be slow, stuck or gone, without ever hanging and without
// SIGPIPE or SIGXFSZ ending the program.
#pragma once

#include <string_view>

namespace horalis {

// What ends a printer's wait before its time; -1 for none.
struct WaitBreaks {
  // Readable once the program has to end (an ending signal): the wait gives up with EINTR.
  int interrupt = -1;
  // Readable once the reader has gone (a print command's pidfd): the wait fails with EPIPE.
  int gone = -1;
};

struct Polled {
  short events = 0;   // the events seen on the descriptor; 0 when the time ran out
  int brokenOff = 0;  // EINTR or EPIPE when one of the breaks ended the wait
};

// Waits up to `milliseconds` until the descriptor shows one of `events`, as poll() does,
// or until one of the breaks is readable (the interrupt first). A signal that arrives
// meanwhile does not cut the wait short by itself.
Polled PollWithin(int fd, short events, int milliseconds, const WaitBreaks& breaks = {});

// Writes every byte to a non-blocking descriptor. A descriptor that takes nothing for
// `waitMilliseconds` has failed with EAGAIN. A pipe whose reader has gone fails with EPIPE;
// the SIGPIPE that comes with it is held back and taken away, so that it cannot end the
// program; so is the SIGXFSZ of a printer file written past the file-size limit (EFBIG). A break
// that is readable already before a byte is written, or while the write waits, ends it with its
// error. 0 when every byte was taken, otherwise the error number.
int WriteWithin(int fd, std::string_view bytes, int waitMilliseconds,
                const WaitBreaks& breaks = {});

}  // namespace horalis
