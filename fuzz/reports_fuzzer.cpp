// Fuzz target: every report of the output menu over a fuzzed month file.
//
// Input: two bytes that choose the month files of 1995 (bit 0 of the first byte for
// January up to bit 3 of the second for December; a missing byte leaves all of them in),
// then the bytes every chosen month file gets. The month reports run for 03.1995, the year
// reports for 1995, as their prompts propose on 5 March 1995.
//
// Each report runs on a fresh scripted platform with the settings of a first start: Enter
// answers every page prompt and the printer's end, each key after a pause so
// that the polls between two slots of a year find no key waiting. When the keys are used
// up the platform ends the run with ScriptEnded. A month file too short for a slot ends a
// report with the I/O error of a read past the end. Anything else that escapes is a finding.
// Whenever the report waits, and after it, the cursor must be on the 80 x 25 screen.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/cp437.h"
#include "common/io_error.h"
#include "common/numbers.h"
#include "core/parameter_record.h"
#include "fuzz_support.h"
#include "platform/scripted/scripted_platform.h"
#include "platform/terminal/colour_mapping.h"
#include "program/program.h"
#include "reports/report_context.h"
#include "reports/reports.h"

namespace horalis::fuzzing {
namespace {

constexpr std::uint8_t kEnter = 13;
// More than the longest report asks for: a month of 31 days with five remark lines each
// fills about twenty pages.
constexpr int kAnswers = 48;
constexpr long kPauseMilliseconds = 1000;

struct Report {
  void (*run)(Program&, ReportContext&);
  bool month;  // a month report, else a year report
};
constexpr std::array<Report, 7> kReports = {{
    {MonthOverview, true},
    {YearOverview, false},
    {SalaryOverview, true},
    {VacationOverview, false},
    {SickDayOverview, false},
    {[](Program& program, ReportContext& context) { MonthPrintout(program, context); }, true},
    {[](Program& program, ReportContext& context) { YearPrintout(program, context); }, false},
}};

// The terminal draws a cell from two tables of 256 entries, one for the character byte and
// one for the attribute byte, so any screen content can be shown when both are complete:
// a glyph for every byte and, for every attribute, a colour pair the terminal set up.
bool RendererShowsEveryCell() {
  for (int byte = 0; byte < 256; ++byte) {
    if (Cp437Glyph(static_cast<std::uint8_t>(byte)) == 0 && byte != 0) return false;
    for (const ColourCapability capability :
         {ColourCapability::kMonochrome, ColourCapability::kEightColours,
          ColourCapability::kSixteenColours}) {
      const CellStyle style = StyleOfAttribute(static_cast<std::uint8_t>(byte), capability);
      if (style.pair < 0 || style.pair > HighestColourPair(capability)) return false;
    }
  }
  return true;
}

void CheckScreen(const ScriptedPlatform& platform, const ScreenState& state) {
  Require(platform.CursorColumn() >= 1 && platform.CursorColumn() <= kScreenColumns &&
              platform.CursorRow() >= 1 && platform.CursorRow() <= kScreenRows,
          "the cursor left the screen");
  Require(state.console.WhereX() >= 1 && state.console.WhereX() <= kScreenColumns &&
              state.console.WhereY() >= 1 && state.console.WhereY() <= kScreenRows,
          "the console position left its window");
  // Only the console places the cursor, at its position in the window: the window's first
  // column and row are the cursor's less that position, and must be on the screen too.
  Require(state.console.WhereX() <= platform.CursorColumn() &&
              state.console.WhereY() <= platform.CursorRow(),
          "the console window starts outside the screen");
}

void RunReport(Report report) {
  ScriptedPlatform platform(CalendarDate{1995, 3, 5}, TimeOfDay{8, 0, 0, 0});
  Program program(platform);
  ScreenState& state = program.screen;
  program.settings.parameterRecord = DefaultParameters();
  for (int answer = 0; answer < kAnswers; ++answer) {
    platform.AddAction([&platform, &state] { CheckScreen(platform, state); });
    platform.AddIdle(kPauseMilliseconds);
    platform.AddKey(kEnter);
  }
  ReportContext context = ContextFor(report.month ? ReportPeriod{"1995.03", "03", "1995"}
                                                  : ReportPeriod{"", "", "1995"});
  try {
    report.run(program, context);
  } catch (const ScriptEnded&) {
    // The keys are used up in the middle of the report: the run is over.
  } catch (const IoError& error) {
    Require(error.ErrorNumber() == kErrorReadPastEnd, "a report gave an unexpected I/O error");
  }
  CheckScreen(platform, state);
}

void Run(std::span<const std::uint8_t> input) {
  static const bool rendererComplete = RendererShowsEveryCell();
  Require(rendererComplete, "the terminal cannot show some cell");

  unsigned months = 0xFFF;
  std::span<const std::uint8_t> file = input;
  if (input.size() >= 2) {
    months = input[0] | static_cast<unsigned>(input[1]) << 8;
    file = input.subspan(2);
  }
  const InScratchDirectory inScratch;
  for (int month = 1; month <= 12; ++month) {
    const std::string name = "1995." + TwoDigits(month);
    if ((months >> (month - 1) & 1) != 0) {
      WriteFile(name, file);
    } else {
      RemoveFile(name);
    }
  }
  for (const Report report : kReports)
    RunReport(report);
}

}  // namespace
}  // namespace horalis::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  horalis::fuzzing::Run({data, size});
  return 0;
}
