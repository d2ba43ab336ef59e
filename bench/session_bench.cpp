// A whole session replayed through the program on the scripted backend: the start with
// the password, a month of days typed into the mask and saved (with two remark lines
// each), every report of the output menu run over eleven full month files and the typed
// one, and the end. Reported as keys per second through the whole program; the virtual
// clock makes waiting free, so this is the program's own speed, file writes included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"

namespace horalis::bench {
namespace {

using testing::Key;
using testing::Scenario;

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// Counts the key presses it adds: a typed character or a named key is one.
class Keys {
 public:
  explicit Keys(Scenario& s) : s_(s) {}
  Keys& Type(const std::string& ascii) {
    s_.Type(ascii);
    count_ += static_cast<long>(ascii.size());
    return *this;
  }
  Keys& Press(Key key) {
    s_.Press(key);
    ++count_;
    return *this;
  }
  void Add(long presses) { count_ += presses; }
  long Count() const { return count_; }

 private:
  Scenario& s_;
  long count_ = 0;
};

void TypeMonth(Keys& keys) {
  for (int day = 1; day <= 31; ++day) {
    const char* status = day % 7 == 4 ? "7" : day % 7 == 5 ? "9" : "0";
    // F1: a fresh mask in the day field; full fields move on by themselves.
    keys.Press(Key::kF1).Type(TwoDigits(day)).Type("03").Type("1995");
    keys.Type("07" + TwoDigits(day)).Type("16" + TwoDigits(59 - day)).Type(status);
    keys.Type("PROJEKTBESPRECHUNG UND ANGEBOT " + TwoDigits(day)).Press(Key::kEnter);
    keys.Type("RUECKFRAGEN BEANTWORTET").Press(Key::kF2);
  }
}

struct SessionRun {
  double wallSeconds = 0;
  long keys = 0;
  bool ok = false;
};

SessionRun RunSession() {
  Scenario s{CalendarDate{1995, 3, 31}};
  Keys keys(s);
  s.StartInMask();
  keys.Add(5);  // the password
  const std::vector<testing::StoredDay> full = FullMonth();
  for (int month = 1; month <= 12; ++month) {
    if (month != 3) testing::WriteMonthFile("1995." + TwoDigits(month), full);
  }
  TypeMonth(keys);

  // The reports one after the other: each answerer opens the next when the mask is back.
  std::vector<std::unique_ptr<ReportAnswerer>> answerers;
  bool ended = false;
  std::function<void(std::size_t)> runReport = [&](std::size_t index) {
    if (index == std::size(kReportItems)) {
      keys.Press(Key::kF10).Type("N");
      ended = true;
      return;
    }
    const int item = kReportItems[index].item;
    keys.Press(Key::kF5);
    for (int down = 1; down < item; ++down)
      keys.Press(Key::kDown);
    keys.Press(Key::kEnter).Press(Key::kEnter);  // the item, then the proposal of the prompt
    answerers.push_back(std::make_unique<ReportAnswerer>(
        s, nullptr, [&runReport, index] { runReport(index + 1); }));
    answerers.back()->Arm();
  };
  s.Then([&] { runReport(0); });

  const auto start = std::chrono::steady_clock::now();
  const std::optional<int> exitCode = s.Run();
  const auto end = std::chrono::steady_clock::now();

  SessionRun run;
  for (const auto& answerer : answerers) {
    if (answerer->GaveUp()) return run;
    keys.Add(answerer->KeysPressed());
  }
  run.wallSeconds = std::chrono::duration<double>(end - start).count();
  run.keys = keys.Count();
  // The month typed in must be there with all its days.
  const std::string march = s.FileBytes("1995.03");
  bool allDays = march.size() == 41 * 451;
  for (int day = 1; allDays && day <= 31; ++day)
    allDays = march.compare(static_cast<std::size_t>(day) * 451 + 1, 2, TwoDigits(day)) == 0;
  run.ok = ended && exitCode == 0 && s.Platform().ScriptUsedUp() && allDays &&
           answerers.size() == std::size(kReportItems);
  return run;
}

void SessionReplay(benchmark::State& state) {
  long keys = 0;
  double seconds = 0;
  for (auto _ : state) {
    const SessionRun run = RunSession();
    if (!run.ok) {
      state.SkipWithError("the session did not run as scripted");
      return;
    }
    state.SetIterationTime(run.wallSeconds);
    keys += run.keys;
    seconds += run.wallSeconds;
  }
  // Over the timed runs only: a rate counter of the library would divide by the CPU time
  // of the whole loop, setting up the directories included.
  state.counters["keys"] = static_cast<double>(keys) / static_cast<double>(state.iterations());
  state.counters["keys_per_second"] = static_cast<double>(keys) / seconds;
}

}  // namespace

BENCHMARK(SessionReplay)
    ->Name("Session/month_typed_and_every_report")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace horalis::bench
