#include "bench_support.h"

#include <time.h>

#include <string>

#include "support/screen_dump.h"

namespace horalis::bench {

namespace {

// Beyond this many keys a report is taken to be stuck, and the run ends.
constexpr int kMaxReportKeys = 200;

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::vector<testing::StoredDay> FullMonth() {
  std::vector<testing::StoredDay> days;
  for (int slot = 1; slot <= 31; ++slot) {
    std::string status = "0";
    if (slot % 7 == 4) status = "7";  // Saturdays worked
    if (slot % 7 == 5) status = "9";  // Sundays worked
    if (slot == 8) status = "1";      // vacation
    if (slot == 15) status = "3";     // sick
    if (slot == 22) status = "2";     // half a day of vacation
    if (slot == 29) status = "B";     // public holiday
    testing::StoredDay day = testing::Worked(slot, "07:" + TwoDigits(slot % 60),
                                             "16:" + TwoDigits((slot * 7) % 60), status);
    day.remarks = {"BESPRECHUNG MIT DEM KUNDEN UEBER DAS PROJEKT " + TwoDigits(slot),
                   "ANGEBOT UEBERARBEITET UND VERSCHICKT",
                   "RUECKFRAGEN DER BUCHHALTUNG BEANTWORTET",
                   "WERKSTATT: MASCHINE 4 GEWARTET, PROTOKOLL ABGELEGT",
                   "NAECHSTER TERMIN AM FOLGETAG UM 08:30"};
    days.push_back(std::move(day));
  }
  return days;
}

void WriteFullYear(int year) {
  const std::vector<testing::StoredDay> days = FullMonth();
  for (int month = 1; month <= 12; ++month)
    testing::WriteMonthFile(std::to_string(year) + "." + TwoDigits(month), days);
}

bool MaskShown(const testing::Scenario& s) {
  return s.Text(24, 1, 80).find("SICHERN") != std::string::npos;
}

void OpenReport(testing::Scenario& s, int item) {
  s.Press(testing::Key::kF5);
  for (int down = 1; down < item; ++down)
    s.Press(testing::Key::kDown);
  s.Press(testing::Key::kEnter);
}

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

ReportAnswerer::ReportAnswerer(testing::Scenario& s, std::function<void(const WaitMark&)> onWait,
                               std::function<void()> whenBack)
    : s_(s), onWait_(std::move(onWait)), whenBack_(std::move(whenBack)) {}

void ReportAnswerer::Arm() {
  s_.Idle(1).Then([this] { Check(); });
}

void ReportAnswerer::Check() {
  // The clocks first: what follows is the driver's work, not the program's.
  WaitMark mark{std::chrono::steady_clock::now(), ThreadCpuSeconds(), false};
  mark.maskShown = MaskShown(s_);
  if (onWait_) onWait_(mark);
  if (mark.maskShown) {
    if (whenBack_) whenBack_();
    return;
  }
  if (keys_ >= kMaxReportKeys) {
    gaveUp_ = true;
    return;
  }
  ++keys_;
  s_.Press(testing::Key::kEnter);
  Arm();
}

ReportRun RunReport(int item) {
  testing::Scenario s{kBenchDate};
  s.StartInMask();
  WriteFullYear(kBenchYear);
  OpenReport(s, item);
  std::vector<WaitMark> marks;
  const auto record = [&marks](const WaitMark& mark) { marks.push_back(mark); };
  ReportAnswerer answerer(s, record);
  // The prompt waits for its Enter: the start.
  s.Then([&] { record({std::chrono::steady_clock::now(), ThreadCpuSeconds(), false}); });
  s.Press(testing::Key::kEnter);
  answerer.Arm();
  s.Run();

  ReportRun run;
  // marks[0] is the prompt, then one mark per wait of the report, the mask's wait last.
  if (marks.size() < 3 || !marks.back().maskShown || answerer.GaveUp()) return run;
  const WaitMark& start = marks.front();
  const WaitMark& final = marks[marks.size() - 2];
  run.wallSeconds = std::chrono::duration<double>(final.wall - start.wall).count();
  run.cpuSeconds = final.cpuSeconds - start.cpuSeconds;
  run.waits = static_cast<int>(marks.size()) - 2;
  run.printerBytes = s.Platform().PrinterBytes().size();
  run.ok = true;
  return run;
}

}  // namespace horalis::bench
