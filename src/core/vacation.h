// The vacation of a year: which slots are vacation and how much each counts (the status
// table says it), the settings of the entitlement and the carried-over days, and how the
// days taken are set against them. The vacation overview, its summary and the export's
// page all work it out here.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/month_reader.h"
#include "core/parameter_record.h"
#include "core/year_reading.h"

namespace horalis {

// A slot whose status is a vacation status, whatever its password and whether it holds a
// day, a note or nothing: the vacation list shows every one.
struct VacationEntry {
  int month = 0;             // 1-12
  int day = 0;               // 1-31
  double days = 0;           // what the status counts: 1 a vacation day, 0.5 a half day
  bool ownPassword = false;  // only these are taken; the others show only that they exist

  bool HalfDay() const { return days < 1; }
};

// The entry of a slot read from month `month`, nothing when its status is no vacation.
std::optional<VacationEntry> VacationEntryOf(int month, const MonthSlot& slot);

// The days of a vacation setting (entitlement or carried over): its first three characters
// as a decimal number ("030", "1.5"), 0 when they do not convert ("30 " with its blank,
// "12." of "12.5"); the rest of the text is not looked at.
double VacationSettingDays(std::string_view text);

// The carried-over days are used up first: of `taken` days they cover what they can, and
// what they do not cover comes out of the new entitlement.
struct CarriedOverUse {
  double left = 0;       // the carried-over days not used up
  double uncovered = 0;  // the days taken beyond them
};
CarriedOverUse UseCarriedOverFirst(double carriedOver, double taken);

// A year's vacation set against its two settings by that rule.
struct VacationFigures {
  double entitlement = 0;      // vorhandener neuer Urlaub
  double carriedOver = 0;      // vorhandener alter Urlaub
  double taken = 0;            // the days of the entries under the current password
  double carriedOverLeft = 0;  // verbleibender alter Urlaub
  double entitlementLeft = 0;  // verbleibender neuer Urlaub, negative when overdrawn

  double Left() const { return carriedOverLeft + entitlementLeft; }
};

VacationFigures WorkOutVacation(double entitlement, double carriedOver, double taken);

// The figures of the year's entries under the two settings of `parameters`.
VacationFigures WorkOutVacation(const ParameterRecord& parameters,
                                const std::vector<VacationEntry>& entries);

struct VacationYear {
  std::vector<VacationEntry> entries;  // in date order
  VacationFigures figures;
  std::vector<int> unreadableMonths;  // left out: the file is there but cannot be read
  bool complete = true;               // false when `goOn` stopped the reading
};

// Reads the year's month files (ScanYear) and works out its vacation; each entry is told
// to `watch` as soon as its slot is read. After a stop the figures are left at zero.
VacationYear ReadVacationYear(std::string_view yearText, const ParameterRecord& parameters,
                              const YearWatch<VacationEntry>& watch = {});

}  // namespace horalis
