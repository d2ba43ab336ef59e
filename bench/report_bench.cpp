// Every report and printout of the output menu (F5, items 1-7) over a full year of full
// month files, through the whole program on the scripted backend. The time is the wall
// time from the moment the report's prompt waits for its Enter to the moment the report
// waits on its final screen; the key presses in between (further pages) take no time.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"

namespace horalis::bench {
namespace {

void ReportBenchmark(benchmark::State& state, int item) {
  double cpuSeconds = 0;
  ReportRun last;
  for (auto _ : state) {
    last = RunReport(item);
    if (!last.ok) {
      state.SkipWithError("the report did not come back to the main mask");
      return;
    }
    state.SetIterationTime(last.wallSeconds);
    cpuSeconds += last.cpuSeconds;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = benchmark::Counter(1000 * cpuSeconds / iterations);
  state.counters["keys"] = last.waits;
  if (last.printerBytes > 0)
    state.counters["printer_bytes"] = static_cast<double>(last.printerBytes);
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const ReportItem& report : kReportItems) {
    benchmark::RegisterBenchmark(
        (std::string("Report/") + report.name).c_str(),
        [item = report.item](benchmark::State& state) { ReportBenchmark(state, item); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace horalis::bench
