// Six-minute steps: the minute part of a time as a whole number of tenths of an hour.
// An arrival counts from the end of its six-minute step (07:00 counts as 07:06), a leave
// up to the start of its step, so that only complete steps between them count.
#pragma once

namespace horalis {

// Tenths for an arrival minute: the whole part of m / 6, plus 1, at most 10.
double RoundUpTenths(double minutes);

// Tenths for a leave minute: the whole part of m / 6, at most 9.
double RoundDownTenths(double minutes);

}  // namespace horalis
