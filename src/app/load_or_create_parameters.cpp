#include "app/load_or_create_parameters.h"

#include <cerrno>

#include "app/start_password.h"
#include "common/file_services.h"
#include "common/io_error.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"

namespace horalis {

bool LoadOrCreateParameters(Program& program) {
  const int probe = ProbeFile(kParameterFileName);
  if (probe == ENOENT) {
    program.settings.parameterRecord = DefaultParameters();
    if (!CreatePassword(program)) return false;
    // Both files are written before either takes its place, the last-times file first: a
    // failure changes nothing, and a crash between the two leaves no parameter file, so the
    // next start is a first start again, never one that misses its last-times file.
    const std::string lastTimes = LastTimesFileBytes({"07:00", "15:12"});
    const std::string parameters = ParameterFileBytes(program.settings.parameterRecord);
    ReplaceFiles({{kLastTimesFileName, lastTimes}, {kParameterFileName, parameters}});
  } else if (probe != 0) {
    // A parameter file that is there but cannot be read holds the user's settings and
    // password: it is reported, never replaced by a first start.
    throw IoError("Öffnen", std::string(kParameterFileName), probe);
  }
  program.settings.parameterRecord = ReadParameterFile();
  const LastTimes times = ReadLastTimesFile();
  program.settings.lastArrival = times.arrival;
  program.settings.lastLeave = times.leave;
  return true;
}

}  // namespace horalis
