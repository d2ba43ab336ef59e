// The working-time account over forty years of data (480 month files, five parameter
// records, about a hundred bookings): what the account screen computes when F8 opens it,
// and the export of one year. Each is held to 50 ms; a run above that is reported as an
// error, which makes scripts/bench fail.
//
// The files are read from the page cache: they were just written, and one untimed run
// reads them all before the timed ones.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>

#include "account/account.h"
#include "account/account_calendar.h"
#include "account/account_reading.h"
#include "account/booking_file.h"
#include "account/parameter_history.h"
#include "account/settings_file.h"
#include "account/stored_days.h"
#include "account_history.h"
#include "core/parameter_file.h"
#include "export/export_command.h"
#include "support/default_password.h"
#include "support/temporary_directory.h"

namespace horalis::bench {
namespace {

constexpr double kLimitMilliseconds = 50;

// What the account screen shows on opening, for checking that it read everything.
struct AccountOpened {
  bool ok = false;
  std::size_t days = 0;
  std::size_t bookings = 0;
  std::size_t historyEntries = 0;
  std::size_t yearMonths = 0;
  double balance = 0;
  double vacationRest = 0;
};

// What the screen computes once when F8 opens it, besides drawing its rows: the files
// read, the account built with the target of every working day of the calendar, then the
// year of today, its vacation, the balance at the end of yesterday and the days of today's
// month. `inForce` is the parameter record the program holds.
AccountOpened OpenAccount(const ParameterRecord& inForce) {
  if (!ReadParameterHistory()) return {};
  const SettingsFile settings = ReadSettingsFile();
  const std::optional<HolidayRegion> region = ReadHolidaySetting(settings).region;
  const AccountReading read = ReadAccountAsItStands(inForce, settings, region, kAccountToday);
  const Account& account = read.account;
  AccountOpened opened;
  opened.days = account.Days().days.size();
  // For checking that every booking was read; one more read of the small horalis.kto.
  opened.bookings = ReadBookingFile().Bookings().size();
  opened.historyEntries = account.History().Entries().size();
  const bool complete = account.Days().unreadable.empty() && read.bookingsDamaged.empty() &&
                        read.historyDamaged.empty() && !read.lapse.problem &&
                        read.calendarProblems.empty() && region;
  const AccountPeriod year = account.Year(kAccountToday.year);
  // The month page of today's month, opened with Enter on the year page.
  const std::vector<AccountDayLine> month =
      account.DaysOfMonth(kAccountToday.year, kAccountToday.month);
  benchmark::DoNotOptimize(month);
  const AccountVacation vacation = account.Vacation(kAccountToday.year);
  opened.balance = account.BalanceAtEndOf(AddDays(kAccountToday, -1)).Hours();
  benchmark::DoNotOptimize(year);
  benchmark::DoNotOptimize(vacation);
  opened.yearMonths = year.months.size();
  opened.vacationRest = vacation.Rest();
  opened.ok = complete && opened.yearMonths == 12;
  return opened;
}

// Runs `run` once untimed, then timed; an error when a run fails or the mean time is
// above the limit.
void Measure(benchmark::State& state, const std::function<bool()>& run) {
  if (!run()) {
    state.SkipWithError("the run did not read every file as written");
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = run();
    const auto end = std::chrono::steady_clock::now();
    if (!ok) {
      state.SkipWithError("the run did not read every file as written");
      return;
    }
    const double elapsed = std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
  }
  const double meanMilliseconds = 1000 * seconds / static_cast<double>(state.iterations());
  state.counters["limit_ms"] = kLimitMilliseconds;
  if (meanMilliseconds > kLimitMilliseconds) {
    std::ostringstream message;
    message << std::fixed << std::setprecision(1) << "mean " << meanMilliseconds
            << " ms, above the limit of " << kLimitMilliseconds << " ms";
    state.SkipWithError(message.str().c_str());
  }
}

void BM_AccountScreenOpening(benchmark::State& state) {
  const testing::TemporaryDirectory directory;
  const AccountHistoryCounts written = WriteAccountHistory();
  const ParameterRecord inForce = ReadParameterFile();
  AccountOpened opened;
  Measure(state, [&] {
    opened = OpenAccount(inForce);
    return opened.ok && opened.days == static_cast<std::size_t>(written.storedDays) &&
           opened.bookings == static_cast<std::size_t>(written.bookings) &&
           opened.historyEntries == static_cast<std::size_t>(written.historyEntries);
  });
  state.counters["month_files"] = written.monthFiles;
  state.counters["days"] = static_cast<double>(opened.days);
  state.counters["bookings"] = static_cast<double>(opened.bookings);
  state.counters["balance_h"] = opened.balance;
  state.counters["vacation_rest"] = opened.vacationRest;
}

// The export's own entry point, as horalis-export runs it: the JSON of the latest year,
// which ends with the year's working-time account.
void BM_AccountYearExport(benchmark::State& state) {
  const testing::TemporaryDirectory directory;
  const AccountHistoryCounts written = WriteAccountHistory();
  const std::vector<std::string> arguments = {"--format", "json",
                                              std::to_string(kAccountToday.year)};
  const PasswordAsker password = [] { return std::string(testing::kDefaultPassword); };
  std::size_t outputBytes = 0;
  Measure(state, [&] {
    const ExportRun run = RunExport(arguments, password, kAccountToday);
    outputBytes = run.output.size();
    return run.exitCode == kExportOk && run.output.find("\"account\": {") != std::string::npos;
  });
  state.counters["month_files"] = written.monthFiles;
  state.counters["json_bytes"] = static_cast<double>(outputBytes);
}

}  // namespace

// At least 0.2 s of timed runs whatever --benchmark_min_time says, so that the limit is
// checked against a mean of several runs in the smoke run (CI) too.
BENCHMARK(BM_AccountScreenOpening)->UseManualTime()->MinTime(0.2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountYearExport)->UseManualTime()->MinTime(0.2)->Unit(benchmark::kMillisecond);

}  // namespace horalis::bench
