/*
 * Passes request and environment unchanged to the command's own function.
 */
#include "stamp/stamp_command.h"

namespace horalis {

StampResult RunStamp(const StampRequest& request, const StampEnvironment& environment) {
  switch (request.command) {
    case StampCommand::kArrive:
      return StampArrival(request, environment);
    case StampCommand::kLeave:
      return StampLeave(request, environment);
    case StampCommand::kStatus:
      return StampStatus(request, environment);
  }
  // Reached only with a value that is no enumerator: usage exit code, no text.
  return {kStampUsage, {}, {}};
}

}  // namespace horalis
