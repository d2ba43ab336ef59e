// The whole program state: every program-wide value under its own name. Owned by main,
// or by a test; there are no globals.
#pragma once

#include "records/records_state.h"

namespace horalis {

struct Program : RecordsState {
  using RecordsState::RecordsState;
};

}  // namespace horalis
