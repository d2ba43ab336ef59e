// The whole program state: every program-wide value under its own name. Owned by main,
// or by a test; there are no globals.
#pragma once

#include "records/records_state.h"

namespace horalis {

struct Program : RecordsState {
  using RecordsState::RecordsState;

  // Set before the password question; true only once the typed password was right.
  bool passwordAccepted = true;
};

}  // namespace horalis
