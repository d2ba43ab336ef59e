// The program's pseudo-random generator: splitmix64 from a fixed seed, so that the
// dissolve and the screen saver draw the same sequence in every run on every machine.
#pragma once

#include <cstdint>

namespace horalis {

class Random {
 public:
  static constexpr std::uint64_t kSeed = 0x484F52414C495331u;  // "HORALIS1"

  explicit Random(std::uint64_t seed = kSeed) : state_(seed) {}

  // An integer from 0 to n - 1 (n > 0).
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace horalis
