// The statutory public holidays of the German states from 1990 on, computed: the fixed
// days, those that follow Easter, and the rules that changed over the years. 24 and 31
// December are working days.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/calendar_date.h"

namespace horalis {

enum class State { BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH, TH };

// "BY" (in any case: "by" reads too) and back; nothing for a text that names no state.
std::optional<State> StateOfCode(std::string_view code);
std::string_view StateCode(State state);

// Where the holidays hold: the state and the days that hold only in some places.
struct HolidayRegion {
  State state = State::BY;
  bool augsburg = false;  // Augsburger Hohes Friedensfest, 8 August (Augsburg, BY)
  // Mariä Himmelfahrt in Bavaria (only in municipalities with a Catholic majority) and
  // Fronleichnam in Saxony and Thuringia (only in some Catholic municipalities): nothing
  // takes the state's default, ja in Bavaria, nein in Saxony and Thuringia.
  std::optional<bool> catholicMunicipality;

  // Whether those days hold: the setting, or the state's default.
  bool IsCatholicMunicipality() const { return catholicMunicipality.value_or(state == State::BY); }
  bool operator==(const HolidayRegion&) const = default;
};

struct Holiday {
  CalendarDate date;
  std::string name;  // UTF-8: "Karfreitag", "Tag der Deutschen Einheit"
};

// Easter Sunday of a Gregorian year (1583 on), by the full Gauss rule with its exceptions
// (the anonymous Gregorian algorithm of Meeus, Jones and Butcher).
CalendarDate EasterSunday(int year);

// The holidays of the year in the region, in date order; none before 1990. A day that is
// two holidays at once (Christi Himmelfahrt on 1 May 2008) is listed once, its names
// joined by " / ".
std::vector<Holiday> HolidaysOf(int year, const HolidayRegion& region);

}  // namespace horalis
