// The stored days of a period turned into rows and totals, every figure taken from the
// one day evaluation. All texts are UTF-8.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/day_record.h"
#include "core/month_reader.h"
#include "core/parameter_record.h"
#include "core/totals.h"
#include "export/export_account.h"
#include "export/export_check.h"
#include "export/export_period.h"

namespace horalis {

// One saved day, as the month list shows it.
struct ExportDay {
  std::string date;        // DD.MM.YYYY
  std::string isoDate;     // YYYY-MM-DD, the same day
  std::string arrival;     // HH:MM; empty where the evaluation does not list the times
  std::string leave;       // HH:MM; likewise
  std::string status;      // the status code as stored, blanks cut
  std::string statusText;  // the legend text of the code, empty for an unknown code
  // Saved under another password: status, times, hours and remarks are left empty.
  bool foreignPassword = false;
  double hours = 0;                               // what the day added to the total hours
  double overtime = 0;                            // the day's overtime
  std::string note;                               // the note of the month list, e.g. "URLAUB"
  std::array<std::string, kRemarkLines> remarks;  // trailing blanks cut
};

// A saved day in a slot beyond its month's end (31 February), stored before the save
// refused such days. The month overview counts it, and so do the totals of an export; but
// it has no date, so it is never written as one: it is named by its slot and month file.
struct ImpossibleDay {
  int month = 0;          // 1-12
  int day = 0;            // the slot, 29-31
  std::string monthFile;  // "1995.02"
  ExportDay row;          // its figures as a row has them; date and isoDate are empty
};

// "Tag 31 in 1995.02": how the outputs name a slot beyond its month's end.
std::string ImpossibleDayName(std::string_view monthFile, int day);

// A parameter the evaluation counted with: the value it took from the text, and the text
// as the parameter screen shows it (UTF-8, trailing blanks cut).
struct ExportParameter {
  double value = 0;
  std::string text;
};

// The parameters of horalis.par that the days and totals were evaluated under. The
// password is no part of them.
struct ExportParameters {
  ExportParameter hoursPerDay;  // hours, as the evaluation reads H.MM
  ExportParameter lunchBreak;   // hours
  ExportParameter coffeeBreak;  // hours
  ExportParameter workBegin;    // minutes after midnight
  // 1 minute-exact, 2 six-minute steps: any text but "2" counts minute-exact.
  ExportParameter calculationMethod;
  std::string calculationMethodName;  // "Minutentakt" or "6-Minutentakt"
};

ExportParameters ParametersOf(const ParameterRecord& parameters);

// A month that was read, with its totals as the month overview adds them up.
struct ExportMonth {
  int month = 0;  // 1-12
  Totals totals;
};

struct ExportData {
  std::string period;  // "1995.03" or "1995"
  bool year = false;   // the period is a year
  CalendarDate first;  // the period's first day
  CalendarDate last;   // and its last
  ExportParameters parameters;
  std::vector<ExportDay> days;
  // The saved days in slots beyond their month's end, in order: in the totals, not among
  // the days.
  std::vector<ImpossibleDay> impossibleDays;
  Totals totals;  // the period's sums, as the reports add them up
  // Every month read, in order: for a year, the months with a file that could be read.
  std::vector<ExportMonth> months;
  // The months of a year whose file is there but cannot be read, or is too short for the
  // days 1-31 ("1995.03"): left out of the days and the totals.
  std::vector<std::string> unreadableMonths;
  // The working-time account of the period, where the output shows it and the directory
  // holds its files; CollectPeriod leaves it empty, the command adds it.
  std::optional<ExportAccount> account;
  // The public holidays of the period, where a state is set (in horalis.cfg or by
  // --state); the command adds them too.
  std::optional<PeriodHolidays> holidays;
};

// The legend text of a status code as the main mask lists it ("Normaler Tag", "Urlaub",
// ..., "Vor " and the work begin for A); empty for a text that is no code. Code page 437.
std::string StatusLegend(std::string_view status, const ParameterRecord& parameters);

// What a reading shows besides the rows, for a page that draws more than the rows: every
// slot 1-31 as read (after its evaluation, so with the times blanked as the lists show
// them) with the row it gave (nullptr for an empty slot or a note; for a slot beyond the
// month's end the row of its ImpossibleDay), and each month's totals. Either may be left
// empty.
struct PeriodObserver {
  std::function<void(int month, const MonthSlot& slot, const ExportDay* row)> onSlot;
  std::function<void(int month, const Totals& totals)> onMonth;
};

// Evaluates slots 1-31 of an existing month file of `period`'s year as the month list
// does (empty slots and notes left out) and appends the days (those beyond the month's
// end to impossibleDays) and the month's totals.
void AddMonth(const ExportPeriod& period, int month, const ParameterRecord& parameters,
              ExportData& data, const PeriodObserver& observer = {});

// The whole period: a month whose file must exist, or a year with the months that have a
// file (a year without any gives no days and zero totals); a month of a year that cannot
// be read is named in unreadableMonths and left out.
ExportData CollectPeriod(const ExportPeriod& period, const ParameterRecord& parameters,
                         const PeriodObserver& observer = {});

}  // namespace horalis
