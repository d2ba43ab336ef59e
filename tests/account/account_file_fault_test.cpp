// A fault of one of the account's files, told apart from the faults that end the program
// and said in a message short enough for the main mask's message line.
#include "account/account_file_fault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <stdexcept>
#include <string>

#include "common/cp437.h"
#include "common/directory_lock.h"

namespace horalis {
namespace {

TEST(AccountFileFault, OnlyTheAccountsFilesAndNeverACommittedChange) {
  const struct {
    std::string file;
    bool accountFile;
  } cases[] = {
      {"horalis.hst", true},        {"horalis.jnl", true},  {"horalis.kto", true},
      {"horalis.cfg", true},        {"horalis.par", false}, {"horalis1.dat", false},
      {"1995.03", false},           {".", false},           {"horalis.hst.tmp", false},
      {"other/horalis.kto", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(IsAccountFileFault(IoError("Lesen", c.file, EISDIR)), c.accountFile);
    // A change of several files was committed: it is completed at the next start, and the
    // program must end now, whichever file it names.
    EXPECT_FALSE(IsAccountFileFault(CommittedChangeError("Umbenennen", c.file, EIO)));
  }
}

TEST(AccountFileFault, TheMessageSaysTheFileAndTheFaultInFiftyCharacters) {
  const struct {
    const char* operation;
    int error;
    std::string message;  // UTF-8
  } cases[] = {
      {"Öffnen", EISDIR, "Die Datei horalis.kto ist ein Verzeichnis !"},
      {"Schreiben", EISDIR, "Die Datei horalis.kto ist ein Verzeichnis !"},
      {"Öffnen", ENXIO, "Die Datei horalis.kto ist keine normale Datei !"},
      {"Öffnen", ELOOP, "Die Datei horalis.kto ist ein Link im Kreis !"},
      {"Öffnen", ENOENT, "Die Datei horalis.kto fehlt !"},
      {"Lesen", EFBIG, "Die Datei horalis.kto ist zu groß !"},
      {"Schreiben", EFBIG, "Die Datei horalis.kto würde zu groß !"},
      {"Öffnen", EACCES, "Die Datei horalis.kto ist ohne Leserecht !"},
      {"Öffnen", EPERM, "Die Datei horalis.kto ist ohne Leserecht !"},
      {"Schreiben", EACCES, "Die Datei horalis.kto ist schreibgeschützt !"},
      {"Umbenennen", EROFS, "Die Datei horalis.kto ist schreibgeschützt !"},
      {"Anlegen", EACCES, "Die Datei horalis.kto kann nicht angelegt werden !"},
      {"Schreiben", ENOSPC, "Die Datei horalis.kto paßt nicht auf die Platte !"},
      {"Anlegen", EDQUOT, "Die Datei horalis.kto paßt nicht auf die Platte !"},
      {"Lesen", EIO, "Die Datei horalis.kto: Fehler 5 beim Lesen !"},
      {"Sichern", EIO, "Die Datei horalis.kto: Fehler 5 beim Schreiben !"},
      {"Umbenennen", 133, "Die Datei horalis.kto: Fehler 133 beim Schreiben !"},
  };
  for (const auto& c : cases) {
    const IoError error(c.operation, "horalis.kto", c.error);
    SCOPED_TRACE(error.what());
    const std::string message = AccountFileFaultMessage(error);
    EXPECT_EQ(Cp437ToUtf8(message), c.message);
    EXPECT_LE(message.size(), 50u) << "longer than the mask's message line";
    EXPECT_EQ(AccountFileFaultText(error) + " !", message);
  }
}

TEST(AccountFileFault, RefusalOfAChange) {
  // Ran through: nothing to say.
  bool ran = false;
  EXPECT_EQ(RefusalOf([&] { ran = true; }), std::nullopt);
  EXPECT_TRUE(ran);
  // Refused: the message of a locked directory, or of the account file's fault.
  EXPECT_EQ(RefusalOf([] { throw DirectoryInUse("horalis.cfg"); }),
            DirectoryInUseMessage("horalis.cfg"));
  EXPECT_EQ(RefusalOf([] { throw IoError("Öffnen", "horalis.hst", EISDIR); }),
            std::string("Die Datei horalis.hst ist ein Verzeichnis !"));
  // Everything else ends the program as before.
  const auto thrownOn = [](const std::function<void()>& change) {
    try {
      (void)RefusalOf(change);
    } catch (const CommittedChangeError&) {
      return std::string("committed");
    } catch (const IoError& error) {
      return error.FileName();
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string("nothing");
  };
  EXPECT_EQ(thrownOn([] { throw IoError("Schreiben", "horalis.par", EACCES); }), "horalis.par");
  EXPECT_EQ(thrownOn([] { throw IoError("Öffnen", "1995.03", EISDIR); }), "1995.03");
  EXPECT_EQ(thrownOn([] { throw CommittedChangeError("Umbenennen", "horalis.hst", EIO); }),
            "committed");
  EXPECT_EQ(thrownOn([] { throw std::runtime_error("other"); }), "other");
}

}  // namespace
}  // namespace horalis
