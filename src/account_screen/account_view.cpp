#include "account_screen/account_view.h"

#include <algorithm>
#include <array>

#include "account/account_file_fault.h"
#include "account/account_reading.h"
#include "account/parameter_history.h"
#include "account_screen/key_bar.h"
#include "common/cp437.h"
#include "common/io_error.h"
#include "common/numbers.h"
#include "reports/printer.h"
#include "screen/attributes.h"
#include "screen/mask_header.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

constexpr int kMessageRow = 21;
constexpr int kHelpRow = 22;

// The settings file; the defaults of an empty one when it cannot be read, and then what
// says so.
SettingsFile ReadSettingsOrDefaults(std::optional<std::string>& fault) {
  fault.reset();
  try {
    return ReadSettingsFile();
  } catch (const IoError& error) {
    if (!IsAccountFileFault(error)) throw;
    fault = AccountFileFaultText(error) + ", es gelten die Vorgaben";
    return SettingsFile::Decode({});
  }
}

}  // namespace

void AccountView::Reload() {
  const ParameterRecord& inForce = program.settings.parameterRecord;
  historyNotBegun.reset();
  if (!ReadParameterHistory()) {
    // A data directory of an earlier version: the parameters in force so far hold for
    // every day before today's change. Where the file cannot be written (a link into a
    // directory in which another HORALIS runs, a directory without write permission) the
    // account opens all the same, with that history in memory.
    historyNotBegun =
        RefusalOf([&] { WriteParameterHistory(ParameterHistory::Starting(inForce)); });
  }
  settings = ReadSettingsOrDefaults(settingsFault);
  holidays = ReadHolidaySetting(settings);
  minimumRest = ReadMinimumRest(settings);
  CheckSettingsRead checkRead = ReadCheckSettings(settings);
  check = checkRead.settings;
  check.holidaysKnown = holidays.region.has_value();
  checkProblems = std::move(checkRead.problems);
  AccountReading read = ReadAccountAsItStands(inForce, settings, holidays.region, today);
  lapseProblem = read.lapse.problem;
  calendarProblems = std::move(read.calendarProblems);
  damaged = std::move(read.bookingsDamaged);
  for (const DamagedLine& line : settings.Damaged())
    damaged.push_back(line);
  for (DamagedLine& entry : read.historyDamaged)
    damaged.push_back(std::move(entry));
  account.emplace(std::move(read.account));
}

std::vector<Holiday> AccountView::HolidaysOf(int shownYear) const {
  if (!holidays.region) return {};
  return horalis::HolidaysOf(shownYear, *holidays.region);
}

void AccountView::StepYear(int step) {
  year = std::clamp(year + step, 1, 9999);
}

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string Hours(double value, int width) {
  return FormatColumn(value, width, kAccountHourDecimals);
}

std::string Hours(AccountHours value, int width) {
  return Hours(value.Hours(), width);
}

void ShowPageMessage(ScreenState& state, std::string_view message) {
  Console& console = state.console;
  SetMaskColours(state);
  console.Window(1, 1, kScreenColumns, kScreenRows);
  console.WriteAt(2, kMessageRow, std::string(78, ' '));
  SetAttributeRun(state, 2, kMessageRow, 78, kAttrNormal);
  if (message.empty()) return;
  const std::string_view shown = message.substr(0, 74);
  console.WriteAt(6, kMessageRow, shown);
  SetAttributeRun(state, 6, kMessageRow, static_cast<int>(shown.size()), kAttrAlert);
}

void DrawPageFrame(ScreenState& state, std::string_view title) {
  Console& console = state.console;
  SetMaskColours(state);
  console.Window(1, 1, kScreenColumns, kScreenRows);
  console.ClearWindow();
  DrawMaskHeader(state);
  DrawBox(console, 1, 1, 80, 23);
  console.WriteAt(6, 4, title);
}

void ShowPageHelp(ScreenState& state, std::string_view text) {
  Console& console = state.console;
  console.Window(1, 1, kScreenColumns, kScreenRows);
  console.WriteAt(2, kHelpRow, std::string(78, ' '));
  console.WriteAt(6, kHelpRow, text.substr(0, 72));
  SetAttributeRun(state, 2, kHelpRow, 78, kAttrHighlight);
}

void RunPagePrintout(ScreenState& state, std::string_view title,
                     const std::function<void()>& print) {
  ClearKeyBar(state);
  RunPrintout(state, title, print);
}

}  // namespace horalis
