#include "platform/printer_channel.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/temporary_directory.h"

namespace horalis {
namespace {

// Long enough for any machine to start and end a small command; the tests wait for the
// command, never for the time.
constexpr int kCommandWait = 10000;
const std::string kPage(1 << 20, 'x');  // far more than a pipe holds
// As long as a printout of the reports: it fits into a pipe, so only what the command does
// with it can tell whether it was printed.
const std::string kPrintout = "\a\a" + std::string(640, 'x') + "\r\n\f";

std::optional<std::string> Read(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every command the channel started has been reaped: no child, running or zombie, is left.
bool NoChildLeft() {
  return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// A broken pipe left no SIGPIPE behind, pending or blocked.
bool SigpipeUntouched() {
  sigset_t pending;
  sigset_t blocked;
  sigpending(&pending);
  pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
  return sigismember(&pending, SIGPIPE) == 0 && sigismember(&blocked, SIGPIPE) == 0;
}

// The first error of a printout: of its write, or else of its end.
int PrintoutError(PrinterChannel& printer, std::string_view bytes) {
  const int writeError = printer.Write(bytes);
  const int endError = printer.EndPrintout();
  return writeError != 0 ? writeError : endError;
}

// A FIFO in the working directory, read without blocking: the test learns through it what
// a command has done so far.
class Fifo {
 public:
  explicit Fifo(const char* name) {
    std::filesystem::remove(name);
    if (::mkfifo(name, 0600) == 0) read_ = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  }
  ~Fifo() {
    if (read_ >= 0) ::close(read_);
  }
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;

  int Descriptor() const { return read_; }
  // What was written into it, once something was, within the commands' time.
  std::string Await() const {
    pollfd written{read_, POLLIN, 0};
    if (::poll(&written, 1, kCommandWait) != 1) return "";
    char buffer[64];
    const ssize_t count = ::read(read_, buffer, sizeof buffer);
    return count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : "";
  }

 private:
  int read_ = -1;
};

// While it lives, the test is the reaper of orphans: what a print command leaves running
// becomes the test's child when the command exits, so that the test sees how it ended.
class OrphanReaper {
 public:
  OrphanReaper() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
  ~OrphanReaper() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
  OrphanReaper(const OrphanReaper&) = delete;
  OrphanReaper& operator=(const OrphanReaper&) = delete;

  // The signal that ended an orphan, taken at once: 0 when it exited by itself, nothing
  // while it still runs (it is killed then, so that it does not run for ever).
  static std::optional<int> EndOf(pid_t orphan) {
    siginfo_t info{};
    if (orphan <= 0) return std::nullopt;
    if (::waitid(P_PID, static_cast<id_t>(orphan), &info, WEXITED | WNOHANG) != 0 ||
        info.si_pid != orphan) {
      ::kill(orphan, SIGKILL);
      ::waitpid(orphan, nullptr, 0);
      return std::nullopt;
    }
    return info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED ? info.si_status : 0;
  }
};

class PrinterChannelTest : public ::testing::Test {
 protected:
  testing::TemporaryDirectory directory;
};

TEST_F(PrinterChannelTest, AFileInTheWorkingDirectoryIsCreatedAndAppendedTo) {
  {
    PrinterChannel printer("drucker.txt", 0);
    EXPECT_EQ(printer.Write("\a"), 0);
    EXPECT_EQ(printer.Write("ZEILE\r\n"), 0);
    EXPECT_EQ(printer.EndPrintout(), 0);
  }
  PrinterChannel again("drucker.txt", 0);
  EXPECT_EQ(again.Write("\f"), 0);
  EXPECT_EQ(Read("drucker.txt"), "\aZEILE\r\n\f");
}

// A printer file that reaches the file-size limit fails like a full one: the write says
// EFBIG, and SIGXFSZ, which would end the program, is held back and taken away.
TEST_F(PrinterChannelTest, AFileGrownPastTheFileSizeLimitFailsAndEndsNothing) {
  PrinterChannel printer("drucker.txt", 0);
  EXPECT_EQ(printer.Write("\a"), 0);
  const testing::FileSizeLimit limit(4);
  EXPECT_EQ(printer.Write("ZEILE\r\n"), EFBIG);
  EXPECT_EQ(Read("drucker.txt"), "\aZEI");
}

TEST_F(PrinterChannelTest, AMissingDeviceIsNotReadyUntilItAppears) {
  const std::string device = (directory.Path() / "lp0").string();  // absolute: never created
  PrinterChannel printer(device, 0);
  EXPECT_EQ(printer.Write("\a"), ENOENT);
  EXPECT_FALSE(std::filesystem::exists(device));
  std::ofstream(device).close();  // the printer is switched on
  EXPECT_EQ(printer.Write("\a"), 0);
  EXPECT_EQ(Read(device), "\a");
}

TEST_F(PrinterChannelTest, ADeviceWithoutReaderOrRoomIsNotReadyAndNeverHangs) {
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  const std::string fifo = (directory.Path() / "fifo").string();
  PrinterChannel printer(fifo, 0);
  EXPECT_EQ(printer.Write("\a"), ENXIO);  // nobody reads: the printer is off
  const int reader = ::open("fifo", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(printer.Write("\a"), 0);
  EXPECT_EQ(printer.Write(kPage), EAGAIN);
  ::close(reader);  // switched off while open
  EXPECT_EQ(printer.Write("\a"), EPIPE);
  EXPECT_TRUE(SigpipeUntouched());
}

// The readiness check: a device or file takes a BEL at each check, as the printer port's
// check sent it; a command's run is started by the first check and gets no BEL, so that a
// print system types the job by the printout's own first bytes.
TEST_F(PrinterChannelTest, OnlyADeviceOrFileGetsTheBelOfTheReadinessCheck) {
  struct Case {
    const char* what;
    const char* printer;
    const char* printedInto;
    std::string printed;
  } cases[] = {
      {"a file", "drucker.txt", "drucker.txt", "\a\aZEILE\r\n\f"},
      {"a command", "|echo RUN >> runs; cat > out.prn", "out.prn", "ZEILE\r\n\f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      PrinterChannel printer(c.printer, kCommandWait);
      EXPECT_EQ(printer.Ready("Stundenübersicht 03.1995"), 0);
      EXPECT_EQ(printer.Ready("Stundenübersicht 03.1995"), 0);
      EXPECT_EQ(printer.Write("ZEILE\r\n\f"), 0);
      EXPECT_EQ(printer.EndPrintout(), 0);
    }
    EXPECT_EQ(Read(c.printedInto), c.printed);
    EXPECT_TRUE(NoChildLeft());
  }
  // Both checks were one run of the command.
  EXPECT_EQ(Read("runs"), "RUN\n");
}

// The title is data in the command's environment, never part of the shell's command: a
// title with quotes and a command substitution is printed as it is, runs nothing. A
// variable of that name in the program's environment is replaced for the command, and
// stays as it was in the program's own.
TEST_F(PrinterChannelTest, EachPrintoutsTitleIsInItsCommandsEnvironmentOnly) {
  ASSERT_EQ(::setenv("HORALIS_PRINT_TITLE", "vom Benutzer", 1), 0);
  const std::vector<std::string> titles = {"Stundenübersicht 03.1995", "Jahresübersicht 1995",
                                           "Arbeitszeitkonto 1995", "Prüfung 03.1995",
                                           "$(touch ran) \"'`touch ran`'\""};
  {
    PrinterChannel printer(
        "|env | grep -c '^HORALIS_PRINT_TITLE=' >> titles; "
        "printf '%s\\n' \"$HORALIS_PRINT_TITLE\" >> titles; cat > /dev/null",
        kCommandWait);
    for (const std::string& title : titles) {
      EXPECT_EQ(printer.Ready(title), 0);
      EXPECT_EQ(printer.Write("ZEILE\r\n\f"), 0);
      EXPECT_EQ(printer.EndPrintout(), 0);
    }
  }
  std::string expected;
  for (const std::string& title : titles)
    expected += "1\n" + title + "\n";
  EXPECT_EQ(Read("titles"), expected);
  EXPECT_FALSE(std::filesystem::exists("ran"));
  EXPECT_STREQ(std::getenv("HORALIS_PRINT_TITLE"), "vom Benutzer");
  ::unsetenv("HORALIS_PRINT_TITLE");
  EXPECT_TRUE(NoChildLeft());
}

// A command whose run cannot be started (here: no descriptor left for its pipe) is not
// ready; once it can be started again, it is.
TEST_F(PrinterChannelTest, ACommandThatCannotBeStartedIsNotReady) {
  PrinterChannel printer("|cat > out.prn", kCommandWait);
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(lowestFree, 0);
  ::close(lowestFree);
  rlimit none = limit;
  none.rlim_cur = static_cast<rlim_t>(lowestFree);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  const int error = printer.Ready("Stundenübersicht 03.1995");
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
  EXPECT_EQ(error, EMFILE);
  EXPECT_TRUE(NoChildLeft());
  EXPECT_EQ(printer.Ready("Stundenübersicht 03.1995"), 0);
  EXPECT_EQ(printer.Write("ZEILE\r\n"), 0);
  EXPECT_EQ(printer.EndPrintout(), 0);
  EXPECT_EQ(Read("out.prn"), "ZEILE\r\n");
}

TEST_F(PrinterChannelTest, ACommandTakesEachPrintoutAsOneRun) {
  {
    PrinterChannel printer("|echo RUN >> out.prn; cat >> out.prn", kCommandWait);
    for (const char* printout : {"\aONE\r\n\f", "\aTWO\r\n\f"}) {
      EXPECT_EQ(printer.Write(printout), 0);
      EXPECT_EQ(printer.EndPrintout(), 0);
    }
    EXPECT_EQ(printer.EndPrintout(), 0);  // no printout begun: nothing to end
    EXPECT_EQ(Read("out.prn"),
              "RUN\n\aONE\r\n\f"
              "RUN\n\aTWO\r\n\f");
  }
  EXPECT_TRUE(NoChildLeft());
}

TEST_F(PrinterChannelTest, ACommandIsStartedOnlyByAPrintout) {
  { PrinterChannel printer("|echo RUN >> out.prn", kCommandWait); }
  EXPECT_EQ(Read("out.prn"), std::nullopt);
}

TEST_F(PrinterChannelTest, ARunLeftOpenIsFinishedWhenTheChannelGoes) {
  {
    PrinterChannel printer("|cat >> out.prn", kCommandWait);
    EXPECT_EQ(printer.Write("\aHALB"), 0);
  }
  EXPECT_EQ(Read("out.prn"), "\aHALB");
  EXPECT_TRUE(NoChildLeft());
}

TEST_F(PrinterChannelTest, ACommandThatFailsIsAPrinterErrorAndLeavesNoProcess) {
  struct Case {
    const char* what;
    const char* command;
    int wait;
    std::string bytes;
    int writeError;
    int endError;
    std::optional<std::string> printed;
  } cases[] = {
      {"exits with an error", "|cat >> out.prn; exit 1", kCommandWait, "\aZEILE", 0, EIO,
       "\aZEILE"},
      {"is killed", "|cat > /dev/null; kill -TERM $$", kCommandWait, "\a", 0, EIO, std::nullopt},
      // The page cannot fit into the pipe before the command has gone.
      {"closes its input early", "|head -c 1 > out.prn", kCommandWait, kPage, EPIPE, 0, "x"},
      {"never reads", "|exec sleep 600", 0, kPage, EAGAIN, 0, std::nullopt},
      {"does not end after the printout", "|cat > out.prn; exec sleep 600", 0, "\a", 0, EAGAIN,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("out.prn");
    PrinterChannel printer(c.command, c.wait);
    EXPECT_EQ(printer.Write(c.bytes), c.writeError);
    EXPECT_EQ(printer.EndPrintout(), c.endError);
    EXPECT_TRUE(NoChildLeft());
    EXPECT_TRUE(SigpipeUntouched());
    if (c.printed) {
      EXPECT_EQ(Read("out.prn"), c.printed);
    }
  }
}

TEST_F(PrinterChannelTest, AfterAFailedRunTheNextPrintoutStartsAnother) {
  PrinterChannel printer("|head -c 1 >> out.prn", kCommandWait);
  EXPECT_EQ(printer.Write(kPage), EPIPE);
  EXPECT_EQ(printer.Write("\a"), 0);
  EXPECT_EQ(printer.EndPrintout(), 0);
  EXPECT_EQ(Read("out.prn"), "x\a");
  EXPECT_TRUE(NoChildLeft());
}

TEST_F(PrinterChannelTest, AMissingCommandNeverCountsAsPrinted) {
  PrinterChannel printer("|no-such-print-command-horalis", kCommandWait);
  // The shell may have given up before the byte arrives, or only after it.
  const int writeError = printer.Write("\a");
  const int endError = printer.EndPrintout();
  EXPECT_TRUE(writeError == EPIPE || endError == EIO) << writeError << " " << endError;
  EXPECT_TRUE(NoChildLeft());
}

TEST_F(PrinterChannelTest, NothingOfTheCommandReachesOurOutput) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  {
    PrinterChannel printer("|echo out; echo error >&2; cat; cat /no/such/file", kCommandWait);
    EXPECT_EQ(printer.Write("\aZEILE\r\n"), 0);
    EXPECT_EQ(printer.EndPrintout(), EIO);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST_F(PrinterChannelTest, APrintoutCountsOnlyWhenTheCommandTookEveryByte) {
  const std::string all = std::to_string(kPrintout.size());
  struct Case {
    const char* what;
    std::string command;
    int error;
    std::optional<std::string> printed;
  } cases[] = {
      // It may have exited before the write, or only after it.
      {"takes nothing and exits with 0", "|exit 0", EPIPE, std::nullopt},
      {"takes ten bytes and exits with 0", "|head -c 10 > out.prn", EPIPE, kPrintout.substr(0, 10)},
      {"leaves the last byte", "|read -r line", EPIPE, std::nullopt},
      {"takes every byte and exits before the end of its input", "|head -c " + all + " > out.prn",
       0, kPrintout},
      {"takes every byte", "|cat > out.prn", 0, kPrintout},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("out.prn");
    PrinterChannel printer(c.command, kCommandWait);
    EXPECT_EQ(PrintoutError(printer, kPrintout), c.error);
    EXPECT_TRUE(NoChildLeft());
    EXPECT_TRUE(SigpipeUntouched());
    if (c.printed) {
      EXPECT_EQ(Read("out.prn"), c.printed);
    }
  }
}

TEST_F(PrinterChannelTest, WhatTheCommandLeftRunningEndsWithItsPrintout) {
  const OrphanReaper reaper;
  struct Case {
    const char* what;
    const char* command;
    int wait;
    int error;
    int endedBy;
  } cases[] = {
      {"a printout that succeeds", "|sleep 1000 & echo $! > started; cat > out.prn", kCommandWait,
       0, SIGTERM},
      {"a process that ignores SIGTERM",
       "|sh -c 'trap \"\" TERM; echo $$ > started; exec sleep 1000' & cat > out.prn", kCommandWait,
       0, SIGKILL},
      {"a command that fails", "|sleep 1000 & echo $! > started; cat > /dev/null; exit 1",
       kCommandWait, EIO, SIGTERM},
      {"a command that does not end", "|sleep 1000 & echo $! > started; exec sleep 600", 0, EAGAIN,
       SIGTERM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Fifo started("started");
    PrinterChannel printer(c.command, c.wait);
    EXPECT_EQ(printer.Write("\a"), 0);
    const pid_t left = std::atoi(started.Await().c_str());
    ASSERT_GT(left, 0);
    EXPECT_EQ(printer.EndPrintout(), c.error);
    // Ended, and no more than that, by the time the printout's end returns.
    EXPECT_EQ(OrphanReaper::EndOf(left), c.endedBy);
    EXPECT_TRUE(NoChildLeft());
  }
}

TEST_F(PrinterChannelTest, AnInterruptEndsTheWaitAtOnce) {
  const std::string device = (directory.Path() / "lp0").string();
  struct Case {
    const char* what;
    std::string printer;
    std::string bytes;
    bool interruptedBefore;  // otherwise the command interrupts the wait itself
    int writeError;
    int endError;
  } cases[] = {
      {"the end of a command that never exits",
       "|cat > /dev/null; echo > interrupt; exec sleep 1000", "\a", false, 0, EINTR},
      {"a write to a command that never reads", "|echo > interrupt; exec sleep 1000", kPage, false,
       EINTR, 0},
      {"a write to a device without room", device, kPage, true, EINTR, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Fifo interrupt("interrupt");
    // The device nobody reads from: it has a reader, and its room is soon gone.
    const Fifo lp0("lp0");
    if (c.interruptedBefore) {
      const int signalled = ::open("interrupt", O_WRONLY | O_CLOEXEC);
      ASSERT_EQ(::write(signalled, "\n", 1), 1);
      ::close(signalled);
    }
    PrinterChannel printer(c.printer, kCommandWait);
    printer.SetInterrupt(interrupt.Descriptor());
    EXPECT_EQ(printer.Write(c.bytes), c.writeError);
    EXPECT_EQ(printer.EndPrintout(), c.endError);
    EXPECT_TRUE(NoChildLeft());
    EXPECT_TRUE(SigpipeUntouched());
  }
}

TEST_F(PrinterChannelTest, TheProgramsOwnFilesAreNeverAPrinter) {
  const std::filesystem::path here = directory.Path();
  std::ofstream("horalis.par") << "PAR";
  std::ofstream("horalis1.dat") << "DAT";
  std::ofstream("1995.03") << "MONTH";
  std::ofstream("horalis.kto") << "KTO";
  std::filesystem::create_directory("sub");
  std::filesystem::create_symlink("../horalis.kto", "sub/konto");
  std::filesystem::create_symlink("horalis.par", "drucker.lnk");
  std::filesystem::create_hard_link("1995.03", "drucker.txt");
  std::filesystem::create_symlink("../horalis1.dat", "sub/drucker");
  std::filesystem::create_symlink("1995.05", "drucker.neu");  // a month not there yet
  for (const std::string& printer : std::vector<std::string>{
           "horalis.par", "horalis1.dat", "1995.03", "./horalis.par", (here / "1995.03").string(),
           "1995.04", "sub/1995.04", "drucker.lnk", "drucker.txt", "sub/drucker",
           (here / "sub/drucker").string(), "drucker.neu", "horalis.kto", "sub/konto",
           "horalis.hst", "horalis.cfg"}) {
    SCOPED_TRACE(printer);
    PrinterChannel channel(printer, 0);
    EXPECT_NE(channel.Write("\a"), 0);
    EXPECT_NE(channel.Write("ZEILE\r\n"), 0);
    EXPECT_EQ(channel.EndPrintout(), 0);
  }
  EXPECT_EQ(Read("horalis.par"), "PAR");
  EXPECT_EQ(Read("horalis1.dat"), "DAT");
  EXPECT_EQ(Read("1995.03"), "MONTH");
  EXPECT_EQ(Read("horalis.kto"), "KTO");
  // The account's history and settings, not there yet, are never created by a printout.
  EXPECT_FALSE(std::filesystem::exists("horalis.hst"));
  EXPECT_FALSE(std::filesystem::exists("horalis.cfg"));
  EXPECT_FALSE(std::filesystem::exists("1995.04"));
  EXPECT_FALSE(std::filesystem::exists("sub/1995.04"));
  EXPECT_FALSE(std::filesystem::exists("1995.05"));
  // A file of another name is a printer as before.
  PrinterChannel printer("drucker.prn", 0);
  EXPECT_EQ(printer.Write("\a"), 0);
  EXPECT_EQ(Read("drucker.prn"), "\a");
}

}  // namespace
}  // namespace horalis
