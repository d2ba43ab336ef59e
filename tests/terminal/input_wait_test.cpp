#include "platform/terminal/input_wait.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace horalis {
namespace {

// A pipe whose ends are closed on destruction unless already closed.
class Pipe {
 public:
  Pipe() { EXPECT_EQ(pipe(ends_), 0); }
  ~Pipe() {
    CloseReader();
    CloseWriter();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  int Reader() const { return ends_[0]; }
  void Write() { EXPECT_EQ(write(ends_[1], "x", 1), 1); }
  void CloseReader() { Close(ends_[0]); }
  void CloseWriter() { Close(ends_[1]); }

 private:
  static void Close(int& end) {
    if (end >= 0) close(end);
    end = -1;
  }
  int ends_[2] = {-1, -1};
};

TEST(InputWaitTest, ReportsWhatTheDescriptorsHold) {
  struct Case {
    const char* situation;
    bool inputHasByte;
    bool inputClosedByWriter;
    bool wakeHasByte;
    Readiness expected;
  };
  const Case cases[] = {
      {"nothing before the timeout", false, false, false, {false, false, false}},
      {"a key", true, false, false, {true, false, false}},
      {"a signal", false, false, true, {false, true, false}},
      {"a key and a signal", true, false, true, {true, true, false}},
      {"the input ended", false, true, false, {false, false, true}},
      {"the input ended after a last key", true, true, false, {true, false, false}},
      {"the input ended and a signal", false, true, true, {false, true, true}},
  };
  for (const Case& c : cases) {
    Pipe input;
    Pipe wake;
    if (c.inputHasByte) input.Write();
    if (c.inputClosedByWriter) input.CloseWriter();
    if (c.wakeHasByte) wake.Write();
    const Readiness readiness = WaitForReadable(input.Reader(), wake.Reader(), 0);
    EXPECT_EQ(readiness.input, c.expected.input) << c.situation;
    EXPECT_EQ(readiness.wakeup, c.expected.wakeup) << c.situation;
    EXPECT_EQ(readiness.hangup, c.expected.hangup) << c.situation;
  }
}

TEST(InputWaitTest, ClosedInputDescriptorIsAHangup) {
  Pipe input;
  Pipe wake;
  const int stale = input.Reader();
  input.CloseReader();
  EXPECT_TRUE(WaitForReadable(stale, wake.Reader(), 0).hangup);
}

TEST(InputWaitTest, InputThatCannotCountItsBytesIsReportedAsInput) {
  // /dev/null is always readable and has no byte count; reading it tells the rest.
  const int null = open("/dev/null", O_RDONLY);
  ASSERT_GE(null, 0);
  Pipe wake;
  const Readiness readiness = WaitForReadable(null, wake.Reader(), 0);
  close(null);
  EXPECT_TRUE(readiness.input);
  EXPECT_FALSE(readiness.hangup);
}

}  // namespace
}  // namespace horalis
