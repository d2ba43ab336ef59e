// The parameter record: all settings of the program in 26 text slots of at most 80
// characters, each stored exactly as typed on the parameter screen. The parts that need
// numbers convert the texts when they use them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace horalis {

enum class ParameterSlot : int {
  hoursPerDay = 0,
  lunchBreak = 1,
  coffeeBreak = 2,
  workBegin = 3,
  workEnd = 4,
  workUnit = 5,
  hourlyWage = 6,
  salary = 7,
  baseFactor = 8,
  overtimeFactor = 9,
  allowance = 10,
  vacationEntitlement = 11,
  vacationCarriedOver = 12,
  // 13-19 reserved
  currentPassword = 20,
  calculationMethod = 21,
  textLine1 = 22,
  textLine2 = 23,
  // 24-25 reserved
};

inline constexpr std::size_t kParameterSlots = 26;
inline constexpr std::size_t kParameterSlotBytes = 81;  // length byte and 80 characters
inline constexpr std::size_t kParameterTextMax = 80;
inline constexpr std::size_t kParameterRecordBytes = kParameterSlots * kParameterSlotBytes;

struct ParameterRecord {
  std::array<std::string, kParameterSlots> slots{};

  std::string& operator[](ParameterSlot slot) { return slots[static_cast<std::size_t>(slot)]; }
  const std::string& operator[](ParameterSlot slot) const {
    return slots[static_cast<std::size_t>(slot)];
  }
  bool operator==(const ParameterRecord&) const = default;
};

using ParameterRecordBytes = std::array<std::uint8_t, kParameterRecordBytes>;

// The settings of a first start, with the default password.
ParameterRecord DefaultParameters();

// A record as the parameter file holds it: per slot a length byte and 80 character bytes,
// zero bytes after the text. A text longer than 80 characters is cut.
ParameterRecordBytes EncodeParameterRecord(const ParameterRecord& record);

// A record read from the file. A length byte above 80 is read as 80, never past the slot.
ParameterRecord DecodeParameterRecord(std::span<const std::uint8_t, kParameterRecordBytes> bytes);

}  // namespace horalis
