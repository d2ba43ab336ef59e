// What the frame encoder needs of the loaded terminal description: its strings and flags,
// and the richest colour set its ANSI colour strings can show. The backend and the tests
// that check the encoder on each terminal read them here, so that both read the same.
#pragma once

#include "platform/terminal/colour_mapping.h"
#include "platform/terminal/frame_encoder.h"

namespace horalis {

// Needs a loaded TerminalDescription.
TerminalStrings ReadTerminalStrings();
ColourCapability DetectColours();

}  // namespace horalis
