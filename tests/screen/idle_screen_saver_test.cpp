#include "screen/idle_screen_saver.h"

#include <gtest/gtest.h>

namespace horalis {
namespace {

TextScreen Numbered() {
  TextScreen screen;
  for (std::size_t i = 0; i < kScreenBytes; ++i)
    screen.bytes[i] = static_cast<std::uint8_t>(i);
  return screen;
}

TEST(CopyScreenPiece, OverlappingPiecesCopyAsThroughABuffer) {
  TextScreen screen = Numbered();
  CopyScreenPiece(screen, 16, 18, 10);
  for (std::size_t i = 0; i < 10; ++i)
    EXPECT_EQ(screen.bytes[18 + i], 16 + i) << i;
  screen = Numbered();
  CopyScreenPiece(screen, 18, 16, 10);
  for (std::size_t i = 0; i < 10; ++i)
    EXPECT_EQ(screen.bytes[16 + i], 18 + i) << i;
}

TEST(CopyScreenPiece, StopsAtTheEndOfTheScreen) {
  TextScreen screen = Numbered();
  const TextScreen before = screen;
  CopyScreenPiece(screen, 0, 16 * 249, 19);  // would reach offsets 4000-4002
  for (std::size_t i = 0; i < 16; ++i)
    EXPECT_EQ(screen.bytes[3984 + i], before.bytes[i]);
  CopyScreenPiece(screen, 16 * 249, 0, 19);
  for (std::size_t i = 0; i < 16; ++i)
    EXPECT_EQ(screen.bytes[i], screen.bytes[3984 + i]);
  EXPECT_EQ(screen.bytes[16], before.bytes[16]);  // nothing past the end was read
  CopyScreenPiece(screen, 0, 32, 0);
  EXPECT_EQ(screen.bytes[32], before.bytes[32]);
}

}  // namespace
}  // namespace horalis
