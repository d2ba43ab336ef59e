#include "core/six_minute_rounding.h"

#include <algorithm>
#include <cmath>

namespace horalis {
namespace {

// The steps are defined for the whole minutes 0-60. A stored minute typed with a minus
// sign, or a work begin typed with letters, is clamped into that range, so that the result
// stays within the hour.
double Step(double minutes) {
  return std::floor(std::clamp(minutes, 0.0, 60.0) / 6.0);
}

}  // namespace

double RoundUpTenths(double minutes) {
  return std::min(Step(minutes) + 1.0, 10.0);
}

double RoundDownTenths(double minutes) {
  return std::min(Step(minutes), 9.0);
}

}  // namespace horalis
