// The public holidays of the German states: Easter over published tables, every state's
// holidays of 2016 to 2026 as the calendars list them, the rules that changed at their
// edges, the days that hold only in some municipalities, and the codes of the states.
#include "account/holidays.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/calendar_date_printer.h"

namespace horalis {
namespace {

constexpr State kAllStates[] = {State::BW, State::BY, State::BE, State::BB, State::HB, State::HH,
                                State::HE, State::MV, State::NI, State::NW, State::RP, State::SL,
                                State::SN, State::ST, State::SH, State::TH};

// "2026-04-03 Karfreitag", one line per holiday: a failing comparison shows the lists.
std::vector<std::string> Listed(int year, const HolidayRegion& region) {
  std::vector<std::string> lines;
  for (const Holiday& holiday : HolidaysOf(year, region))
    lines.push_back(IsoText(holiday.date) + " " + holiday.name);
  return lines;
}

std::vector<std::string> Listed(int year, State state) {
  return Listed(year, HolidayRegion{state, false, std::nullopt});
}

bool Lists(int year, const HolidayRegion& region, std::string_view line) {
  for (const std::string& listed : Listed(year, region))
    if (listed == line) return true;
  return false;
}

TEST(EasterSunday, PublishedDates) {
  const struct {
    int year;
    int month;
    int day;
  } cases[] = {
      // The years in which Gauss's short formula without its two exceptions is a week late.
      {1954, 4, 18},
      {1981, 4, 19},
      {2049, 4, 18},
      {2076, 4, 19},
      // The earliest and the latest Easter, and dates from the table of the Astronomical
      // Society of South Australia.
      {1700, 4, 11},
      {1818, 3, 22},
      {1886, 4, 25},
      {1891, 3, 29},
      {1943, 4, 25},
      {2038, 4, 25},
      {2135, 4, 3},
      {2285, 3, 22},
      // 1990 to 2000 (a public calendar's Maundy Thursdays, three days before).
      {1990, 4, 15},
      {1991, 3, 31},
      {1992, 4, 19},
      {1993, 4, 11},
      {1994, 4, 3},
      {1995, 4, 16},
      {1996, 4, 7},
      {1997, 3, 30},
      {1998, 4, 12},
      {1999, 4, 4},
      {2000, 4, 23},
      // 2001 to 2066 (OEIS A060958).
      {2001, 4, 15},
      {2002, 3, 31},
      {2003, 4, 20},
      {2004, 4, 11},
      {2005, 3, 27},
      {2006, 4, 16},
      {2007, 4, 8},
      {2008, 3, 23},
      {2009, 4, 12},
      {2010, 4, 4},
      {2011, 4, 24},
      {2012, 4, 8},
      {2013, 3, 31},
      {2014, 4, 20},
      {2015, 4, 5},
      {2016, 3, 27},
      {2017, 4, 16},
      {2018, 4, 1},
      {2019, 4, 21},
      {2020, 4, 12},
      {2021, 4, 4},
      {2022, 4, 17},
      {2023, 4, 9},
      {2024, 3, 31},
      {2025, 4, 20},
      {2026, 4, 5},
      {2027, 3, 28},
      {2028, 4, 16},
      {2029, 4, 1},
      {2030, 4, 21},
      {2031, 4, 13},
      {2032, 3, 28},
      {2033, 4, 17},
      {2034, 4, 9},
      {2035, 3, 25},
      {2036, 4, 13},
      {2037, 4, 5},
      {2039, 4, 10},
      {2040, 4, 1},
      {2041, 4, 21},
      {2042, 4, 6},
      {2043, 3, 29},
      {2044, 4, 17},
      {2045, 4, 9},
      {2046, 3, 25},
      {2047, 4, 14},
      {2048, 4, 5},
      {2050, 4, 10},
      {2051, 4, 2},
      {2052, 4, 21},
      {2053, 4, 6},
      {2054, 3, 29},
      {2055, 4, 18},
      {2056, 4, 2},
      {2057, 4, 22},
      {2058, 4, 14},
      {2059, 3, 30},
      {2060, 4, 18},
      {2061, 4, 10},
      {2062, 3, 26},
      {2063, 4, 15},
      {2064, 4, 6},
      {2065, 3, 29},
      {2066, 4, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(EasterSunday(c.year), (CalendarDate{c.year, c.month, c.day}));
  }
}

TEST(EasterSunday, ASundayFromTheTwentySecondOfMarchToTheTwentyFifthOfApril) {
  for (int year = 1583; year <= 9999; ++year) {
    const CalendarDate easter = EasterSunday(year);
    ASSERT_TRUE(IsValidDate(easter)) << year;
    ASSERT_EQ(Weekday(easter), 7) << IsoText(easter);
    ASSERT_GE(easter, (CalendarDate{year, 3, 22}));
    ASSERT_LE(easter, (CalendarDate{year, 4, 25}));
  }
}

// Every state's holidays as the published calendars list them, one table a year: the date,
// the name, and the states in which it holds ("alle": every state). Mariä Himmelfahrt is
// listed for Bavaria as in most of its municipalities; Fronleichnam in Saxony and
// Thuringia holds only in some and is not listed.
struct Row {
  std::string_view monthAndDay;
  std::string_view name;
  std::string_view states;
};
struct YearOfHolidays {
  int year;
  std::vector<Row> rows;
};

const std::vector<YearOfHolidays> kCalendars = {
    {2016,
     {{"01-01", "Neujahr", "alle"},
      {"01-06", "Heilige Drei Könige", "BW BY ST"},
      {"03-25", "Karfreitag", "alle"},
      {"03-27", "Ostersonntag", "BB"},
      {"03-28", "Ostermontag", "alle"},
      {"05-01", "Tag der Arbeit", "alle"},
      {"05-05", "Christi Himmelfahrt", "alle"},
      {"05-15", "Pfingstsonntag", "BB"},
      {"05-16", "Pfingstmontag", "alle"},
      {"05-26", "Fronleichnam", "BW BY HE NW RP SL"},
      {"08-15", "Mariä Himmelfahrt", "BY SL"},
      {"10-03", "Tag der Deutschen Einheit", "alle"},
      {"10-31", "Reformationstag", "BB MV SN ST TH"},
      {"11-01", "Allerheiligen", "BW BY NW RP SL"},
      {"11-16", "Buß- und Bettag", "SN"},
      {"12-25", "1. Weihnachtstag", "alle"},
      {"12-26", "2. Weihnachtstag", "alle"}}},
    {2017,
     {{"01-01", "Neujahr", "alle"},
      {"01-06", "Heilige Drei Könige", "BW BY ST"},
      {"04-14", "Karfreitag", "alle"},
      {"04-16", "Ostersonntag", "BB"},
      {"04-17", "Ostermontag", "alle"},
      {"05-01", "Tag der Arbeit", "alle"},
      {"05-25", "Christi Himmelfahrt", "alle"},
      {"06-04", "Pfingstsonntag", "BB"},
      {"06-05", "Pfingstmontag", "alle"},
      {"06-15", "Fronleichnam", "BW BY HE NW RP SL"},
      {"08-15", "Mariä Himmelfahrt", "BY SL"},
      {"10-03", "Tag der Deutschen Einheit", "alle"},
      {"10-31", "Reformationstag", "alle"},
      {"11-01", "Allerheiligen", "BW BY NW RP SL"},
      {"11-22", "Buß- und Bettag", "SN"},
      {"12-25", "1. Weihnachtstag", "alle"},
      {"12-26", "2. Weihnachtstag", "alle"}}},
    {2018,
     {{"01-01", "Neujahr", "alle"},
      {"01-06", "Heilige Drei Könige", "BW BY ST"},
      {"03-30", "Karfreitag", "alle"},
      {"04-01", "Ostersonntag", "BB"},
      {"04-02", "Ostermontag", "alle"},
      {"05-01", "Tag der Arbeit", "alle"},
      {"05-10", "Christi Himmelfahrt", "alle"},
      {"05-20", "Pfingstsonntag", "BB"},
      {"05-21", "Pfingstmontag", "alle"},
      {"05-31", "Fronleichnam", "BW BY HE NW RP SL"},
      {"08-15", "Mariä Himmelfahrt", "BY SL"},
      {"10-03", "Tag der Deutschen Einheit", "alle"},
      {"10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH"},
      {"11-01", "Allerheiligen", "BW BY NW RP SL"},
      {"11-21", "Buß- und Bettag", "SN"},
      {"12-25", "1. Weihnachtstag", "alle"},
      {"12-26", "2. Weihnachtstag", "alle"}}},
    {2019,
     {{"01-01", "Neujahr", "alle"},
      {"01-06", "Heilige Drei Könige", "BW BY ST"},
      {"03-08", "Internationaler Frauentag", "BE"},
      {"04-19", "Karfreitag", "alle"},
      {"04-21", "Ostersonntag", "BB"},
      {"04-22", "Ostermontag", "alle"},
      {"05-01", "Tag der Arbeit", "alle"},
      {"05-30", "Christi Himmelfahrt", "alle"},
      {"06-09", "Pfingstsonntag", "BB"},
      {"06-10", "Pfingstmontag", "alle"},
      {"06-20", "Fronleichnam", "BW BY HE NW RP SL"},
      {"08-15", "Mariä Himmelfahrt", "BY SL"},
      {"09-20", "Weltkindertag", "TH"},
      {"10-03", "Tag der Deutschen Einheit", "alle"},
      {"10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH"},
      {"11-01", "Allerheiligen", "BW BY NW RP SL"},
      {"11-20", "Buß- und Bettag", "SN"},
      {"12-25", "1. Weihnachtstag", "alle"},
      {"12-26", "2. Weihnachtstag", "alle"}}},
    {2020,
     {{"01-01", "Neujahr", "alle"},
      {"01-06", "Heilige Drei Könige", "BW BY ST"},
      {"03-08", "Internationaler Frauentag", "BE"},
      {"04-10", "Karfreitag", "alle"},
      {"04-12", "Ostersonntag", "BB"},
      {"04-13", "Ostermontag", "alle"},
      {"05-01", "Tag der Arbeit", "alle"},
      {"05-08", "Tag der Befreiung", "BE"},
      {"05-21", "Christi Himmelfahrt", "alle"},
      {"05-31", "Pfingstsonntag", "BB"},
      {"06-01", "Pfingstmontag", "alle"},
      {"06-11", "Fronleichnam", "BW BY HE NW RP SL"},
      {"08-15", "Mariä Himmelfahrt", "BY SL"},
      {"09-20", "Weltkindertag", "TH"},
      {"10-03", "Tag der Deutschen Einheit", "alle"},
      {"10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH"},
      {"11-01", "Allerheiligen", "BW BY NW RP SL"},
      {"11-18", "Buß- und Bettag", "SN"},
      {"12-25", "1. Weihnachtstag", "alle"},
      {"12-26", "2. Weihnachtstag", "alle"}}},
    {2021,
     {{"01-01", "Neujahr", "alle"},
      {"01-06", "Heilige Drei Könige", "BW BY ST"},
      {"03-08", "Internationaler Frauentag", "BE"},
      {"04-02", "Karfreitag", "alle"},
      {"04-04", "Ostersonntag", "BB"},
      {"04-05", "Ostermontag", "alle"},
      {"05-01", "Tag der Arbeit", "alle"},
      {"05-13", "Christi Himmelfahrt", "alle"},
      {"05-23", "Pfingstsonntag", "BB"},
      {"05-24", "Pfingstmontag", "alle"},
      {"06-03", "Fronleichnam", "BW BY HE NW RP SL"},
      {"08-15", "Mariä Himmelfahrt", "BY SL"},
      {"09-20", "Weltkindertag", "TH"},
      {"10-03", "Tag der Deutschen Einheit", "alle"},
      {"10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH"},
      {"11-01", "Allerheiligen", "BW BY NW RP SL"},
      {"11-17", "Buß- und Bettag", "SN"},
      {"12-25", "1. Weihnachtstag", "alle"},
      {"12-26", "2. Weihnachtstag", "alle"}}},
    {2022,
     {{"01-01", "Neujahr", "alle"},
      {"01-06", "Heilige Drei Könige", "BW BY ST"},
      {"03-08", "Internationaler Frauentag", "BE"},
      {"04-15", "Karfreitag", "alle"},
      {"04-17", "Ostersonntag", "BB"},
      {"04-18", "Ostermontag", "alle"},
      {"05-01", "Tag der Arbeit", "alle"},
      {"05-26", "Christi Himmelfahrt", "alle"},
      {"06-05", "Pfingstsonntag", "BB"},
      {"06-06", "Pfingstmontag", "alle"},
      {"06-16", "Fronleichnam", "BW BY HE NW RP SL"},
      {"08-15", "Mariä Himmelfahrt", "BY SL"},
      {"09-20", "Weltkindertag", "TH"},
      {"10-03", "Tag der Deutschen Einheit", "alle"},
      {"10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH"},
      {"11-01", "Allerheiligen", "BW BY NW RP SL"},
      {"11-16", "Buß- und Bettag", "SN"},
      {"12-25", "1. Weihnachtstag", "alle"},
      {"12-26", "2. Weihnachtstag", "alle"}}},
    {2023,
     {{"01-01", "Neujahr", "alle"},
      {"01-06", "Heilige Drei Könige", "BW BY ST"},
      {"03-08", "Internationaler Frauentag", "BE MV"},
      {"04-07", "Karfreitag", "alle"},
      {"04-09", "Ostersonntag", "BB"},
      {"04-10", "Ostermontag", "alle"},
      {"05-01", "Tag der Arbeit", "alle"},
      {"05-18", "Christi Himmelfahrt", "alle"},
      {"05-28", "Pfingstsonntag", "BB"},
      {"05-29", "Pfingstmontag", "alle"},
      {"06-08", "Fronleichnam", "BW BY HE NW RP SL"},
      {"08-15", "Mariä Himmelfahrt", "BY SL"},
      {"09-20", "Weltkindertag", "TH"},
      {"10-03", "Tag der Deutschen Einheit", "alle"},
      {"10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH"},
      {"11-01", "Allerheiligen", "BW BY NW RP SL"},
      {"11-22", "Buß- und Bettag", "SN"},
      {"12-25", "1. Weihnachtstag", "alle"},
      {"12-26", "2. Weihnachtstag", "alle"}}},
    {2024,
     {{"01-01", "Neujahr", "alle"},
      {"01-06", "Heilige Drei Könige", "BW BY ST"},
      {"03-08", "Internationaler Frauentag", "BE MV"},
      {"03-29", "Karfreitag", "alle"},
      {"03-31", "Ostersonntag", "BB"},
      {"04-01", "Ostermontag", "alle"},
      {"05-01", "Tag der Arbeit", "alle"},
      {"05-09", "Christi Himmelfahrt", "alle"},
      {"05-19", "Pfingstsonntag", "BB"},
      {"05-20", "Pfingstmontag", "alle"},
      {"05-30", "Fronleichnam", "BW BY HE NW RP SL"},
      {"08-15", "Mariä Himmelfahrt", "BY SL"},
      {"09-20", "Weltkindertag", "TH"},
      {"10-03", "Tag der Deutschen Einheit", "alle"},
      {"10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH"},
      {"11-01", "Allerheiligen", "BW BY NW RP SL"},
      {"11-20", "Buß- und Bettag", "SN"},
      {"12-25", "1. Weihnachtstag", "alle"},
      {"12-26", "2. Weihnachtstag", "alle"}}},
    {2025,
     {{"01-01", "Neujahr", "alle"},
      {"01-06", "Heilige Drei Könige", "BW BY ST"},
      {"03-08", "Internationaler Frauentag", "BE MV"},
      {"04-18", "Karfreitag", "alle"},
      {"04-20", "Ostersonntag", "BB"},
      {"04-21", "Ostermontag", "alle"},
      {"05-01", "Tag der Arbeit", "alle"},
      {"05-08", "Tag der Befreiung", "BE"},
      {"05-29", "Christi Himmelfahrt", "alle"},
      {"06-08", "Pfingstsonntag", "BB"},
      {"06-09", "Pfingstmontag", "alle"},
      {"06-19", "Fronleichnam", "BW BY HE NW RP SL"},
      {"08-15", "Mariä Himmelfahrt", "BY SL"},
      {"09-20", "Weltkindertag", "TH"},
      {"10-03", "Tag der Deutschen Einheit", "alle"},
      {"10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH"},
      {"11-01", "Allerheiligen", "BW BY NW RP SL"},
      {"11-19", "Buß- und Bettag", "SN"},
      {"12-25", "1. Weihnachtstag", "alle"},
      {"12-26", "2. Weihnachtstag", "alle"}}},
    {2026,
     {{"01-01", "Neujahr", "alle"},
      {"01-06", "Heilige Drei Könige", "BW BY ST"},
      {"03-08", "Internationaler Frauentag", "BE MV"},
      {"04-03", "Karfreitag", "alle"},
      {"04-05", "Ostersonntag", "BB"},
      {"04-06", "Ostermontag", "alle"},
      {"05-01", "Tag der Arbeit", "alle"},
      {"05-14", "Christi Himmelfahrt", "alle"},
      {"05-24", "Pfingstsonntag", "BB"},
      {"05-25", "Pfingstmontag", "alle"},
      {"06-04", "Fronleichnam", "BW BY HE NW RP SL"},
      {"08-15", "Mariä Himmelfahrt", "BY SL"},
      {"09-20", "Weltkindertag", "TH"},
      {"10-03", "Tag der Deutschen Einheit", "alle"},
      {"10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH"},
      {"11-01", "Allerheiligen", "BW BY NW RP SL"},
      {"11-18", "Buß- und Bettag", "SN"},
      {"12-25", "1. Weihnachtstag", "alle"},
      {"12-26", "2. Weihnachtstag", "alle"}}},
};

bool HoldsIn(std::string_view states, std::string_view code) {
  if (states == "alle") return true;
  for (std::size_t start = 0; start < states.size(); start += 3)
    if (states.substr(start, 2) == code) return true;
  return false;
}

TEST(Holidays, EveryStateFrom2016To2026AsTheCalendarsListThem) {
  for (const YearOfHolidays& calendar : kCalendars) {
    for (const State state : kAllStates) {
      SCOPED_TRACE(std::to_string(calendar.year) + " " + std::string(StateCode(state)));
      std::vector<std::string> expected;
      for (const Row& row : calendar.rows)
        if (HoldsIn(row.states, StateCode(state)))
          expected.push_back(std::to_string(calendar.year) + "-" + std::string(row.monthAndDay) +
                             " " + std::string(row.name));
      EXPECT_EQ(Listed(calendar.year, state), expected);
    }
  }
}

TEST(Holidays, The1990sOfAnOldAndANewState) {
  // 17 June was the Tag der deutschen Einheit of the Federal Republic until the 3 October
  // took its place; Buß- und Bettag held everywhere until 1994; Reformationstag and the
  // Sundays of Easter and Whitsun in Brandenburg.
  EXPECT_EQ(
      Listed(1990, State::HE),
      (std::vector<std::string>{
          "1990-01-01 Neujahr", "1990-04-13 Karfreitag", "1990-04-16 Ostermontag",
          "1990-05-01 Tag der Arbeit", "1990-05-24 Christi Himmelfahrt", "1990-06-04 Pfingstmontag",
          "1990-06-14 Fronleichnam", "1990-06-17 Tag der deutschen Einheit",
          "1990-10-03 Tag der Deutschen Einheit", "1990-11-21 Buß- und Bettag",
          "1990-12-25 1. Weihnachtstag", "1990-12-26 2. Weihnachtstag"}));
  EXPECT_EQ(Listed(1990, State::BB),
            (std::vector<std::string>{
                "1990-01-01 Neujahr", "1990-04-13 Karfreitag", "1990-04-15 Ostersonntag",
                "1990-04-16 Ostermontag", "1990-05-01 Tag der Arbeit",
                "1990-05-24 Christi Himmelfahrt", "1990-06-03 Pfingstsonntag",
                "1990-06-04 Pfingstmontag", "1990-10-03 Tag der Deutschen Einheit",
                "1990-10-31 Reformationstag", "1990-11-21 Buß- und Bettag",
                "1990-12-25 1. Weihnachtstag", "1990-12-26 2. Weihnachtstag"}));
  EXPECT_EQ(Listed(1995, State::SH),
            (std::vector<std::string>{
                "1995-01-01 Neujahr", "1995-04-14 Karfreitag", "1995-04-17 Ostermontag",
                "1995-05-01 Tag der Arbeit", "1995-05-25 Christi Himmelfahrt",
                "1995-06-05 Pfingstmontag", "1995-10-03 Tag der Deutschen Einheit",
                "1995-12-25 1. Weihnachtstag", "1995-12-26 2. Weihnachtstag"}));
}

TEST(Holidays, RulesThatChangedAtTheirEdges) {
  const struct {
    int year;
    State state;
    std::string_view line;
    bool listed;
  } cases[] = {
      // Nothing before 1990.
      {1989, State::HE, "1989-12-25 1. Weihnachtstag", false},
      {1989, State::BB, "1989-01-01 Neujahr", false},
      // 17 June only in 1990, only in the West and in Berlin; 3 October from 1990 everywhere.
      {1990, State::BE, "1990-06-17 Tag der deutschen Einheit", true},
      {1990, State::SH, "1990-06-17 Tag der deutschen Einheit", true},
      {1990, State::SN, "1990-06-17 Tag der deutschen Einheit", false},
      {1991, State::HE, "1991-06-17 Tag der deutschen Einheit", false},
      {1990, State::TH, "1990-10-03 Tag der Deutschen Einheit", true},
      {1990, State::BW, "1990-10-03 Tag der Deutschen Einheit", true},
      // Heilige Drei Könige in Saxony-Anhalt from 1993.
      {1992, State::ST, "1992-01-06 Heilige Drei Könige", false},
      {1993, State::ST, "1993-01-06 Heilige Drei Könige", true},
      {1990, State::BW, "1990-01-06 Heilige Drei Könige", true},
      // Buß- und Bettag everywhere until 1994, in Saxony on.
      {1994, State::HE, "1994-11-16 Buß- und Bettag", true},
      {1994, State::BB, "1994-11-16 Buß- und Bettag", true},
      {1995, State::HE, "1995-11-22 Buß- und Bettag", false},
      {1995, State::BB, "1995-11-22 Buß- und Bettag", false},
      {1994, State::SN, "1994-11-16 Buß- und Bettag", true},
      {1995, State::SN, "1995-11-22 Buß- und Bettag", true},
      // Reformationstag: the new states from 1990; everywhere in 2017; four more from 2018.
      {1990, State::MV, "1990-10-31 Reformationstag", true},
      {1990, State::NI, "1990-10-31 Reformationstag", false},
      {2016, State::HB, "2016-10-31 Reformationstag", false},
      {2017, State::BY, "2017-10-31 Reformationstag", true},
      {2017, State::BE, "2017-10-31 Reformationstag", true},
      {2018, State::BY, "2018-10-31 Reformationstag", false},
      {2018, State::BE, "2018-10-31 Reformationstag", false},
      {2018, State::HH, "2018-10-31 Reformationstag", true},
      // Internationaler Frauentag: Berlin from 2019, Mecklenburg-Vorpommern from 2023.
      {2018, State::BE, "2018-03-08 Internationaler Frauentag", false},
      {2019, State::BE, "2019-03-08 Internationaler Frauentag", true},
      {2022, State::MV, "2022-03-08 Internationaler Frauentag", false},
      {2023, State::MV, "2023-03-08 Internationaler Frauentag", true},
      {2023, State::BB, "2023-03-08 Internationaler Frauentag", false},
      // Weltkindertag in Thuringia from 2019.
      {2018, State::TH, "2018-09-20 Weltkindertag", false},
      {2019, State::TH, "2019-09-20 Weltkindertag", true},
      // Berlin's one-off days.
      {2019, State::BE, "2019-05-08 Tag der Befreiung", false},
      {2020, State::BE, "2020-05-08 Tag der Befreiung", true},
      {2021, State::BE, "2021-05-08 Tag der Befreiung", false},
      {2024, State::BE, "2024-05-08 Tag der Befreiung", false},
      {2025, State::BE, "2025-05-08 Tag der Befreiung", true},
      {2030, State::BE, "2030-05-08 Tag der Befreiung", false},
      {2020, State::BB, "2020-05-08 Tag der Befreiung", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(StateCode(c.state)) + " " + std::string(c.line));
    EXPECT_EQ(Lists(c.year, HolidayRegion{c.state, false, std::nullopt}, c.line), c.listed);
  }
  EXPECT_TRUE(HolidaysOf(1989, HolidayRegion{State::BY, true, true}).empty());
  EXPECT_TRUE(HolidaysOf(1, HolidayRegion{State::SN, false, true}).empty());
}

TEST(Holidays, TwoOnOneDayAreOneEntry) {
  // Christi Himmelfahrt fell on 1 May in 2008.
  for (const State state : kAllStates) {
    SCOPED_TRACE(StateCode(state));
    std::vector<std::string> firstOfMay;
    for (const std::string& line : Listed(2008, state))
      if (line.starts_with("2008-05-01")) firstOfMay.push_back(line);
    EXPECT_EQ(firstOfMay,
              std::vector<std::string>{"2008-05-01 Tag der Arbeit / Christi Himmelfahrt"});
  }
}

TEST(Holidays, TheDaysOfSomeMunicipalities) {
  const struct {
    HolidayRegion region;
    std::string_view line;
    bool listed;
  } cases[] = {
      // Mariä Himmelfahrt: in Bavaria where most are Catholic (the default), in the
      // Saarland everywhere.
      {{State::BY, false, std::nullopt}, "2026-08-15 Mariä Himmelfahrt", true},
      {{State::BY, false, true}, "2026-08-15 Mariä Himmelfahrt", true},
      {{State::BY, false, false}, "2026-08-15 Mariä Himmelfahrt", false},
      {{State::SL, false, false}, "2026-08-15 Mariä Himmelfahrt", true},
      {{State::BW, false, true}, "2026-08-15 Mariä Himmelfahrt", false},
      // Fronleichnam: in Saxony and Thuringia only in the municipalities named for it.
      {{State::SN, false, std::nullopt}, "2026-06-04 Fronleichnam", false},
      {{State::SN, false, true}, "2026-06-04 Fronleichnam", true},
      {{State::TH, false, std::nullopt}, "2026-06-04 Fronleichnam", false},
      {{State::TH, false, true}, "2026-06-04 Fronleichnam", true},
      {{State::TH, false, true}, "1990-06-14 Fronleichnam", true},
      {{State::BB, false, true}, "2026-06-04 Fronleichnam", false},
      {{State::HE, false, false}, "2026-06-04 Fronleichnam", true},
      {{State::BY, false, false}, "2026-06-04 Fronleichnam", true},
      // Bavaria's catholic setting does not take Fronleichnam away.
      // The Augsburger Hohes Friedensfest: only in the city of Augsburg, in Bavaria.
      {{State::BY, true, std::nullopt}, "2026-08-08 Augsburger Hohes Friedensfest", true},
      {{State::BY, true, false}, "1990-08-08 Augsburger Hohes Friedensfest", true},
      {{State::BY, false, std::nullopt}, "2026-08-08 Augsburger Hohes Friedensfest", false},
      {{State::HE, true, std::nullopt}, "2026-08-08 Augsburger Hohes Friedensfest", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(StateCode(c.region.state)) + " " + std::string(c.line));
    EXPECT_EQ(Lists(std::stoi(std::string(c.line.substr(0, 4))), c.region, c.line), c.listed);
  }
  // Augsburg in full: between Fronleichnam and Mariä Himmelfahrt, nothing else changed.
  std::vector<std::string> augsburg = Listed(2026, State::BY);
  augsburg.insert(augsburg.begin() + 8, "2026-08-08 Augsburger Hohes Friedensfest");
  EXPECT_EQ(Listed(2026, HolidayRegion{State::BY, true, std::nullopt}), augsburg);
  EXPECT_TRUE((HolidayRegion{State::BY, false, std::nullopt}.IsCatholicMunicipality()));
  EXPECT_FALSE((HolidayRegion{State::SN, false, std::nullopt}.IsCatholicMunicipality()));
  EXPECT_FALSE((HolidayRegion{State::BY, false, false}.IsCatholicMunicipality()));
  EXPECT_TRUE((HolidayRegion{State::TH, false, true}.IsCatholicMunicipality()));
}

TEST(Holidays, EveryYearInDateOrderOneEntryADayAndNeverOnChristmasEveOrNewYearsEve) {
  for (const State state : kAllStates) {
    for (const bool catholic : {false, true}) {
      const HolidayRegion region{state, true, catholic};
      for (int year = 1990; year <= 2200; ++year) {
        const std::vector<Holiday> holidays = HolidaysOf(year, region);
        ASSERT_GE(holidays.size(), 8u) << year;  // nine, eight when two fall on one day
        for (std::size_t n = 0; n < holidays.size(); ++n) {
          const Holiday& holiday = holidays[n];
          SCOPED_TRACE(std::string(StateCode(state)) + " " + IsoText(holiday.date));
          ASSERT_TRUE(IsValidDate(holiday.date));
          ASSERT_EQ(holiday.date.year, year);
          if (n > 0) {
            ASSERT_LT(holidays[n - 1].date, holiday.date);
          }
          ASSERT_NE(holiday.date, (CalendarDate{year, 12, 24}));
          ASSERT_NE(holiday.date, (CalendarDate{year, 12, 31}));
          if (holiday.name == "Buß- und Bettag") {
            EXPECT_EQ(Weekday(holiday.date), 3);
            EXPECT_GE(holiday.date, (CalendarDate{year, 11, 16}));
            EXPECT_LE(holiday.date, (CalendarDate{year, 11, 22}));
          }
        }
      }
    }
  }
}

TEST(StateCodes, EveryStateAndBack) {
  const std::string_view codes[] = {"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV",
                                    "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};
  for (std::size_t n = 0; n < std::size(codes); ++n) {
    SCOPED_TRACE(codes[n]);
    EXPECT_EQ(StateCode(kAllStates[n]), codes[n]);
    EXPECT_EQ(StateOfCode(codes[n]), kAllStates[n]);
  }
  EXPECT_EQ(StateOfCode("by"), State::BY);
  EXPECT_EQ(StateOfCode("Nw"), State::NW);
  for (const std::string_view text : {"", "B", "BYY", " BY", "BY ", "XX", "DE", "Bayern", "B\xC3"})
    EXPECT_EQ(StateOfCode(text), std::nullopt) << text;
}

}  // namespace
}  // namespace horalis
