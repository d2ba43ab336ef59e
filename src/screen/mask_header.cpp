#include "screen/mask_header.h"

#include <string>

#include "screen/attributes.h"
#include "screen/screen_text.h"

namespace horalis {

void DrawMaskHeader(ScreenState& state) {
  Console& console = state.console;
  console.WriteAt(2, 2, std::string(23, ' '));
  console.Write("H O R A L I S");
  console.Write(std::string(35, ' '));
  console.Write(kDescribedScreenVersion);
  SetAttributeRun(state, 2, 2, 78, kAttrHighlight);
}

}  // namespace horalis
