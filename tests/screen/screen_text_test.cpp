#include "screen/screen_text.h"

#include <gtest/gtest.h>

#include "platform/scripted/scripted_platform.h"
#include "screen/saved_screen.h"
#include "support/screen_dump.h"

namespace horalis {
namespace {

class ScreenTextTest : public ::testing::Test {
 protected:
  ScriptedPlatform platform{{1995, 3, 5}, {9, 0, 0, 0}};
  ScreenState state{platform};
  TextScreen& screen = platform.Screen();
};

TEST_F(ScreenTextTest, AttributeRunGoesOnInTheNextRowAndKeepsCharacters) {
  state.console.GoTo(79, 3);
  state.console.Write("AB");
  SetAttributeRun(state, 79, 3, 4, 0x70);
  EXPECT_EQ(screen.Attribute(78, 3), 0x00);
  EXPECT_EQ(screen.Attribute(79, 3), 0x70);
  EXPECT_EQ(screen.Attribute(80, 3), 0x70);
  EXPECT_EQ(screen.Attribute(1, 4), 0x70);
  EXPECT_EQ(screen.Attribute(2, 4), 0x70);
  EXPECT_EQ(screen.Attribute(3, 4), 0x00);
  EXPECT_EQ(screen.Character(79, 3), 'A');
  EXPECT_EQ(state.console.WhereX(), 1);  // the cursor is not moved by the run
}

TEST_F(ScreenTextTest, AttributeRunStopsAtTheScreenEnd) {
  SetAttributeRun(state, 78, 25, 10, 0x70);
  EXPECT_EQ(screen.Attribute(80, 25), 0x70);
}

TEST_F(ScreenTextTest, ReadBackKeepsBlanks) {
  state.console.GoTo(21, 9);
  state.console.Write("07:30");
  state.console.GoTo(21, 12);
  state.console.Write("0");
  EXPECT_EQ(ReadScreenText(state, 12, 21, 21), "0");
  EXPECT_EQ(ReadScreenText(state, 9, 21, 27).size(), 7u);
  EXPECT_EQ(ReadScreenText(state, 9, 21, 25), "07:30");
  EXPECT_EQ(ReadScreenText(state, 9, 22, 21), "");
  EXPECT_EQ(ReadScreenText(state, 1, 1, 200).size(), 80u);
}

TEST_F(ScreenTextTest, BoxOfDoubleLines) {
  state.console.Window(1, 1, 80, 25);
  DrawBox(state.console, 3, 2, 8, 5);
  EXPECT_EQ(testing::ScreenText(screen, 2, 3, 8), "╔════╗");
  EXPECT_EQ(testing::ScreenText(screen, 3, 3, 8), "║    ║");
  EXPECT_EQ(testing::ScreenText(screen, 4, 3, 8), "║    ║");
  EXPECT_EQ(testing::ScreenText(screen, 5, 3, 8), "╚════╝");
  EXPECT_EQ(state.console.WhereX(), 9);  // behind the last corner
  EXPECT_EQ(state.console.WhereY(), 5);
  DrawBox(state.console, 10, 10, 11, 11);
  EXPECT_EQ(testing::ScreenText(screen, 10, 10, 11), "╔╗");
  EXPECT_EQ(testing::ScreenText(screen, 11, 10, 11), "╚╝");
}

TEST_F(ScreenTextTest, CursorShapeFollowsTheVideoSegment) {
  struct Case {
    std::uint16_t segment;
    bool visible;
    std::uint8_t start, end;
  } cases[] = {{kSegmentColour, false, 0x20, 7},
               {kSegmentColour, true, 6, 7},
               {kSegmentMonochrome, true, 12, 13},
               {kSegmentMonochrome, false, 0x20, 7}};
  for (const Case& c : cases) {
    state.videoSegment = c.segment;
    SetCursorVisible(state, c.visible);
    EXPECT_EQ(platform.GetCursorShape().start, c.start) << c.segment << c.visible;
    EXPECT_EQ(platform.GetCursorShape().end, c.end) << c.segment << c.visible;
    EXPECT_EQ(platform.GetCursorShape().Visible(), c.visible);
  }
}

TEST_F(ScreenTextTest, VideoSegmentOfEachAdapter) {
  struct Case {
    VideoAdapter adapter;
    std::uint16_t segment;
  } cases[] = {{VideoAdapter::kHercules, 0xB000}, {VideoAdapter::kNone, 0xB000},
               {VideoAdapter::kCga, 0xB800},      {VideoAdapter::kEga, 0xB800},
               {VideoAdapter::kVga, 0xB800},      {VideoAdapter::kEgaMono, 0xB000},
               {VideoAdapter::kMcga, 0xB800},     {VideoAdapter::kPc3270, 0xB800}};
  for (const Case& c : cases) {
    platform.SetVideoAdapter(c.adapter);
    SelectVideoSegment(state);
    EXPECT_EQ(state.videoSegment, c.segment) << static_cast<int>(c.adapter);
  }
}

TEST_F(ScreenTextTest, SavedScreenRestoresEveryByte) {
  for (std::size_t i = 0; i < kScreenBytes; ++i)
    screen.bytes[i] = static_cast<std::uint8_t>(i * 7);
  const ScreenBytes before = screen.bytes;
  SavedScreen saved(screen);
  state.console.ClearWindow();
  saved.RestoreTo(screen);
  EXPECT_EQ(screen.bytes, before);
}

}  // namespace
}  // namespace horalis
