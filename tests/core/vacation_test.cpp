// The vacation of a year: what each status counts, the settings, the carried-over days used
// up first, and a whole year read from its month files.
#include "core/vacation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/month_file_fixture.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

TEST(Vacation, EachStatusCountsAsTheTableSays) {
  // 1 is a vacation day; 2, C, D and E are half days; nothing else is vacation, neither a
  // text outside the codes nor one of two characters.
  const struct {
    std::string status;
    double days;  // 0: no entry
  } cases[] = {
      {"0", 0},   {"1", 1}, {"2", 0.5}, {"3", 0},  {"4", 0}, {"5", 0},   {"6", 0},
      {"7", 0},   {"8", 0}, {"9", 0},   {"A", 0},  {"B", 0}, {"C", 0.5}, {"D", 0.5},
      {"E", 0.5}, {"F", 0}, {"G", 0},   {"H", 0},  {"I", 0}, {"J", 0},   {"K", 0},
      {"L", 0},   {"", 0},  {"11", 0},  {" 1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("status '" + c.status + "'");
    for (const bool own : {true, false}) {
      MonthSlot slot;
      slot.day = 14;
      slot.ownPassword = own;
      slot.record.SetText(day_field::kStatus, c.status);
      const std::optional<VacationEntry> entry = VacationEntryOf(6, slot);
      ASSERT_EQ(entry.has_value(), c.days != 0);
      if (!entry) continue;
      EXPECT_EQ(entry->month, 6);
      EXPECT_EQ(entry->day, 14);
      EXPECT_EQ(entry->days, c.days);
      EXPECT_EQ(entry->HalfDay(), c.days == 0.5);
      EXPECT_EQ(entry->ownPassword, own);
    }
  }
}

TEST(Vacation, SettingsAreReadByTheirFirstThreeCharacters) {
  const struct {
    const char* text;
    double days;
  } cases[] = {
      {"030", 30},
      {"022", 22},
      {"7", 7},
      {"", 0},
      {"1.5", 1.5},
      {"030 Tage", 30},
      {"30 Tage", 0} /* "30 " does not convert */,
      {"12.5", 0},
      {"abc", 0},
      {" 25", 25},
      {"-03", -3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VacationSettingDays(c.text), c.days) << "'" << c.text << "'";
}

TEST(Vacation, CarriedOverDaysAreUsedUpFirst) {
  const struct {
    const char* what;
    double entitlement, carriedOver, taken;
    double carriedOverLeft, entitlementLeft;
  } cases[] = {
      {"nothing taken", 30, 22, 0, 22, 30},
      {"less than carried over", 30, 22, 1.5, 20.5, 30},
      {"exactly the carried-over days", 30, 22, 22, 0, 30},
      {"beyond them from the new entitlement", 30, 22, 25.5, 0, 26.5},
      {"nothing carried over", 30, 0, 4, 0, 26},
      {"more than both: overdrawn", 30, 2, 35, 0, -3},
  };
  for (const auto& c : cases) {
    const VacationFigures v = WorkOutVacation(c.entitlement, c.carriedOver, c.taken);
    EXPECT_EQ(v.entitlement, c.entitlement) << c.what;
    EXPECT_EQ(v.carriedOver, c.carriedOver) << c.what;
    EXPECT_EQ(v.taken, c.taken) << c.what;
    EXPECT_EQ(v.carriedOverLeft, c.carriedOverLeft) << c.what;
    EXPECT_EQ(v.entitlementLeft, c.entitlementLeft) << c.what;
    // The rule on its own, as the account's lapse takes it.
    const CarriedOverUse use = UseCarriedOverFirst(c.carriedOver, c.taken);
    EXPECT_EQ(use.left, c.carriedOverLeft) << c.what;
    EXPECT_EQ(use.uncovered, c.entitlement - c.entitlementLeft) << c.what;
  }
}

TEST(Vacation, OnlyEntriesUnderTheCurrentPasswordAreTaken) {
  ParameterRecord parameters = DefaultParameters();
  parameters[ParameterSlot::vacationEntitlement] = "030";
  parameters[ParameterSlot::vacationCarriedOver] = "001";
  // Taken: 1 + 0.5 = 1.5; the 1 under another password is not. The one carried-over day
  // is used up and half a day comes out of the 30: 29.5 left.
  const std::vector<VacationEntry> entries = {{3, 1, 1, true}, {3, 2, 1, false}, {4, 7, 0.5, true}};
  const VacationFigures v = WorkOutVacation(parameters, entries);
  EXPECT_EQ(v.taken, 1.5);
  EXPECT_EQ(v.carriedOver, 1);
  EXPECT_EQ(v.entitlement, 30);
  EXPECT_EQ(v.carriedOverLeft, 0);
  EXPECT_EQ(v.entitlementLeft, 29.5);
}

class VacationYearOf1995 : public ::testing::Test {
 protected:
  void SetUp() override {
    StoredDay foreign = Worked(21, "07:00", "16:00", "1");
    foreign.password = "OTHER";
    WriteMonthFile("1995.03", {Worked(3, "07:00", "16:00", "1"), Worked(14, "07:00", "11:00", "D"),
                               Note(20, {"URLAUB"}, "1"), foreign, Worked(22)});
    WriteMonthFile("1995.06", {Worked(5, "07:00", "11:00", "2")});
    std::filesystem::create_directory("1995.08");                   // there, but cannot be read
    WriteMonthFile("1996.01", {Worked(2, "07:00", "16:00", "1")});  // another year
    parameters_[ParameterSlot::vacationEntitlement] = "030";
    parameters_[ParameterSlot::vacationCarriedOver] = "002";
  }

  TemporaryDirectory directory_;
  ParameterRecord parameters_ = DefaultParameters();
};

TEST_F(VacationYearOf1995, EntriesAndFigures) {
  const VacationYear year = ReadVacationYear("1995", parameters_);
  // Every vacation slot is an entry, the note of status 1 too and the day under another
  // password; the worked day of the 22nd is none.
  const std::vector<std::string> expected = {"3.3 1 own", "14.3 0.5 own", "20.3 1 own",
                                             "21.3 1 other", "5.6 0.5 own"};
  std::vector<std::string> entries;
  for (const VacationEntry& e : year.entries) {
    entries.push_back(std::to_string(e.day) + "." + std::to_string(e.month) + " " +
                      (e.days == 1 ? "1" : "0.5") + (e.ownPassword ? " own" : " other"));
  }
  EXPECT_EQ(entries, expected);
  // Taken 1 + 0.5 + 1 + 0.5 = 3; the 2 carried-over days are used up, the third comes
  // out of the 30: 0 and 29 left.
  EXPECT_EQ(year.figures.taken, 3);
  EXPECT_EQ(year.figures.carriedOver, 2);
  EXPECT_EQ(year.figures.entitlement, 30);
  EXPECT_EQ(year.figures.carriedOverLeft, 0);
  EXPECT_EQ(year.figures.entitlementLeft, 29);
  EXPECT_EQ(year.unreadableMonths, std::vector<int>{8});
  EXPECT_TRUE(year.complete);
}

TEST_F(VacationYearOf1995, TheWatchIsAskedBeforeEverySlotAndToldOfEachEntryAtOnce) {
  // March and June have files: 62 slots, each asked for before it is read. An entry is
  // told after its slot is read and before the next slot is asked for.
  std::string events;
  const VacationYear year =
      ReadVacationYear("1995", parameters_,
                       {[&] {
                          events += '?';
                          return true;
                        },
                        [&](const VacationEntry& e) { events += std::to_string(e.day); }});
  const std::string asked = [] {
    std::string s;
    for (int slot = 1; slot <= 31; ++slot)
      s += '?';
    return s;
  }();
  // March: slots 1-3, then the 3rd; 4-14, the 14th; 15-20, the 20th; 21, the 21st.
  const std::string march = asked.substr(0, 3) + "3" + asked.substr(0, 11) + "14" +
                            asked.substr(0, 6) + "20" + "?" + "21" + asked.substr(0, 10);
  const std::string june = asked.substr(0, 5) + "5" + asked.substr(0, 26);
  EXPECT_EQ(events, march + june);
  EXPECT_TRUE(year.complete);
}

TEST_F(VacationYearOf1995, AStopEndsTheReadingBeforeTheSlotAskedFor) {
  int asked = 0;
  std::vector<int> told;
  const VacationYear year = ReadVacationYear(
      "1995", parameters_,
      {[&] { return ++asked < 14; }, [&](const VacationEntry& e) { told.push_back(e.day); }});
  EXPECT_FALSE(year.complete);
  EXPECT_EQ(asked, 14);
  EXPECT_EQ(told, std::vector<int>{3}) << "the 14th is not read";
  ASSERT_EQ(year.entries.size(), 1u);
  EXPECT_EQ(year.figures.taken, 0) << "no figures for a reading stopped half-way";
}

}  // namespace
}  // namespace horalis::testing
