// `horalis status --json` over forty years of data (480 month files, five parameter
// records, about a hundred bookings) with an arrival stamped and open: a status bar runs it
// every few seconds. Held to 20 ms; a run above that is reported as an error, which makes
// scripts/bench fail. The files are read from the page cache, as a status bar finds them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iomanip>
#include <sstream>
#include <string>

#include "account/stamp_file.h"
#include "account_history.h"
#include "stamp/stamp_command.h"
#include "support/temporary_directory.h"

namespace horalis::bench {
namespace {

constexpr double kLimitMilliseconds = 20;

// What status shows of the stamped day and the account, as written.
bool StatusIsComplete(const StampResult& result) {
  return result.exitCode == kStampDone && result.messages.empty() &&
         result.output.find(R"("state": "open")") != std::string::npos &&
         result.output.find(R"("account": true)") != std::string::npos &&
         result.output.find(R"("balance": null)") == std::string::npos;
}

void BM_StatusJson(benchmark::State& state) {
  const testing::TemporaryDirectory directory;
  const AccountHistoryCounts written = WriteAccountHistory();
  WriteOpenArrival({kAccountToday, 7 * 60 + 30});
  StampRequest request;
  request.command = StampCommand::kStatus;
  request.json = true;
  StampEnvironment environment;
  environment.today = kAccountToday;
  environment.now = 11 * 60;
  StampResult result = RunStamp(request, environment);
  if (!StatusIsComplete(result)) {
    state.SkipWithError(
        ("status did not show the day and the account: " + result.output + result.messages)
            .c_str());
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    result = RunStamp(request, environment);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(result);
    const double elapsed = std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
  }
  const double meanMilliseconds = 1000 * seconds / static_cast<double>(state.iterations());
  state.counters["limit_ms"] = kLimitMilliseconds;
  state.counters["month_files"] = written.monthFiles;
  if (meanMilliseconds > kLimitMilliseconds) {
    std::ostringstream message;
    message << std::fixed << std::setprecision(1) << "mean " << meanMilliseconds
            << " ms, above the limit of " << kLimitMilliseconds << " ms";
    state.SkipWithError(message.str().c_str());
  }
}

}  // namespace

// At least 0.2 s of timed runs whatever --benchmark_min_time says, so that the limit is
// checked against a mean of several runs in the smoke run too.
BENCHMARK(BM_StatusJson)->UseManualTime()->MinTime(0.2)->Unit(benchmark::kMillisecond);

}  // namespace horalis::bench
