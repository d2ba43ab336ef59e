// Who owns a file after a save: a replaced file keeps its owner and group, so that root (or
// another user allowed to write it) saving does not take it from its owner; a new file
// belongs to the user who creates it. The mode is 0600 either way.
//
// Only root may give a file to another user, so the rows with another owner run as root
// (as in CI); a row that this process cannot set up is skipped and named.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/file_services.h"
#include "common/io_error.h"
#include "support/as_other_user.h"
#include "support/temporary_directory.h"

namespace horalis {
namespace {

using testing::kNobody;

bool IsRoot() {
  return ::geteuid() == 0;
}

// A group of this user's other than the one new files get, if there is one.
std::optional<gid_t> OtherGroupOfThisUser() {
  std::vector<gid_t> groups(static_cast<std::size_t>(::getgroups(0, nullptr)));
  groups.resize(
      static_cast<std::size_t>(::getgroups(static_cast<int>(groups.size()), groups.data())));
  for (const gid_t group : groups) {
    if (group != ::getegid()) return group;
  }
  return std::nullopt;
}

enum class Saver { kThisUser, kUser65534 };

// Replaces "data" as `saver`; the error number of a failure, or 0.
int ReplaceAs(Saver saver) {
  if (saver == Saver::kThisUser) {
    try {
      ReplaceFile("data", "new");
      return 0;
    } catch (const IoError& error) {
      return error.ErrorNumber();
    }
  }
  return testing::RunAsNobody([] { return ReplaceAs(Saver::kThisUser); });
}

struct Case {
  const char* what;
  Saver saver = Saver::kThisUser;
  bool exists = true;
  uid_t owner = 0;  // of the old file
  gid_t group = 0;
  mode_t mode = 0600;
  uid_t expectedOwner = 0;  // of the file after the save
  gid_t expectedGroup = 0;
};

void Play(const Case& c) {
  SCOPED_TRACE(c.what);
  testing::TemporaryDirectory directory;
  if (c.saver == Saver::kUser65534) {
    ASSERT_EQ(::chmod(".", 0777), 0);
  }
  if (c.exists) {
    std::ofstream("data") << "old";
    ASSERT_EQ(::chown("data", c.owner, c.group), 0);
    ASSERT_EQ(::chmod("data", c.mode), 0);
  }

  ASSERT_EQ(ReplaceAs(c.saver), 0);

  struct stat info {};
  ASSERT_EQ(::stat("data", &info), 0);
  EXPECT_EQ(info.st_uid, c.expectedOwner);
  EXPECT_EQ(info.st_gid, c.expectedGroup);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  std::ifstream file("data");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "new");
}

// Root saving another user's files, and another user saving root's.
TEST(ReplaceKeepsOwner, AcrossUsers) {
  if (!IsRoot()) GTEST_SKIP() << "only root may give a file to another user";
  const Case cases[] = {
      {"another user's file, saved by root", Saver::kThisUser, true, kNobody, kNobody, 0600,
       kNobody, kNobody},
      {"another user's file in root's group", Saver::kThisUser, true, kNobody, 0, 0600, kNobody, 0},
      {"root's file in another group", Saver::kThisUser, true, 0, kNobody, 0600, 0, kNobody},
      {"a new file of user 65534", Saver::kUser65534, false, 0, 0, 0, kNobody, kNobody},
      // The kernel lets only root give a file away; a user who may write the file saves it
      // all the same, and it is theirs.
      {"root's file open to all, saved by user 65534", Saver::kUser65534, true, 0, 0, 0666, kNobody,
       kNobody},
  };
  for (const Case& c : cases)
    Play(c);
}

// The group of a file is kept for any user who belongs to it; a new file is the saver's.
TEST(ReplaceKeepsOwner, ForThisUser) {
  const uid_t me = ::geteuid();
  Play({"a new file", Saver::kThisUser, false, 0, 0, 0, me, ::getegid()});
  // Root may give a file any group.
  const std::optional<gid_t> otherGroup = IsRoot() ? kNobody : OtherGroupOfThisUser();
  if (!otherGroup) GTEST_SKIP() << "this user belongs to no second group to give the file";
  Play({"this user's file in another group of theirs", Saver::kThisUser, true, me, *otherGroup,
        0600, me, *otherGroup});
}

}  // namespace
}  // namespace horalis
