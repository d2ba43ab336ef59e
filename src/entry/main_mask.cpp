#include "entry/main_mask.h"

#include <string>
#include <string_view>

#include "account/stamp_file.h"
#include "common/clock_time.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "core/day_status.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

constexpr std::size_t kHelpLineWidth = 67;
// The legend's window is 50 columns wide; a line of 50 would wrap the cursor.
constexpr std::size_t kLegendWidth = 49;
// Where the legend's right column starts.
constexpr std::size_t kLegendColumn = 20;

struct KeyLabel {
  int firstColumn;
  int lastColumn;
};
constexpr KeyLabel kKeyLabels[] = {{3, 7},   {10, 16}, {19, 23}, {26, 30}, {33, 39},
                                   {42, 45}, {48, 54}, {57, 63}, {66, 72}, {76, 79}};

std::string Padded(std::string_view text) {
  std::string line(text);
  line.resize(kHelpLineWidth, ' ');
  return line;
}

// The KOMMTZEIT the mask offers: an arrival stamped for today with `horalis kommt` and still
// open, or else the last saved day's.
std::string ProposedArrival(const Settings& settings, const CalendarDate& today) {
  const std::optional<int> open = OpenArrivalMinuteOn(today);
  return open ? ClockText(*open) : settings.lastArrival;
}

}  // namespace

CalendarDate DrawMainMask(ScreenState& state, const Settings& settings) {
  const CalendarDate today = state.platform.Today();

  Console& console = state.console;
  console.ClearWindow();
  DrawMaskHeader(state);
  DrawBox(console, 1, 1, 80, 23);

  // Each label is 15 characters from column 6, so that the value starts in the field.
  constexpr int kLabelColumn = 6;
  static_assert(kLabelColumn + 15 == MainFieldAt(kDayField).column);
  const auto writeLabel = [&console](int field, const std::string& text) {
    console.WriteAt(kLabelColumn, MainFieldAt(field).row, text);
  };
  writeLabel(kDayField, "TAG         :  " + TwoDigits(today.day));
  writeLabel(kMonthField, "MONAT       :  " + TwoDigits(today.month));
  writeLabel(kYearField, "JAHR        :  " + FormatInteger(today.year));
  writeLabel(kArrivalField, "KOMMTZEIT   :  " + ProposedArrival(settings, today));
  writeLabel(kLeaveField, "GEHTZEIT    :  " + settings.lastLeave);
  writeLabel(kStatusField, "STATUS      :  0");
  writeLabel(kFirstRemarkField, "BEMERKUNG   :");
  console.WriteAt(kLabelColumn, kOvertimeRow, "ÜBERSTUNDEN :"_cp);

  console.WriteAt(
      1, kKeyBarRow,
      "F1MASKEF2SICHERNF3HILFEF4NOTIZF5AUSGABEF6PARAF7LÖSCHENF8KONTO  F9       F10ENDE "_cp);
  for (const KeyLabel& label : kKeyLabels) {
    SetAttributeRun(state, label.firstColumn, kKeyBarRow, label.lastColumn - label.firstColumn + 1,
                    kAttrHighlight);
  }
  console.Window(1, 1, kScreenColumns, kScreenRows);
  return today;
}

void ShowStatusLegend(ScreenState& state, const ParameterRecord& parameters) {
  SetCursorVisible(state, true);
  Console& console = state.console;
  console.Window(29, 4, 78, 19);
  const std::string& workBegin = parameters[ParameterSlot::workBegin];
  const auto entry = [&workBegin](const DayStatus& status) {
    return std::string(1, status.code) + " " + LegendText(status, workBegin);
  };
  // Two columns: 0-9, A and B on the left, C-K beside the first nine of them.
  for (std::size_t line = 0; line < kLegendLeftEntries; ++line) {
    std::string text = entry(kDayStatuses[line]);
    if (const std::size_t right = kLegendLeftEntries + line; right < kDayStatuses.size()) {
      text.resize(kLegendColumn, ' ');
      text += entry(kDayStatuses[right]);
    }
    // Cut to the widest line, so that a long work begin never wraps into the next line or
    // over a remark line below the legend.
    console.Write(std::string_view(text).substr(0, kLegendWidth));
    console.WriteLineEnd();
  }
}

const std::array<std::string, kHelpLineCount + 1>& MainFieldHelpLines() {
  static const std::array<std::string, kHelpLineCount + 1> lines = [] {
    std::array<std::string, kHelpLineCount + 1> text{};
    const std::string remarkHelp =
        Padded("Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !");
    text[1] = Padded("An dieser Stelle den Tag des zu speichernden Datums eingeben !");
    text[2] = Padded("An dieser Stelle den Monat des zu speichernden Datums eingeben !");
    text[3] = Padded("An dieser Stelle das Jahr des zu speichernden Datums eingeben !");
    text[4] = Padded("Hier den Arbeitsbeginn im vorgegebenen Format eingeben !");
    text[5] = Padded("Hier das Arbeitsende im vorgegebenen Format eingeben !");
    text[6] = Padded("Hier den Status des Tages eingeben ! (Bedeutung siehe Tabelle)");
    for (std::size_t entry = 7; entry <= 11; ++entry)
      text[entry] = remarkHelp;
    for (std::size_t entry = 12; entry <= kHelpLineCount; ++entry)
      text[entry] = Padded("");
    return text;
  }();
  return lines;
}

void ShowFieldHelp(ScreenState& state, int fieldNumber) {
  Console& console = state.console;
  console.Window(1, 1, kScreenColumns, kScreenRows);
  if (fieldNumber >= 1 && fieldNumber <= static_cast<int>(kHelpLineCount)) {
    console.WriteAt(6, kHelpRow, MainFieldHelpLines()[static_cast<std::size_t>(fieldNumber)]);
  }
  SetAttributeRun(state, 2, kHelpRow, 78, kAttrHighlight);
}

}  // namespace horalis
