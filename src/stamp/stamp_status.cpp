// status: today's arrival, the hours so far, when the target is reached, and the account.
#include "stamp/stamp_command.h"

namespace horalis {

StampResult StampStatus(const StampRequest& /*request*/, const StampEnvironment& /*environment*/) {
  return {kStampRefused, {}, "horalis: status ist noch nicht gebaut.\n"};
}

}  // namespace horalis
