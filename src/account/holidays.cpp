// The statutory public holidays of the German states, as the state laws list them, with
// the days that came and went since 1990. The rules and where they come from:
//
// - Tag der Deutschen Einheit, 3 October, everywhere from 1990: Article 2 (2) of the
//   Einigungsvertrag. It took the place of the 17 June ("Tag der deutschen Einheit", law of
//   4 August 1953) in the old Federal Republic and West Berlin, so 17 June 1990 (a Sunday)
//   is still listed for BW BY BE HB HH HE NI NW RP SL SH (for Berlin as West Berlin had it).
// - The new states (BB MV SN ST TH): the last government of the GDR brought back Christi
//   Himmelfahrt, Fronleichnam (Catholic areas), Reformationstag (Protestant areas),
//   Allerheiligen (Catholic areas) and Buß- und Bettag by the "Verordnung über die
//   Einführung gesetzlicher Feiertage" of 16 May 1990 (GBl. DDR I S. 248); the
//   Einigungsvertrag kept them until the states' own laws, so Reformationstag holds there
//   from 1990. Brandenburg's Feiertagsgesetz of 21 March 1991, § 2, lists Ostersonntag and
//   Pfingstsonntag (kept from the GDR's list of holidays); no other state law does (Hesse's
//   § 1 HFeiertagsG names "die Sonntage" in general).
// - Heilige Drei Könige: Art. 1 BayFTG, § 1 FTG Baden-Württemberg, and in Saxony-Anhalt
//   (§ 2 FeiertG LSA) from 1993: its draft of late 1991 did not have the day yet, and it
//   has been held there since 1993.
// - Buß- und Bettag (the Wednesday before 23 November): everywhere until 1994; struck off
//   from 1995 to pay for the care insurance, except in Saxony (SächsSFG). Saxony-Anhalt's
//   list still shows the place where it stood as "(weggefallen)".
// - Reformationstag: everywhere once on 31 October 2017 (500 years of the Reformation, a
//   one-off day in every state law, Bremen's § 2 FTG for instance), and in HB HH NI SH from
//   2018 by the laws of that year, in force for 31 October 2018.
// - Internationaler Frauentag, 8 March: Berlin from 2019 (law of 24 January 2019), which also
//   made 8 May 2020 a one-off holiday (75 years of the liberation from National Socialism),
//   and did so again for 8 May 2025 (80 years); Mecklenburg-Vorpommern from 2023 (law of
//   June 2022).
// - Weltkindertag, 20 September: Thuringia from 2019 (third law amending the Thüringer
//   Feier- und Gedenktagsgesetz, in force the day after its publication in 2019).
// - Fronleichnam: BW BY HE NW RP SL everywhere; in Saxony only in Catholic municipalities
//   of the Sorbian area named by ordinance, in Thuringia only in the municipalities with a
//   Catholic majority named by ordinance (and where it was held in 1994): the setting
//   katholische_gemeinde, nein by default there.
// - Mariä Himmelfahrt, 15 August: Saarland everywhere; Bavaria only in municipalities with a
//   predominantly Catholic population (Art. 1 (1) Nr. 2 BayFTG, about 1700 of 2056): the
//   setting katholische_gemeinde, ja by default there.
// - Augsburger Hohes Friedensfest, 8 August: only in the city of Augsburg (Art. 1 (2) BayFTG).
// - Allerheiligen: BW BY NW RP SL.
// - 24 and 31 December are working days in every state.
// The laws name some days in their own words ("Neujahrstag", "Reformationsfest",
// "Himmelfahrtstag", "1. Weihnachtsfeiertag"); one name is used for each day everywhere.
// The GDR's other days of 1990 (its Ostersonntag and Pfingstsonntag, both Sundays, and
// Allerheiligen in its few Catholic areas) are left out.
#include "account/holidays.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "common/cp437.h"

namespace horalis {
namespace {

constexpr std::array<std::string_view, 16> kCodes = {
    "BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV", "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};

using StateSet = unsigned;

constexpr StateSet Only(std::initializer_list<State> states) {
  StateSet set = 0;
  for (const State state : states)
    set |= 1u << static_cast<unsigned>(state);
  return set;
}

constexpr StateSet kEveryState = (1u << kCodes.size()) - 1;
// The states of the Federal Republic before 1990, with Berlin as West Berlin.
constexpr StateSet kOldStates =
    Only({State::BW, State::BY, State::BE, State::HB, State::HH, State::HE, State::NI, State::NW,
          State::RP, State::SL, State::SH});
constexpr StateSet kNewStates = Only({State::BB, State::MV, State::SN, State::ST, State::TH});

// How a holiday's day is found in its year.
enum class Anchor { kFixed, kEaster, kRepentance };
// What a holiday needs beyond its state.
enum class Place { kWholeState, kCatholicMunicipality, kAugsburg };

struct Rule {
  std::string_view name;
  Anchor anchor = Anchor::kFixed;
  int month = 0;  // kFixed: the month and the day; kEaster: `day` days after Easter Sunday
  int day = 0;
  StateSet states = 0;
  int firstYear = 1990;
  int lastYear = 9999;
  Place place = Place::kWholeState;
};

constexpr Rule Fixed(std::string_view name, int month, int day, StateSet states,
                     int firstYear = 1990, int lastYear = 9999, Place place = Place::kWholeState) {
  return {name, Anchor::kFixed, month, day, states, firstYear, lastYear, place};
}

constexpr Rule AfterEaster(std::string_view name, int days, StateSet states,
                           Place place = Place::kWholeState) {
  return {name, Anchor::kEaster, 0, days, states, 1990, 9999, place};
}

// In the order the state laws list them, which is the order of a day's names when two
// holidays fall on one day.
constexpr Rule kRules[] = {
    Fixed("Neujahr", 1, 1, kEveryState),
    Fixed("Heilige Drei Könige", 1, 6, Only({State::BW, State::BY})),
    Fixed("Heilige Drei Könige", 1, 6, Only({State::ST}), 1993),
    Fixed("Internationaler Frauentag", 3, 8, Only({State::BE}), 2019),
    Fixed("Internationaler Frauentag", 3, 8, Only({State::MV}), 2023),
    AfterEaster("Karfreitag", -2, kEveryState),
    AfterEaster("Ostersonntag", 0, Only({State::BB})),
    AfterEaster("Ostermontag", 1, kEveryState),
    Fixed("Tag der Arbeit", 5, 1, kEveryState),
    Fixed("Tag der Befreiung", 5, 8, Only({State::BE}), 2020, 2020),
    Fixed("Tag der Befreiung", 5, 8, Only({State::BE}), 2025, 2025),
    AfterEaster("Christi Himmelfahrt", 39, kEveryState),
    AfterEaster("Pfingstsonntag", 49, Only({State::BB})),
    AfterEaster("Pfingstmontag", 50, kEveryState),
    AfterEaster("Fronleichnam", 60,
                Only({State::BW, State::BY, State::HE, State::NW, State::RP, State::SL})),
    AfterEaster("Fronleichnam", 60, Only({State::SN, State::TH}), Place::kCatholicMunicipality),
    Fixed("Tag der deutschen Einheit", 6, 17, kOldStates, 1990, 1990),
    Fixed("Augsburger Hohes Friedensfest", 8, 8, Only({State::BY}), 1990, 9999, Place::kAugsburg),
    Fixed("Mariä Himmelfahrt", 8, 15, Only({State::SL})),
    Fixed("Mariä Himmelfahrt", 8, 15, Only({State::BY}), 1990, 9999, Place::kCatholicMunicipality),
    Fixed("Weltkindertag", 9, 20, Only({State::TH}), 2019),
    Fixed("Tag der Deutschen Einheit", 10, 3, kEveryState),
    Fixed("Reformationstag", 10, 31, kNewStates),
    Fixed("Reformationstag", 10, 31, kEveryState & ~kNewStates, 2017, 2017),
    Fixed("Reformationstag", 10, 31, Only({State::HB, State::HH, State::NI, State::SH}), 2018),
    Fixed("Allerheiligen", 11, 1, Only({State::BW, State::BY, State::NW, State::RP, State::SL})),
    {"Buß- und Bettag", Anchor::kRepentance, 0, 0, kEveryState, 1990, 1994},
    {"Buß- und Bettag", Anchor::kRepentance, 0, 0, Only({State::SN}), 1995},
    Fixed("1. Weihnachtstag", 12, 25, kEveryState),
    Fixed("2. Weihnachtstag", 12, 26, kEveryState),
};

bool Holds(const Rule& rule, int year, const HolidayRegion& region) {
  if ((rule.states & Only({region.state})) == 0) return false;
  if (year < rule.firstYear || year > rule.lastYear) return false;
  switch (rule.place) {
    case Place::kWholeState:
      return true;
    case Place::kCatholicMunicipality:
      return region.IsCatholicMunicipality();
    case Place::kAugsburg:
      return region.augsburg;
  }
  return false;
}

// Buß- und Bettag: the Wednesday before 23 November, so between the 16th and the 22nd.
CalendarDate RepentanceDay(int year) {
  const CalendarDate november22{year, 11, 22};
  return AddDays(november22, -((Weekday(november22) - 3 + 7) % 7));
}

CalendarDate DayOf(const Rule& rule, int year, const CalendarDate& easter) {
  switch (rule.anchor) {
    case Anchor::kFixed:
      return {year, rule.month, rule.day};
    case Anchor::kEaster:
      return AddDays(easter, rule.day);
    case Anchor::kRepentance:
      return RepentanceDay(year);
  }
  return {year, rule.month, rule.day};
}

}  // namespace

std::optional<State> StateOfCode(std::string_view code) {
  for (std::size_t n = 0; n < kCodes.size(); ++n) {
    const std::string_view known = kCodes[n];
    if (code.size() == known.size() &&
        std::equal(code.begin(), code.end(), known.begin(), [](char typed, char letter) {
          return UpCase(static_cast<std::uint8_t>(typed)) == static_cast<std::uint8_t>(letter);
        }))
      return static_cast<State>(n);
  }
  return std::nullopt;
}

std::string_view StateCode(State state) {
  return kCodes[static_cast<std::size_t>(state)];
}

// The anonymous Gregorian algorithm (Meeus, Astronomical Algorithms; Jones 1876; Butcher
// 1876), which carries the two exceptions of Gauss's rule in its arithmetic.
CalendarDate EasterSunday(int year) {
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int monthAndDay = h + l - 7 * m + 114;
  return {year, monthAndDay / 31, monthAndDay % 31 + 1};
}

std::vector<Holiday> HolidaysOf(int year, const HolidayRegion& region) {
  if (year < 1990 || year > 9999) return {};
  const CalendarDate easter = EasterSunday(year);
  std::vector<Holiday> holidays;
  for (const Rule& rule : kRules) {
    if (Holds(rule, year, region))
      holidays.push_back({DayOf(rule, year, easter), std::string(rule.name)});
  }
  std::stable_sort(holidays.begin(), holidays.end(),
                   [](const Holiday& a, const Holiday& b) { return a.date < b.date; });
  // Two holidays on one day (Christi Himmelfahrt on 1 May) are one entry.
  std::vector<Holiday> merged;
  for (Holiday& holiday : holidays) {
    if (!merged.empty() && merged.back().date == holiday.date)
      merged.back().name += " / " + holiday.name;
    else
      merged.push_back(std::move(holiday));
  }
  return merged;
}

}  // namespace horalis
