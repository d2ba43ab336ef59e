#include "core/password.h"

#include <algorithm>
#include <cstdint>

#include "common/cp437.h"

namespace horalis {

bool PasswordMatches(std::string_view typed, std::string_view kept) {
  return std::equal(
      typed.begin(), typed.end(), kept.begin(), kept.end(), [](char typedKey, char keptKey) {
        const auto key = static_cast<std::uint8_t>(keptKey);
        const bool beyondAscii = key >= 0x80;
        return static_cast<std::uint8_t>(typedKey) == (beyondAscii ? UpCase(key) : key);
      });
}

}  // namespace horalis
