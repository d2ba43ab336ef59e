/*
 * Hands small JSON exports to ReadTimewarriorImport and checks both halves of its result: the days
 * it built and the texts in notRead for what it left out. The stamps in the input are UTC while
 * the expected dates and times are local, so the fixture sets the zone before a test body runs and
 * the expectations hold only under it. ExpectDays compares the days in order, field by field. An
 * empty tag map leaves the status open; the test of the tags passes a map of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/calendar_date.h"
#include "import/import_formats.h"

namespace horalis {
namespace {

// The days are local days of the process's time zone: these tests count in Berlin's, and
// put back the zone they found.
class TimewarriorImport : public testing::Test {
 protected:
  // The old value is copied into a string before setenv, which may invalidate the pointer getenv
  // returned. tzset makes the C library take up the new zone; changing the variable alone need not
  // reach its conversions.
  void SetUp() override {
    if (const char* zone = std::getenv("TZ")) saved_ = zone;
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
  }
  // An empty saved_ means TZ was not set at all, which differs from TZ set to an empty text, so
  // the variable is removed rather than emptied.
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

struct ReadDay {
  std::string date;  // ISO
  std::string arrival;
  std::string leave;
  // No value when no tag of the day is in the map; that is not the same as an empty status.
  std::optional<std::string> status;
  std::string source;
  std::vector<std::string> notes;
};

// The size check guards the indexing below. A failed ASSERT leaves only this function, so the
// calling test goes on after it.
void ExpectDays(const ImportInput& input, const std::vector<ReadDay>& expected) {
  ASSERT_EQ(input.days.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ImportDay& day = input.days[i];
    EXPECT_EQ(IsoText(day.date), expected[i].date) << i;
    EXPECT_EQ(day.arrival, expected[i].arrival) << i;
    EXPECT_EQ(day.leave, expected[i].leave) << i;
    EXPECT_EQ(day.status, expected[i].status) << i;
    EXPECT_EQ(day.source, expected[i].source) << i;
    EXPECT_EQ(day.notes, expected[i].notes) << i;
    // Holds for all the cases here: tags such as "projekt" are not carried into the remark.
    EXPECT_EQ(day.remark, "") << i;
  }
}

const std::map<std::string, std::string> kNoTags;

// The first interval ends at 12:00 local time and the second starts at 12:30, hence the gap. The
// end 15:00:45Z becomes 16:00: the seconds are dropped, not rounded up. An interval with an id is
// named by it, with an @.
TEST_F(TimewarriorImport, TwoIntervalsOfAWinterDayWithTheirGap) {
  // UTC+1 in January: 06:30Z is 07:30 in Berlin.
  const ImportInput input = ReadTimewarriorImport(
      R"([{"id":2,"start":"20250103T063000Z","end":"20250103T110000Z","tags":["projekt"]},
          {"id":1,"start":"20250103T113000Z","end":"20250103T150045Z"}])",
      kNoTags);
  EXPECT_TRUE(input.notRead.empty());
  ExpectDays(
      input,
      {{"2025-01-03", "07:30", "16:00", std::nullopt, "Intervalle @2, @1", {"Lücke 12:00-12:30"}}});
}

// In local time the intervals are 07:30-12:00, 11:00-11:30 and 11:45-16:00. The third starts after
// the second has ended but before the first has, so a gap must be measured from the latest end so
// far; measured from the second it would be 11:30-11:45. Without ids the intervals are named by
// their position, counted from 1 and without an @.
TEST_F(TimewarriorImport, SummerTimeIsTwoHoursAheadAndOverlapsLeaveNoGap) {
  const ImportInput input = ReadTimewarriorImport(
      R"([{"start":"20250704T053000Z","end":"20250704T100000Z"},
          {"start":"20250704T090000Z","end":"20250704T093000Z"},
          {"start":"20250704T094500Z","end":"20250704T140000Z"}])",
      kNoTags);
  EXPECT_TRUE(input.notRead.empty());
  ExpectDays(input, {{"2025-07-04", "07:30", "16:00", std::nullopt, "Intervalle 1, 2, 3", {}}});
}

// The first day can end no later than 23:59, and the second starts at 00:00. Both parts keep the
// interval's name, and each day has its own note, so neither looks like a complete interval.
TEST_F(TimewarriorImport, IntervalAcrossLocalMidnightIsSplitAndNamed) {
  // 21:00Z on 31 March is 23:00 summer time; the interval ends at 02:30 local.
  const ImportInput input = ReadTimewarriorImport(
      R"([{"id":1,"start":"20250331T210000Z","end":"20250401T003000Z"}])", kNoTags);
  EXPECT_TRUE(input.notRead.empty());
  ExpectDays(input,
             {{"2025-03-31",
               "23:00",
               "23:59",
               std::nullopt,
               "Intervall @1",
               {"Intervall @1 über Mitternacht geteilt: bis 23:59 hier, ab 00:00 am 01.04.2025"}},
              {"2025-04-01",
               "00:00",
               "02:30",
               std::nullopt,
               "Intervall @1",
               {"Intervall @1 über Mitternacht geteilt: ab 00:00 hier"}}});
}

// The later day comes first in the input, so the order of the days cannot come from it; the names
// still count input positions, 2 before 1. The same local 08:00 is 07:00Z on the 28th and 06:00Z
// on the 31st, so the offset must be taken per stamp.
TEST_F(TimewarriorImport, DaysInCalendarOrderAcrossTheSwitchToSummerTime) {
  // Berlin moves from UTC+1 to UTC+2 at 01:00Z on 30 March 2025.
  const ImportInput input = ReadTimewarriorImport(
      R"([{"start":"20250331T060000Z","end":"20250331T140000Z"},
          {"start":"20250328T070000Z","end":"20250328T150000Z"}])",
      kNoTags);
  ExpectDays(input, {{"2025-03-28", "08:00", "16:00", std::nullopt, "Intervall 2", {}},
                     {"2025-03-31", "08:00", "16:00", std::nullopt, "Intervall 1", {}}});
}

// One bad element does not spoil the rest: the interval with id 4 still gives its day. The
// messages follow the input order. The bare number 17 has no id, so it is named by its position,
// "Intervall 4", which is not the "@4" of the first element.
TEST_F(TimewarriorImport, OpenAndBrokenIntervalsAreLeftOutAndNamed) {
  const ImportInput input = ReadTimewarriorImport(
      R"([{"id":4,"start":"20250106T070000Z","end":"20250106T150000Z"},
          {"id":3,"start":"20250107T070000Z","end":"20250107T060000Z"},
          {"id":2,"start":"2025-01-08T07:00:00Z","end":"20250108T150000Z"},
          17,
          {"id":1,"start":"20250109T070000Z","tags":["urlaub"]}])",
      kNoTags);
  EXPECT_EQ(input.notRead,
            (std::vector<std::string>{"Intervall @3: kein Ende JJJJMMTTTHHMMSSZ nach dem Beginn",
                                      "Intervall @2: kein Beginn JJJJMMTTTHHMMSSZ",
                                      "Intervall 4: kein Intervall",
                                      "Intervall @1: ohne Ende (läuft noch), nicht übernommen"}));
  ExpectDays(input, {{"2025-01-06", "08:00", "16:00", std::nullopt, "Intervall @4", {}}});
}

// The unmapped "büro" is passed over, so "urlaub" of the first interval settles the day's status.
// In the second interval "krank" stands first but comes too late and is only noted; "urlaub" again
// agrees and gives no note. The next day starts afresh, with no status.
TEST_F(TimewarriorImport, FirstMappedTagGivesTheStatusAnotherOneIsNamed) {
  const std::map<std::string, std::string> tagStatus = {{"urlaub", "1"}, {"krank", "2"}};
  const ImportInput input = ReadTimewarriorImport(
      R"([{"start":"20250106T070000Z","end":"20250106T110000Z","tags":["büro","urlaub"]},
          {"start":"20250106T120000Z","end":"20250106T150000Z","tags":["krank","urlaub"]},
          {"start":"20250107T070000Z","end":"20250107T150000Z","tags":["büro"]}])",
      tagStatus);
  ExpectDays(
      input,
      {{"2025-01-06",
        "08:00",
        "16:00",
        "1",
        "Intervalle 1, 2",
        {"Lücke 12:00-13:00", "Tag krank (Status 2) nicht genommen: Tag urlaub gibt Status 1"}},
       {"2025-01-07", "08:00", "16:00", std::nullopt, "Intervall 3", {}}});
}

// An empty text, an array broken off and a complete object that is no array: each gives no days
// and exactly one message, not an exception.
TEST_F(TimewarriorImport, TextThatIsNoExportReadsNothing) {
  for (const char* text : {"", "[{", R"({"start":"20250106T070000Z"})"}) {
    const ImportInput input = ReadTimewarriorImport(text, kNoTags);
    EXPECT_TRUE(input.days.empty()) << text;
    ASSERT_EQ(input.notRead.size(), 1U) << text;
  }
}

}  // namespace
}  // namespace horalis
