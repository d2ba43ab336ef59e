#include "platform/printer_channel.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/temporary_directory.h"

namespace horalis {
namespace {

std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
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
  const std::string page(1 << 20, 'x');  // far more than the pipe holds
  EXPECT_EQ(printer.Write(page), EAGAIN);
  ::close(reader);
}

}  // namespace
}  // namespace horalis
