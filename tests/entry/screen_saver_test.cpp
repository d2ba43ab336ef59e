// The idle screen saver as the main mask runs it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace horalis::testing {
namespace {

// The mask starts at 09:00:00, so the seconds value first changes one second later.
const CalendarDate kDate{1995, 3, 5};

struct Watch {
  std::string before;  // the screen when the idle time began
  std::string during;  // while the saver should be running, or not
  std::string after;   // after the key that follows
};

// Types `typed` into the mask, idles `seconds`, looks, idles 2 seconds more, looks again,
// presses `key`, and looks at the end.
Watch IdleThenPress(double seconds, Key key, Scenario& s, const std::string& typed = "04") {
  Watch watch;
  s.StartInMask().Type(typed);
  s.Then([&] { watch.before = s.Dump(); });
  s.Idle(seconds).Idle(2);
  s.Then([&] { watch.during = s.Dump(); });
  s.Press(key).Idle(1);  // no further key waiting: the loop acts on the one left over
  s.Run();
  watch.after = s.Dump();
  return watch;
}

TEST(ScreenSaver, StartsAtTheSixtiethChangeOfTheSeconds) {
  // 59 changes are counted by 09:00:59; the 60th comes at 09:01:00.
  for (const auto& [seconds, starts] : {std::pair{57.9, false}, std::pair{58.0, true}}) {
    Scenario s{kDate};
    const Watch watch = IdleThenPress(seconds, Key::kRight, s);  // 2 more seconds follow
    EXPECT_EQ(watch.during != watch.before, starts) << seconds;
    EXPECT_EQ(watch.during.find("cursor") != std::string::npos &&
                  watch.during.find(" hidden") != std::string::npos,
              starts)
        << seconds;
  }
}

// The moments at which the screen saver began, as times of day with milliseconds: a run of
// its 25 ms steps that does not follow straight on the one before is a new start.
class SaverStarts {
 public:
  SaverStarts(Scenario& s, TimeOfDay start) : s_(s), start_(start) {
    s.Platform().SetDelayObserver([this](int milliseconds) {
      const long now = s_.Platform().ElapsedMilliseconds();
      if (milliseconds == 25 && now != lastStepEnd_) starts_.push_back(TimeText(now));
      lastStepEnd_ = now + milliseconds;
    });
  }
  const std::vector<std::string>& Starts() const { return starts_; }

 private:
  std::string TimeText(long elapsed) const {
    const long ms = ((start_.hours * 60L + start_.minutes) * 60 + start_.seconds) * 1000 +
                    start_.hundredths * 10L + elapsed;
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld.%03ld", ms / 3600000 % 24, ms / 60000 % 60,
                  ms / 1000 % 60, ms % 1000);
    return text;
  }

  Scenario& s_;
  TimeOfDay start_;
  std::vector<std::string> starts_;
  long lastStepEnd_ = -1;
};

TEST(ScreenSaver, StartsAtTheMomentOfTheSixtiethChange) {
  // Each change of the seconds value is counted against the value last seen: a key starts
  // the count afresh, the mask's first look compares with 0, and after the saver the value
  // seen last is the one at which the saver began.
  struct Case {
    const char* what;
    TimeOfDay start;  // the clock when the program starts
    std::function<void(Scenario&)> keys;
    std::vector<std::string> starts;
  } cases[] = {
      {"a key on the full second",
       {9, 0, 0, 0},
       [](Scenario& s) { s.Type("0").Idle(200); },
       {"09:01:00.000"}},
      {"a key within the second",
       {9, 0, 0, 37},
       [](Scenario& s) { s.Type("0").Idle(200); },
       {"09:01:00.000"}},
      {"a key between two hundredths",
       {9, 0, 0, 0},
       [](Scenario& s) { s.Idle(10.515625).Type("0").Idle(200); },
       {"09:01:10.005"}},
      {"a key in the last second of a minute",
       {9, 0, 0, 0},
       [](Scenario& s) { s.Idle(59.5).Type("0").Idle(200); },
       {"09:01:59.000"}},
      {"no key: the mask opened on a full minute",
       {9, 0, 0, 0},
       [](Scenario& s) { s.Idle(200); },
       {"09:01:00.000"}},
      {"no key: the mask opened at half a minute, its first look counts",
       {9, 0, 30, 0},
       [](Scenario& s) { s.Idle(200); },
       {"09:01:29.000"}},
      {"the count begins again after the saver",
       {9, 0, 0, 0},
       [](Scenario& s) { s.Type("0").Idle(150.5).Press(Key::kRight).Idle(200); },
       {"09:01:00.000", "09:03:30.000"}},
      {"after the saver a change back to its second is no change",
       {9, 0, 0, 0},
       [](Scenario& s) { s.Type("0").Idle(179.5).Press(Key::kRight).Idle(200); },
       {"09:01:00.000", "09:04:00.000"}},
      {"over midnight",
       {23, 59, 30, 0},
       [](Scenario& s) { s.Type("0").Idle(200); },
       {"00:00:30.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate, c.start};
    s.StartInMask();
    const SaverStarts starts(s, c.start);
    c.keys(s);
    s.Press(Key::kRight);
    s.Run();
    EXPECT_EQ(starts.Starts(), c.starts);
  }
}

TEST(ScreenSaver, AnIdleMaskWakesOnceUntilTheSaverIsDue) {
  // The typing loop waits for a key or for the saver's moment, not for every second.
  struct Case {
    const char* what;
    TimeOfDay start;
    double idleBeforeKey;  // seconds of the saver that the key then ends; 0: no saver yet
  } cases[] = {
      {"from a key", {9, 0, 0, 0}, 0},
      {"from a key within a second", {9, 0, 0, 37}, 0},
      {"from the key that ended the saver", {9, 0, 0, 0}, 150.5},
      {"from the key that ended the saver in the last second of a minute", {9, 0, 0, 0}, 179.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate, c.start};
    long waitsAtKey = 0;
    std::vector<long> waitsToSaver;
    s.StartInMask().Type("0");
    if (c.idleBeforeKey > 0) s.Idle(c.idleBeforeKey).Press(Key::kRight);
    s.Then([&] {
      waitsAtKey = s.Platform().InputWaits();
      s.Platform().SetDelayObserver([&](int) {
        if (waitsToSaver.empty()) waitsToSaver.push_back(s.Platform().InputWaits() - waitsAtKey);
      });
    });
    s.Idle(300).Press(Key::kRight);
    s.Run();
    ASSERT_EQ(waitsToSaver.size(), 1u);
    EXPECT_LE(waitsToSaver[0], 2);
  }
}

TEST(ScreenSaver, PutsEveryByteBack) {
  Scenario s{kDate};
  const Watch watch = IdleThenPress(120, Key::kRight, s);
  EXPECT_NE(watch.during, watch.before);
  EXPECT_EQ(watch.after, watch.before);  // text, colours, highlight and cursor
}

TEST(ScreenSaver, TheEndingKeyIsConsumed) {
  struct Case {
    const char* what;
    Key key;
    int field;
  } cases[] = {
      {"Enter moves to the next field", Key::kEnter, 4},
      {"Tab does nothing", Key::kTab, 3},
      {"an extended key does not act", Key::kF1, 3},
  };
  for (const Case& c : cases) {
    Scenario s{kDate};
    const Watch watch = IdleThenPress(100, c.key, s);
    EXPECT_EQ(s.ActiveField(), c.field) << c.what;
    EXPECT_EQ(s.Text(6, 21, 22), "04") << c.what;  // F1 would have dropped it
    EXPECT_TRUE(s.CursorShown()) << c.what;
  }
  Scenario s{kDate};
  s.StartInMask().Type("0").Idle(100).Type("x").Type("1");
  s.Run();
  EXPECT_EQ(s.Text(6, 21, 22), "01");  // the x ended the saver and was not typed
}

TEST(ScreenSaver, AKeyStartsTheCountAfresh) {
  Scenario s{kDate};
  std::string before;
  std::string during;
  s.StartInMask().Idle(50).Press(Key::kRight);
  s.Then([&] { before = s.Dump(); });
  s.Idle(58.5);  // 59 changes since the key: not yet
  s.Then([&] { during = s.Dump(); });
  s.Run();
  EXPECT_EQ(during, before);
}

TEST(ScreenSaver, DoesNotRunOutsideTheTypingLoop) {
  struct Case {
    const char* what;
    Key key;
  } cases[] = {{"help window", Key::kF3}, {"end question", Key::kF10}};
  for (const Case& c : cases) {
    Scenario s{kDate};
    std::string before;
    std::string during;
    s.StartInMask().Press(c.key);
    s.Then([&] { before = s.Dump(); });
    s.Idle(300);
    s.Then([&] { during = s.Dump(); });
    s.Run();
    EXPECT_EQ(during, before) << c.what;
  }
}

}  // namespace
}  // namespace horalis::testing
