// What the benchmarks share: a full year of month files, the output menu's items, and a
// driver that answers a report's waits on the scripted backend until the main mask is back.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

#include "support/month_file_fixture.h"
#include "support/scenario.h"

namespace horalis::bench {

// The day the scripted runs take place on: the prompts propose March 1995 and 1995.
inline const CalendarDate kBenchDate{1995, 3, 5};
inline constexpr int kBenchYear = 1995;

// A full month: 31 saved days, each with five remark lines; weekdays worked, weekends,
// vacation and sick days mixed in.
std::vector<testing::StoredDay> FullMonth();

// Writes the twelve month files of `year` into the current directory.
void WriteFullYear(int year);

// The seven reports of the output menu (F5), by menu item.
struct ReportItem {
  int item;
  const char* name;
};
inline constexpr ReportItem kReportItems[] = {
    {1, "MonthOverview"},   {2, "YearOverview"},  {3, "SalaryOverview"}, {4, "VacationOverview"},
    {5, "SickDayOverview"}, {6, "MonthPrintout"}, {7, "YearPrintout"},
};

// True when the main mask is on the screen (its key bar on row 24): a report and the
// output menu have given the screen back.
bool MaskShown(const testing::Scenario& s);

// Adds the keys that open menu item `item` from the main mask: F5, the bar moved down,
// Enter. The report's prompt follows.
void OpenReport(testing::Scenario& s, int item);

// The CPU time of the calling thread, in seconds.
double ThreadCpuSeconds();

// A moment at which the program waited for a key.
struct WaitMark {
  std::chrono::steady_clock::time_point wall;
  double cpuSeconds;
  bool maskShown;
};

// Answers a report's waits with Enter until the main mask is back. Each key comes after a
// pause of virtual time, so that a report that looks for keys while it reads does not take
// it early. `onWait` sees every wait from the first one after Arm on, the mask's wait last;
// `whenBack` then runs and may add further steps. The object must outlive the run.
class ReportAnswerer {
 public:
  ReportAnswerer(testing::Scenario& s, std::function<void(const WaitMark&)> onWait,
                 std::function<void()> whenBack = {});
  // Adds the step that waits for the report's next wait.
  void Arm();
  int KeysPressed() const { return keys_; }
  bool GaveUp() const { return gaveUp_; }

 private:
  void Check();

  testing::Scenario& s_;
  std::function<void(const WaitMark&)> onWait_;
  std::function<void()> whenBack_;
  int keys_ = 0;
  bool gaveUp_ = false;
};

// One report over a full year: from the moment its prompt waits for the Enter to the
// moment it waits on its final screen.
struct ReportRun {
  double wallSeconds = 0;
  double cpuSeconds = 0;  // of the calling thread
  int waits = 0;          // keys the report asked for after the prompt
  std::size_t printerBytes = 0;
  bool ok = false;  // the report ended and the mask came back
};
ReportRun RunReport(int item);

}  // namespace horalis::bench
