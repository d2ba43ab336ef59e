// Fuzz target: a month file read slot by slot, each day evaluated into the totals.
//
// Input: 54 bytes of parameter texts, then the month file. The parameter part is six
// pieces of nine bytes, for the hours per day, the lunch break, the coffee break, the work
// begin, the calculation method and the password: a length byte and eight characters. A
// length of 0-8 sets the slot to that many of the characters; any other length keeps the
// slot's default, and so does a piece the input is too short for.
//
// Slots 1-31 are read from the file "1995.03"; a file too short for a slot must give the
// I/O error of a read past the end, and only then. Every slot read is evaluated: no field
// may be read past its capacity, the evaluation may change nothing but the two times, and
// the totals must stay finite and count no more days than were evaluated, and the figures
// written of them (w:d, as the reports write them) must read back as their values.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "common/io_error.h"
#include "common/numbers.h"
#include "core/day_record.h"
#include "core/evaluate_day.h"
#include "core/month_file.h"
#include "core/parameter_record.h"
#include "fuzz_support.h"

namespace horalis::fuzzing {
namespace {

constexpr std::array kFuzzedSlots = {
    ParameterSlot::hoursPerDay, ParameterSlot::lunchBreak,        ParameterSlot::coffeeBreak,
    ParameterSlot::workBegin,   ParameterSlot::calculationMethod, ParameterSlot::currentPassword,
};
constexpr std::size_t kPieceBytes = 9;
constexpr std::size_t kHeaderBytes = kFuzzedSlots.size() * kPieceBytes;
constexpr std::string_view kFileName = "1995.03";

ParameterRecord ParametersOf(std::span<const std::uint8_t> header) {
  ParameterRecord parameters = DefaultParameters();
  for (std::size_t piece = 0; piece < kFuzzedSlots.size(); ++piece) {
    if ((piece + 1) * kPieceBytes > header.size()) break;
    const auto bytes = header.subspan(piece * kPieceBytes, kPieceBytes);
    if (bytes[0] >= kPieceBytes) continue;
    parameters[kFuzzedSlots[piece]].assign(bytes.begin() + 1, bytes.begin() + 1 + bytes[0]);
  }
  return parameters;
}

constexpr std::array<DayField, 13> kFields = {
    day_field::kDayMark,   day_field::kMonthText,    day_field::kYearText,  day_field::kArriveTime,
    day_field::kLeaveTime, day_field::kOvertimeText, day_field::kRemark[0], day_field::kRemark[1],
    day_field::kRemark[2], day_field::kRemark[3],    day_field::kRemark[4], day_field::kStatus,
    day_field::kPassword,
};

void CheckFields(const DayRecord& record) {
  for (const DayField& field : kFields)
    Require(record.Text(field).size() <= field.capacity, "a field is longer than its capacity");
}

// True for the bytes of the arrival and the leave time, the only ones an evaluation sets.
bool IsTimeByte(std::size_t offset) {
  const auto inside = [offset](const DayField& field) {
    return offset >= field.offset && offset <= field.offset + field.capacity;
  };
  return inside(day_field::kArriveTime) || inside(day_field::kLeaveTime);
}

void CheckTotals(const Totals& totals, int evaluated) {
  Require(std::isfinite(totals.totalHours) && std::isfinite(totals.totalOvertime) &&
              std::isfinite(totals.vacationDays) && std::isfinite(totals.dayOvertime),
          "a total is not finite");
  Require(totals.workingDays >= 0 && totals.workingDays <= evaluated, "working days miscounted");
  Require(totals.sickDays >= 0 && totals.sickDays <= evaluated, "sick days miscounted");
  Require(totals.saturdays >= 0 && totals.saturdays <= evaluated, "saturdays miscounted");
  Require(totals.sundays >= 0 && totals.sundays <= evaluated, "sundays miscounted");
  Require(totals.vacationDays >= 0 && totals.vacationDays <= evaluated, "vacation miscounted");
}

// A figure written w:d must be at least w wide, keep its value to within the rounding, and
// carry a minus only when it is below zero.
void CheckFixed(double value, int width, int decimals) {
  const std::string text = FormatFixed(value, width, decimals);
  Require(text.size() >= static_cast<std::size_t>(width), "a figure is narrower than its width");
  const std::optional<double> back = ParseDecimal(text);
  Require(back.has_value(), "a figure does not read back as a number");
  const double tolerance = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::fabs(value) * 1e-12;
  Require(std::fabs(*back - value) <= tolerance, "a figure is not its value rounded");
  Require(text.find('-') == std::string::npos || *back < 0, "a figure of zero has a minus");
}

void Run(std::span<const std::uint8_t> input) {
  const std::size_t headerSize = std::min(input.size(), kHeaderBytes);
  const ParameterRecord parameters = ParametersOf(input.first(headerSize));
  const std::span<const std::uint8_t> month = input.subspan(headerSize);

  const InScratchDirectory inScratch;
  WriteFile(kFileName, month);
  MonthFile file(kFileName);
  Totals totals;
  int evaluated = 0;
  for (int slot = 1; slot <= 31; ++slot) {
    const std::size_t end = (static_cast<std::size_t>(slot) + 1) * kDayRecordBytes;
    DayRecord buffer;
    try {
      file.ReadDaySlot(slot, buffer);
    } catch (const IoError& error) {
      Require(month.size() < end, "a slot inside the file gave an I/O error");
      Require(error.ErrorNumber() == kErrorReadPastEnd, "a short month file gave another error");
      break;
    }
    Require(month.size() >= end, "a slot past the end of the file was read");
    Require(std::equal(buffer.bytes.begin(), buffer.bytes.end(),
                       month.begin() + static_cast<long>(end - kDayRecordBytes)),
            "a slot read differs from the file");
    CheckFields(buffer);

    DayRecord evaluatedDay = buffer;
    EvaluateDay(evaluatedDay, parameters, totals);
    ++evaluated;
    CheckFields(evaluatedDay);
    for (std::size_t offset = 0; offset < kDayRecordBytes; ++offset) {
      Require(IsTimeByte(offset) || evaluatedDay.bytes[offset] == buffer.bytes[offset],
              "the evaluation changed more than the times");
    }
    if (totals.dayNote == kForeignPasswordNote) {
      Require(evaluatedDay.Text(day_field::kArriveTime) == "     " &&
                  evaluatedDay.Text(day_field::kLeaveTime) == "     ",
              "a day under another password kept its times");
    }
    CheckTotals(totals, evaluated);
    // The figure as a report line writes it.
    CheckFixed(totals.dayOvertime, 7, 3);
  }
  file.Close();
  // The figures as the totals screen writes them.
  CheckFixed(totals.totalHours, 6, 3);
  CheckFixed(totals.totalOvertime, 6, 3);
  CheckFixed(totals.vacationDays, 3, 1);
}

}  // namespace
}  // namespace horalis::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  horalis::fuzzing::Run({data, size});
  return 0;
}
