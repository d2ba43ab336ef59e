// A file kept elsewhere behind a symbolic link: replacing it writes the file the links
// lead to, beside it, and keeps every link as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/file_services.h"
#include "common/io_error.h"
#include "support/temporary_directory.h"

namespace horalis {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// The names in a directory, links and all.
std::vector<std::string> Names(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Link {
  std::string name;
  std::string target;  // as the link holds it
};

// The data directory is the current one; "disk" stands for the other disk and "hop" for a
// directory that holds a link of a chain.
class ReplaceThroughLink : public ::testing::Test {
 protected:
  ReplaceThroughLink() {
    fs::create_directory("disk");
    fs::create_directory("hop");
  }

  // Every link is still the link it was.
  static void ExpectLinksKept(const std::vector<Link>& links) {
    for (const Link& link : links) {
      ASSERT_TRUE(fs::is_symlink(fs::symlink_status(link.name))) << link.name << " was replaced";
      EXPECT_EQ(fs::read_symlink(link.name).string(), link.target) << link.name;
    }
  }

  testing::TemporaryDirectory directory_;
};

TEST_F(ReplaceThroughLink, TheFileTheLinksLeadToGetsTheNewBytes) {
  const std::string absoluteDisk = fs::absolute("disk").string();
  const struct Case {
    const char* what;
    std::vector<Link> links;  // the first is the name the program writes
    std::string target;       // the file they lead to, from the data directory
    bool targetExists = true;
  } cases[] = {
      {"a relative link to another directory", {{"1995.03", "disk/1995.03"}}, "disk/1995.03"},
      {"an absolute link", {{"horalis.par", absoluteDisk + "/horalis.par"}}, "disk/horalis.par"},
      {"a link to another name", {{"horalis1.dat", "disk/times.dat"}}, "disk/times.dat"},
      // The second link is relative to its own directory, not to the current one.
      {"a chain of two links",
       {{"1995.03", "hop/month"}, {"hop/month", "../disk/1995.03"}},
       "disk/1995.03"},
      {"a chain through an absolute link",
       {{"1995.03", absoluteDisk + "/../hop/month"}, {"hop/month", "../disk/1995.03"}},
       "disk/1995.03"},
      // As a write through the link would: the target is created, the link stays.
      {"a link whose target is missing", {{"1995.03", "disk/1995.03"}}, "disk/1995.03", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Link& link : c.links)
      fs::create_symlink(link.target, link.name);
    if (c.targetExists) Write(c.target, "old");

    ReplaceFile(c.links.front().name, "new");

    ExpectLinksKept(c.links);
    EXPECT_EQ(Read(c.target), "new");
    EXPECT_EQ(fs::status(c.target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const std::string targetName = fs::path(c.target).filename().string();
    EXPECT_EQ(Names("disk"), std::vector<std::string>{targetName}) << "no temporary file";
    for (const Link& link : c.links)
      fs::remove(link.name);
    fs::remove(c.target);
    EXPECT_EQ(Names("."), (std::vector<std::string>{"disk", "hop"})) << "no temporary file";
    EXPECT_EQ(Names("hop"), std::vector<std::string>{}) << "no temporary file";
  }
}

TEST_F(ReplaceThroughLink, FilesReplacedTogetherGoWhereTheirLinksLead) {
  fs::create_symlink("disk/horalis1.dat", "horalis1.dat");
  Write("disk/horalis1.dat", "old times");
  Write("horalis.par", "old parameters");

  ReplaceFiles({{"horalis1.dat", "new times"}, {"horalis.par", "new parameters"}});

  ExpectLinksKept({{"horalis1.dat", "disk/horalis1.dat"}});
  EXPECT_EQ(Read("disk/horalis1.dat"), "new times");
  EXPECT_EQ(Read("horalis.par"), "new parameters");
  EXPECT_EQ(Names("disk"), std::vector<std::string>{"horalis1.dat"});
  EXPECT_EQ(Names("."), (std::vector<std::string>{"disk", "hop", "horalis.par", "horalis1.dat"}));
}

// A chain is followed as far as the kernel follows one when it opens the file; a longer
// one, like a loop, is an error that changes nothing.
TEST_F(ReplaceThroughLink, AChainLongerThanTheKernelFollowsIsALoop) {
  const struct {
    int links;  // 1995.03 and the links in "hop" that follow it
    int error;  // 0: replaced
  } cases[] = {{40, 0}, {41, ELOOP}};
  for (const auto& [links, error] : cases) {
    SCOPED_TRACE(links);
    Write("disk/1995.03", "old");
    const int hopLinks = links - 1;
    for (int i = 0; i < hopLinks; ++i) {
      const std::string next =
          i + 1 == hopLinks ? "../disk/1995.03" : "link" + std::to_string(i + 1);
      fs::create_symlink(next, "hop/link" + std::to_string(i));
    }
    fs::create_symlink("hop/link0", "1995.03");
    if (error == 0) {
      ReplaceFile("1995.03", "new");
      EXPECT_EQ(Read("1995.03"), "new") << "read through the same links";
    } else {
      try {
        ReplaceFile("1995.03", "new");
        ADD_FAILURE() << "expected an IoError";
      } catch (const IoError& e) {
        EXPECT_EQ(e.ErrorNumber(), error);
        EXPECT_EQ(e.FileName(), "1995.03");
      }
      EXPECT_EQ(Read("disk/1995.03"), "old");
    }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("1995.03")));
    EXPECT_EQ(Names("disk"), std::vector<std::string>{"1995.03"});
    EXPECT_EQ(Names("hop").size(), static_cast<std::size_t>(hopLinks));
    fs::remove("1995.03");
    for (int i = 0; i < hopLinks; ++i)
      fs::remove("hop/link" + std::to_string(i));
  }
}

}  // namespace
}  // namespace horalis
