// Running a piece of a test as the unprivileged user 65534, for the cases that rest on
// permissions: root may open and write any file, so those cases give up root in a child.
#pragma once

#include <sys/types.h>

#include <functional>

namespace horalis::testing {

inline constexpr uid_t kNobody = 65534;

// What the child reports when it could not become user 65534.
inline constexpr int kCouldNotChangeUser = 254;

// Runs `work` in a child process that has become user and group 65534, with no other
// groups, and gives back what `work` returned (0 to 253); kCouldNotChangeUser when the
// child could not become that user, 255 when it ended by a signal. The child never returns
// into the test.
int RunAsNobody(const std::function<int()>& work);

}  // namespace horalis::testing
