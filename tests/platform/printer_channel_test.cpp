#include "platform/printer_channel.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "support/temporary_directory.h"

namespace horalis {
namespace {

// Long enough for any machine to start and end a small command; the tests wait for the
// command, never for the time.
constexpr int kCommandWait = 10000;
const std::string kPage(1 << 20, 'x');  // far more than a pipe holds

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

}  // namespace
}  // namespace horalis
