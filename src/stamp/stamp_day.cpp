// kommt and geht: the open arrival in horalis.stm, and the day saved as F2 saves it.
#include "stamp/stamp_command.h"

namespace horalis {

StampResult StampArrival(const StampRequest& /*request*/, const StampEnvironment& /*environment*/) {
  return {kStampRefused, {}, "horalis: kommt ist noch nicht gebaut.\n"};
}

StampResult StampLeave(const StampRequest& /*request*/, const StampEnvironment& /*environment*/) {
  return {kStampRefused, {}, "horalis: geht ist noch nicht gebaut.\n"};
}

}  // namespace horalis
