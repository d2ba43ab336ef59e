#include "common/file_services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>

#include "common/io_error.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

namespace horalis {
namespace {

using testing::BytesOf;
using testing::PutFile;

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

class FileServices : public ::testing::Test {
  testing::TemporaryDirectory directory_;
};

TEST_F(FileServices, ProbeReportsTheErrorNumber) {
  EXPECT_EQ(ProbeFile("missing"), ENOENT);
  PutFile("here", "x");
  EXPECT_EQ(ProbeFile("here"), 0);
  std::filesystem::create_symlink("loop", "loop");
  EXPECT_EQ(ProbeFile("loop"), ELOOP);
  EXPECT_FALSE(std::filesystem::exists("missing"));
}

TEST_F(FileServices, ReplaceWritesAPrivateFileAndLeavesNoTemporary) {
  ReplaceFile("data", "first");
  ReplaceFile("data", "second");
  EXPECT_EQ(BytesOf("data"), "second");
  struct stat info {};
  ASSERT_EQ(::stat("data", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(Names(), std::vector<std::string>{"data"});
}

TEST_F(FileServices, FailedReplaceKeepsTheOldContentAndNoTemporary) {
  std::filesystem::create_directory("data");  // a directory where the file should be
  try {
    ReplaceFile("data", "new");
    FAIL() << "expected an IoError";
  } catch (const IoError& error) {
    EXPECT_EQ(error.FileName(), "data");
    EXPECT_NE(error.ErrorNumber(), 0);
  }
  EXPECT_TRUE(std::filesystem::is_directory("data"));
  EXPECT_EQ(Names(), std::vector<std::string>{"data"});
}

TEST_F(FileServices, RecordsAreReadByNumber) {
  PutFile("records", "aaaabbbbcccc");
  RecordFile file("records", 4);
  std::array<std::byte, 4> record{};
  file.Read(1, record);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data()), 4), "bbbb");
  file.Read(2, record);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data()), 4), "cccc");
  file.Close();
}

// Read-only is the file's own mode, so that chmod a-w protects a month from root as well,
// who may write any file. A file of several replaced together stops all of them.
TEST_F(FileServices, AReadOnlyFileIsNeverReplaced) {
  const struct {
    mode_t mode;
    const char* shown;
  } modes[] = {{0444, "0444"}, {0400, "0400"}, {0500, "0500"}, {0000, "0000"}};
  for (const auto& [mode, shown] : modes) {
    SCOPED_TRACE(shown);
    PutFile("data", "old");
    ASSERT_EQ(::chmod("data", mode), 0);
    EXPECT_THROW(ReplaceFile("data", "new"), IoError);
    EXPECT_THROW(ReplaceFiles({{"first", "new"}, {"data", "new"}}), IoError);
    ASSERT_EQ(::chmod("data", 0600), 0);
    EXPECT_EQ(BytesOf("data"), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"data"});
  }
}

TEST_F(FileServices, ReadingPastTheEndIsAnError) {
  PutFile("records", "aaaabb");
  RecordFile file("records", 4);
  std::array<std::byte, 4> record{};
  try {
    file.Read(1, record);
    FAIL() << "expected an IoError";
  } catch (const IoError& error) {
    EXPECT_EQ(error.ErrorNumber(), kErrorReadPastEnd);
    EXPECT_NE(IoErrorReport(error, "horalis").find("100"), std::string::npos);
  }
}

TEST_F(FileServices, OpeningAMissingFileIsAnError) {
  try {
    RecordFile file("missing", 4);
    FAIL() << "expected an IoError";
  } catch (const IoError& error) {
    EXPECT_EQ(error.ErrorNumber(), ENOENT);
    EXPECT_EQ(error.FileName(), "missing");
  }
  EXPECT_FALSE(std::filesystem::exists("missing"));
}

TEST_F(FileServices, TextLines) {
  struct Case {
    std::string content;
    std::vector<std::string> lines;
  } cases[] = {
      {"07:00\r\n15:12\r\n", {"07:00", "15:12"}},
      {"07:00\n15:12", {"07:00", "15:12"}},
      {"07:00\r\n", {"07:00", ""}},
      {"", {"", ""}},
      {"a\r\nb\r\nc\r\n", {"a", "b"}},
  };
  for (const Case& c : cases) {
    PutFile("lines", c.content);
    EXPECT_EQ(ReadTextLines("lines", 2, 512), c.lines) << c.content;
  }
  // Only the first bytes are read: nothing behind the limit can make a line.
  PutFile("lines", "07:00\r\n15:12\r\n");
  EXPECT_EQ(ReadTextLines("lines", 2, 9), (std::vector<std::string>{"07:00", "15"}));
}

TEST_F(FileServices, AFileIsReadOnlyAsFarAsItsFormatReaches) {
  PutFile("long", std::string(100, 'x'));
  EXPECT_EQ(ReadFileStart("long", 10), std::string(10, 'x'));
  EXPECT_EQ(ReadFileStart("long", 1000), std::string(100, 'x'));
  // An endless file gives no more than the format holds.
  std::filesystem::create_symlink("/dev/zero", "endless");
  EXPECT_THROW(ReadFileStart("endless", 10), IoError);
}

// A name that is no regular file is an error at once, never a wait: a FIFO would block in
// open() until a writer came, a device such as /dev/zero would never end.
TEST_F(FileServices, OnlyARegularFileIsOpened) {
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  std::filesystem::create_symlink("/dev/zero", "device");
  std::filesystem::create_directory("directory");
  std::filesystem::create_symlink("fifo", "link-to-fifo");
  const struct {
    const char* name;
    int error;
  } cases[] = {
      {"fifo", ENXIO},
      {"device", ENXIO},
      {"directory", EISDIR},
      {"link-to-fifo", ENXIO},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProbeFile(c.name), c.error);
    for (const auto& open : std::initializer_list<std::function<void()>>{
             [&] { ReadFileStart(c.name, 100); },
             [&] { RecordFile file(c.name, 10); },
             [&] { ReadTextLines(c.name, 2, 100); },
         }) {
      try {
        open();
        ADD_FAILURE() << "opened";
      } catch (const IoError& error) {
        EXPECT_EQ(error.ErrorNumber(), c.error);
        EXPECT_EQ(error.Operation(), "Öffnen");
        EXPECT_EQ(error.FileName(), c.name);
      }
    }
  }
}

// The start removes what a crash of ours left, and nothing of anyone else's: the directory
// is often the home directory, where other programs keep their own temporary files.
TEST_F(FileServices, StaleTemporaryFilesAreOursOnly) {
  const std::vector<std::string> removed = {
      ".horalis-horalis.par.Ab12Cd", ".horalis-horalis1.dat.XXXXXX", ".horalis-1995.03.zZ09aA",
      ".horalis-1995. 3.q1w2e3",  // a month typed as a blank and 3
      ".horalis-1995.ä3.Ab12Cd",  // a month field holding an a-umlaut
  };
  const std::vector<std::string> kept = {
      ".bashrc.tmpZZZZZZ",  // another program's half-written file
      ".profile.tmpAb12Cd",
      ".1995.03.tmpABCDEF",  // the mkstemp name many programs use: maybe not ours
      ".horalis.par.tmpAb12Cd",
      ".horalis-notes.txt.Ab12Cd",     // not a file the program writes
      ".horalis-horalis.par.Ab12C",    // random part too short
      ".horalis-horalis.par.Ab12Cde",  // too long
      ".horalis-horalis.par.Ab-2Cd",   // not a random part
      ".horalis-horalis.parAb12Cd",    // no full stop before it
      ".horalis-1995.003.Ab12Cd",      // three month characters
      ".horalis-19950.3.Ab12Cd",
      ".horalis-.Ab12Cd",
      ".horalis-",
      "horalis-1995.03.Ab12Cd",  // no leading full stop
      "horalis.par",
      "1995.03",
  };
  for (const std::string& name : removed)
    PutFile(name, "half");
  for (const std::string& name : kept)
    PutFile(name, "kept");
  std::filesystem::create_directory(".horalis-1995.04.Ab12Cd");  // only files are removed

  RemoveStaleTemporaryFiles();

  for (const std::string& name : removed)
    EXPECT_FALSE(std::filesystem::exists(name)) << name << " was left";
  for (const std::string& name : kept)
    EXPECT_EQ(BytesOf(name), "kept") << name << " was removed";
  EXPECT_TRUE(std::filesystem::is_directory(".horalis-1995.04.Ab12Cd"));
}

TEST_F(FileServices, NamesAreWrittenInUtf8) {
  ReplaceFile(
      "1995.\x84"
      "3",
      "x");  // a month field holding an a-umlaut
  EXPECT_TRUE(std::filesystem::exists("1995.ä3"));
  EXPECT_EQ(ProbeFile("1995.\x84"
                      "3"),
            0);
}

}  // namespace
}  // namespace horalis
