// The journal that makes a change of several files all or nothing: what it holds, what it
// refuses to read, and how a start completes the change it records.
#include "common/file_journal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/io_error.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

namespace horalis {
namespace {

namespace fs = std::filesystem;

using testing::BytesOf;
using testing::PutFile;

ino_t InodeOf(const std::string& name) {
  struct stat info {};
  EXPECT_EQ(::stat(name.c_str(), &info), 0) << name;
  return info.st_ino;
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Contents with every kind of byte a record holds: NUL, line ends, code page 437.
const std::vector<JournalFile> kTwoFiles = {
    {"horalis.par", std::string("PAR\0\n\r\x81\xFF", 8) + std::string(300, 'p')},
    {"horalis.hst", std::string("0001-01-01") + std::string(2, '\n') + "END 0\n"},
};

TEST(FileJournal, ReadsBackWhatItHolds) {
  const std::optional<std::vector<JournalFile>> files = DecodeJournal(EncodeJournal(kTwoFiles));
  ASSERT_TRUE(files.has_value());
  ASSERT_EQ(files->size(), 2u);
  for (std::size_t n = 0; n < 2; ++n) {
    EXPECT_EQ((*files)[n].name, kTwoFiles[n].name);
    EXPECT_TRUE((*files)[n].bytes == kTwoFiles[n].bytes);
  }
}

// A journal is taken only as a whole: cut short anywhere, or with any byte changed, it does
// not read, so that a start never completes a change from a part of it.
TEST(FileJournal, ANeverWholeJournalDoesNotRead) {
  const std::string whole = EncodeJournal(kTwoFiles);
  for (std::size_t length = 0; length < whole.size(); ++length)
    EXPECT_FALSE(DecodeJournal(whole.substr(0, length))) << "cut to " << length << " bytes";
  for (std::size_t at = 0; at < whole.size(); ++at) {
    std::string changed = whole;
    changed[at] = static_cast<char>(changed[at] ^ 0x20);
    EXPECT_FALSE(DecodeJournal(changed)) << "byte " << at << " changed";
  }
}

// Whatever a journal holds, it writes only the program's own files, in the directory.
TEST(FileJournal, NamesOtherThanTheProgramsFilesDoNotRead) {
  const char* names[] = {"../horalis.par",
                         "/etc/passwd",
                         "sub/horalis.hst",
                         ".bashrc",
                         "horalis.jnl",
                         "horalis.par x",
                         ""};
  for (const char* name : names) {
    EXPECT_FALSE(DecodeJournal(EncodeJournal({{name, "x"}}))) << name;
  }
  EXPECT_FALSE(DecodeJournal(EncodeJournal({})));
  EXPECT_TRUE(DecodeJournal(EncodeJournal({{"1995.03", "x"}})));
}

class FileJournalOnDisk : public ::testing::Test {
  testing::TemporaryDirectory directory_;
};

TEST_F(FileJournalOnDisk, WithoutAJournalTheStartChangesNothing) {
  PutFile("horalis.par", "old");
  EXPECT_FALSE(CompleteInterruptedChange());
  EXPECT_EQ(Names(), (std::vector<std::string>{"horalis.par"}));
  EXPECT_EQ(BytesOf("horalis.par"), "old");
}

// Killed after the first rename: the parameter file new, the history old. The start writes
// only what is not new yet, and removes the journal.
TEST_F(FileJournalOnDisk, TheStartCompletesAChangeHalfDone) {
  PutFile("horalis.par", kTwoFiles[0].bytes);
  PutFile("horalis.hst", "old history");
  PutFile("horalis.jnl", EncodeJournal(kTwoFiles));
  const ino_t parameterFile = InodeOf("horalis.par");
  EXPECT_TRUE(CompleteInterruptedChange());
  EXPECT_TRUE(BytesOf("horalis.par") == kTwoFiles[0].bytes);
  EXPECT_TRUE(BytesOf("horalis.hst") == kTwoFiles[1].bytes);
  EXPECT_EQ(InodeOf("horalis.par"), parameterFile) << "a file already new was written again";
  EXPECT_EQ(Names(), (std::vector<std::string>{"horalis.hst", "horalis.par"}));
  EXPECT_FALSE(CompleteInterruptedChange());
}

TEST_F(FileJournalOnDisk, ADamagedJournalIsAnErrorAndStays) {
  PutFile("horalis.par", "old");
  const std::string whole = EncodeJournal(kTwoFiles);
  PutFile("horalis.jnl", whole.substr(0, whole.size() - 3));
  try {
    CompleteInterruptedChange();
    FAIL() << "a damaged journal was taken";
  } catch (const IoError& error) {
    EXPECT_EQ(error.FileName(), "horalis.jnl");
    EXPECT_EQ(error.ErrorNumber(), EBADMSG);
  }
  EXPECT_EQ(BytesOf("horalis.par"), "old");
  EXPECT_EQ(Names(), (std::vector<std::string>{"horalis.jnl", "horalis.par"}));
}

TEST_F(FileJournalOnDisk, AChangeTogetherLeavesNoJournal) {
  PutFile("horalis.par", "old");
  ReplaceFilesTogether(
      {{"horalis.par", "new parameters", Existing::kMustExist}, {"horalis.hst", "new history"}});
  EXPECT_EQ(BytesOf("horalis.par"), "new parameters");
  EXPECT_EQ(BytesOf("horalis.hst"), "new history");
  EXPECT_EQ(Names(), (std::vector<std::string>{"horalis.hst", "horalis.par"}));
}

// The journal cannot take its place: nothing is committed, so nothing changes, and the
// failure is an ordinary one.
TEST_F(FileJournalOnDisk, AJournalThatCannotBeWrittenChangesNothing) {
  PutFile("horalis.par", "old");
  fs::create_directory("horalis.jnl");
  try {
    ReplaceFilesTogether({{"horalis.par", "new", Existing::kMustExist}, {"horalis.hst", "new"}});
    FAIL() << "no error";
  } catch (const CommittedChangeError&) {
    FAIL() << "reported as committed";
  } catch (const IoError& error) {
    EXPECT_EQ(error.FileName(), "horalis.jnl");
    EXPECT_EQ(error.ErrorNumber(), EISDIR);
  }
  EXPECT_EQ(BytesOf("horalis.par"), "old");
  EXPECT_EQ(Names(), (std::vector<std::string>{"horalis.jnl", "horalis.par"}));
}

// A file of the change that cannot be replaced after the commit (swapped for a directory
// while the change was under way): the failure says the change is committed, and the
// journal stays for the next start.
TEST_F(FileJournalOnDisk, AFailureAfterTheCommitKeepsTheJournal) {
  PutFile("horalis.par", "old");
  PutFile("horalis.hst", "old");
  PutFile("horalis.jnl", EncodeJournal({{"horalis.par", "new"}, {"horalis.hst", "new"}}));
  fs::remove("horalis.hst");
  fs::create_directory("horalis.hst");
  EXPECT_THROW(CompleteInterruptedChange(), IoError);
  EXPECT_TRUE(fs::exists("horalis.jnl"));
  fs::remove("horalis.hst");
  EXPECT_TRUE(CompleteInterruptedChange());
  EXPECT_EQ(BytesOf("horalis.par"), "new");
  EXPECT_EQ(BytesOf("horalis.hst"), "new");
}

}  // namespace
}  // namespace horalis
