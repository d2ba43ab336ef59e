// The password file of --passwort-datei: only a regular file of the user's own that nobody
// else may read or change is read, and only its first line.
#include "stamp/password_file.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/as_other_user.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

// The stream is a temporary, closed and flushed at the end of its statement, so the text is on
// disk before chmod. The explicit chmod gives exactly `mode`, whatever the umask left. ASSERT_EQ
// needs a void function and on failure returns from this helper only; the calling test runs on.
void WriteFile(const std::string& name, const std::string& text, mode_t mode) {
  std::ofstream(name, std::ios::binary) << text;
  ASSERT_EQ(::chmod(name.c_str(), mode), 0);
}

// Builds the whole message, so the tests pin its exact wording, quotes included.
std::string Refusal(const std::string& name, const std::string& why) {
  return "Die Passwortdatei \"" + name + "\" " + why;
}

TEST(PasswordFile, TheFirstLineIsTheEntryAsTypingItWouldGive) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<std::string> password;
    // Empty when the file is to be read; the refusal must then be empty too.
    std::string refusal;  // the reason after the file's name
  };
  // The expected \x8E is the single code page 437 byte for the two UTF-8 bytes of Ä. Its literal
  // ends before "BC" because B and C would otherwise count as further hex digits of the escape.
  const Case cases[] = {
      {"five characters and the line end", "80736\n", "80736", ""},
      {"without a line end", "80736", "80736", ""},
      {"a line end of CR LF", "80736\r\n", "80736", ""},
      {"only the first line", "ABC\nDEFGH\n", "ABC", ""},
      {"small letters taken as capitals, as typed", "abcde\n", "ABCDE", ""},
      {"a character beyond ASCII", "ÄBC\n",
       "\x8E"
       "BC",
       ""},
      {"an empty file: an empty entry", "", "", ""},
      {"six characters", "807361\n", std::nullopt, "hat mehr als 5 Zeichen in der ersten Zeile."},
      {"a long first line", std::string(1000, 'X'), std::nullopt,
       "hat mehr als 5 Zeichen in der ersten Zeile."},
      {"Esc, which cancels a typed entry", "80\x1b\n", std::nullopt,
       "enthält ESC in der ersten Zeile."},
  };
  for (const Case& c : cases) {
    const TemporaryDirectory directory;
    WriteFile("pw", c.text, 0600);
    const PasswordFromFile read = ReadPasswordFile("pw");
    // Compares optionals: the empty file must give a present but empty password, which differs
    // from nullopt.
    EXPECT_EQ(read.password, c.password) << c.what;
    EXPECT_EQ(read.refusal, c.refusal.empty() ? "" : Refusal("pw", c.refusal)) << c.what;
  }
}

TEST(PasswordFile, OnlyTheOwnerMayReadOrChangeIt) {
  struct Case {
    mode_t mode;
    bool read;
  };
  // Any bit for group or others refuses the file, even execute alone (0601, 0610); the owner's
  // bits do not matter, so 0700 passes.
  const Case cases[] = {
      {0600, true},  {0400, true},  {0200, true},  {0700, true},  {0640, false},
      {0604, false}, {0660, false}, {0620, false}, {0602, false}, {0644, false},
      {0601, false}, {0610, false}, {0666, false}, {0777, false},
  };
  for (const Case& c : cases) {
    // One per case: a leftover pw of mode 0400 could not be opened for writing again without root.
    const TemporaryDirectory directory;
    WriteFile("pw", "80736\n", c.mode);
    const PasswordFromFile read = ReadPasswordFile("pw");
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(c.mode));
    // A file the owner may not read (0200) is refused by the system, root reads it anyway.
    if (c.mode == 0200 && ::geteuid() != 0) {
      // Only the missing password is checked, and `continue` skips the table's `true`, which for
      // 0200 holds for root alone.
      EXPECT_FALSE(read.password) << mode;
      continue;
    }
    EXPECT_EQ(read.password.has_value(), c.read) << mode;
    if (!c.read) {
      EXPECT_EQ(read.refusal,
                Refusal("pw", "hat den Modus " + std::string(mode) +
                                  "; nötig ist 0600 oder strenger (chmod 600 \"pw\")."))
          << mode;
    }
  }
}

TEST(PasswordFile, ALinkAFolderAFifoAndAMissingFileAreRefused) {
  const TemporaryDirectory directory;
  WriteFile("pw", "80736\n", 0600);
  // The target is a readable file of mode 0600, so only the link itself can be the reason for the
  // refusal.
  std::filesystem::create_symlink("pw", "link");
  std::filesystem::create_directory("folder");
  ::chmod("folder", 0700);
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  struct Case {
    const char* name;
    std::string why;
  };
  const Case cases[] = {
      {"link", "ist ein symbolischer Verweis und wird nicht gelesen."},
      {"folder", "ist keine gewöhnliche Datei."},
      {"fifo", "ist keine gewöhnliche Datei."},  // and no wait for a writer
      {"missing", "lässt sich nicht öffnen (No such file or directory)."},
  };
  for (const Case& c : cases) {
    // Opening a fifo for reading normally blocks until a writer comes, so a regression there would
    // hang this test rather than fail it.
    const PasswordFromFile read = ReadPasswordFile(c.name);
    EXPECT_FALSE(read.password) << c.name;
    EXPECT_EQ(read.refusal, Refusal(c.name, c.why)) << c.name;
  }
  // The link's target itself is read.
  EXPECT_EQ(ReadPasswordFile("pw").password, "80736");
}

TEST(PasswordFile, AnotherUsersFileIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const TemporaryDirectory directory;
  WriteFile("pw", "80736\n", 0600);
  // Root could read the file regardless and its mode is 0600, so the refusal has to come from the
  // comparison of owners.
  ASSERT_EQ(::chown("pw", kNobody, kNobody), 0);
  const PasswordFromFile read = ReadPasswordFile("pw");
  EXPECT_FALSE(read.password);
  EXPECT_EQ(read.refusal, Refusal("pw", "gehört einem anderen Benutzer."));
}

}  // namespace
}  // namespace horalis::testing
