// The main mask offers an arrival stamped with `horalis kommt` for today, still open, as the
// KOMMTZEIT; any other horalis.stm (another day's, one that does not read) leaves the mask as
// it is without one, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"

namespace horalis::testing {
namespace {

constexpr CalendarDate kToday{1995, 3, 6};

// The dump of the mask after the start, horalis.stm holding `stamped` (none when empty).
std::string MaskWith(const std::string& stamped, const std::vector<KeyStep>& keys = {}) {
  Scenario s{kToday, {10, 30, 0, 0}};
  if (!stamped.empty()) s.WriteFile("horalis.stm", stamped);
  s.StartInMask("07:45", "16:30").Play(keys);
  s.Run();
  return s.Dump();
}

TEST(StampedArrival, TheMaskOffersTodaysOpenArrival) {
  const std::string without = MaskWith("");
  struct Case {
    const char* what;
    std::string stamped;
    std::string arrival;  // the KOMMTZEIT offered
  } cases[] = {
      {"today's open arrival", "1995-03-06 08:05\n", "08:05"},
      {"an arrival of yesterday left open: the last saved day's", "1995-03-05 08:05\n", "07:45"},
      {"one of tomorrow", "1995-03-07 08:05\n", "07:45"},
      {"a file that does not read", "1995-03-06 8:05\n", "07:45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string with = MaskWith(c.stamped);
    std::string expected = without;
    const std::string label = "KOMMTZEIT   :  ";
    const std::size_t at = expected.find(label + "07:45");
    ASSERT_NE(at, std::string::npos) << without;
    expected.replace(at + label.size(), 5, c.arrival);
    EXPECT_EQ(with, expected);
  }
}

TEST(StampedArrival, F1DrawsTheMaskWithItAgain) {
  const std::string stamped = "1995-03-06 08:05\n";
  // Over the offered times, then F1: the mask is drawn afresh with the stamped arrival.
  const std::string again =
      MaskWith(stamped, {Key::kDown, Key::kDown, std::string("0900"), Key::kF1});
  EXPECT_NE(again.find("KOMMTZEIT   :  08:05"), std::string::npos) << again;
}

}  // namespace
}  // namespace horalis::testing
