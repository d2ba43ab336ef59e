#include "core/day_record.h"

#include <algorithm>

namespace horalis {

std::string DayRecord::Text(DayField field) const {
  const std::size_t length = std::min<std::size_t>(bytes[field.offset], field.capacity);
  const auto* first = bytes.data() + field.offset + 1;
  return std::string(first, first + length);
}

void DayRecord::SetText(DayField field, std::string_view text) {
  const std::size_t length = std::min(text.size(), field.capacity);
  bytes[field.offset] = static_cast<std::uint8_t>(length);
  auto* first = bytes.data() + field.offset + 1;
  std::copy_n(text.begin(), length, first);
  std::fill(first + length, first + field.capacity, std::uint8_t{0});
}

bool DayRecord::RemarksBlank() const {
  const std::string blank(kRemarkLength, ' ');
  for (std::size_t line = 0; line < kRemarkLines; ++line) {
    if (Remark(line) != blank) return false;
  }
  return true;
}

}  // namespace horalis
