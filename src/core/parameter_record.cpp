#include "core/parameter_record.h"

#include <algorithm>

#include "core/default_password.h"

namespace horalis {

ParameterRecord DefaultParameters() {
  ParameterRecord record;
  record[ParameterSlot::hoursPerDay] = "7.20";
  record[ParameterSlot::lunchBreak] = "0.75";
  record[ParameterSlot::coffeeBreak] = "0.25";
  record[ParameterSlot::workBegin] = "07:00";
  record[ParameterSlot::workEnd] = "15:12";
  record[ParameterSlot::workUnit] = "6.00";
  record[ParameterSlot::hourlyWage] = "060.32";
  record[ParameterSlot::salary] = "008095";
  record[ParameterSlot::baseFactor] = "0.55";
  record[ParameterSlot::overtimeFactor] = "0.50";
  record[ParameterSlot::allowance] = "000350";
  record[ParameterSlot::vacationEntitlement] = "030";
  record[ParameterSlot::vacationCarriedOver] = "022";
  record[ParameterSlot::currentPassword] = std::string(kDefaultPassword);
  record[ParameterSlot::calculationMethod] = "1";
  record[ParameterSlot::textLine1] = std::string(50, ' ');
  record[ParameterSlot::textLine2] = std::string(50, ' ');
  return record;
}

ParameterRecordBytes EncodeParameterRecord(const ParameterRecord& record) {
  ParameterRecordBytes bytes{};
  for (std::size_t slot = 0; slot < kParameterSlots; ++slot) {
    const std::string& text = record.slots[slot];
    const std::size_t length = std::min(text.size(), kParameterTextMax);
    const std::size_t offset = slot * kParameterSlotBytes;
    bytes[offset] = static_cast<std::uint8_t>(length);
    std::copy_n(text.begin(), length, bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1));
  }
  return bytes;
}

ParameterRecord DecodeParameterRecord(std::span<const std::uint8_t, kParameterRecordBytes> bytes) {
  ParameterRecord record;
  for (std::size_t slot = 0; slot < kParameterSlots; ++slot) {
    const std::size_t offset = slot * kParameterSlotBytes;
    const std::size_t length = std::min<std::size_t>(bytes[offset], kParameterTextMax);
    const auto* first = bytes.data() + offset + 1;
    record.slots[slot].assign(first, first + length);
  }
  return record;
}

}  // namespace horalis
