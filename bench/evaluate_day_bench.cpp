// EvaluateDay, one stored day at a time, under both calculation methods: "1" counts the
// minutes exactly, "2" in six-minute steps from the work begin.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_support.h"
#include "core/day_record.h"
#include "core/evaluate_day.h"
#include "core/parameter_record.h"

namespace horalis::bench {
namespace {

// The 31 days of a full month as the day buffer holds them after reading their slots.
std::vector<DayRecord> MonthRecords() {
  std::vector<DayRecord> records;
  for (const testing::StoredDay& day : FullMonth()) {
    DayRecord record;
    record.SetText(day_field::kDayMark, (day.slot < 10 ? "0" : "") + std::to_string(day.slot));
    record.SetText(day_field::kMonthText, "03");
    record.SetText(day_field::kYearText, "1995");
    record.SetText(day_field::kArriveTime, day.arrival);
    record.SetText(day_field::kLeaveTime, day.leave);
    record.SetText(day_field::kOvertimeText, day.overtime);
    for (std::size_t line = 0; line < kRemarkLines; ++line) {
      std::string text = line < day.remarks.size() ? day.remarks[line] : "";
      text.resize(kRemarkLength, ' ');
      record.SetText(day_field::kRemark[line], text);
    }
    record.SetText(day_field::kStatus, day.status);
    record.SetText(day_field::kPassword, day.password);
    records.push_back(record);
  }
  return records;
}

void EvaluateDayBenchmark(benchmark::State& state, const char* method) {
  ParameterRecord parameters = DefaultParameters();
  parameters[ParameterSlot::calculationMethod] = method;
  const std::vector<DayRecord> month = MonthRecords();
  Totals totals;
  std::size_t day = 0;
  for (auto _ : state) {
    // A fresh copy, as a report reads every slot into the buffer anew; EvaluateDay blanks
    // the times of some days.
    DayRecord buffer = month[day];
    EvaluateDay(buffer, parameters, totals);
    benchmark::DoNotOptimize(buffer);
    benchmark::DoNotOptimize(totals);
    day = day + 1 == month.size() ? 0 : day + 1;
  }
  state.SetItemsProcessed(state.iterations());
}

void MinuteExact(benchmark::State& state) {
  EvaluateDayBenchmark(state, "1");
}
void SixMinuteSteps(benchmark::State& state) {
  EvaluateDayBenchmark(state, "2");
}

}  // namespace

BENCHMARK(MinuteExact)->Name("EvaluateDay/method1_minute_exact");
BENCHMARK(SixMinuteSteps)->Name("EvaluateDay/method2_six_minute_steps");

}  // namespace horalis::bench
