// `horalis geht` in a given directory, for the test that kills it at each of its system
// calls under strace:
//
//   stamp_geht_driver <directory> prepare new|there   the open arrival of today, 08:00, and
//                                                      the files a first start leaves; with
//                                                      "there" the month file holds another day
//   stamp_geht_driver <directory> geht                 geht 16:30 on 5 January 2027
//   stamp_geht_driver <directory> again                geht 16:30 --ersetzen: the next geht
//                                                      after a kill
//
// Like main, it reports an IoError on stderr and exits with 1; 0 when the day is saved, 5
// when the command refused (its message on stderr).
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "account/stamp_file.h"
#include "common/io_error.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "core/stored_day.h"
#include "stamp/stamp_command.h"
#include "support/default_password.h"

namespace {

using namespace horalis;

const CalendarDate kToday{2027, 1, 5};

void Prepare(bool monthThere) {
  WriteParameterFile(DefaultParameters());
  WriteLastTimesFile({"07:00", "15:12"});
  if (monthThere) {
    MaskEntry other{"04", "01 ", "2027", "07:30", "16:00", "0", "     ", {}};
    other.remarks.fill(std::string(52, ' '));
    SaveEntry(other, testing::kDefaultPassword, DayKind::kDay);
  }
  WriteOpenArrival({kToday, 8 * 60});
}

StampResult Leave(bool replace) {
  StampRequest request;
  request.command = StampCommand::kLeave;
  request.time = "16:30";
  request.replace = replace;
  StampEnvironment environment;
  environment.today = kToday;
  environment.now = 18 * 60;
  environment.password = [] { return std::optional<std::string>(testing::kDefaultPassword); };
  return RunStamp(request, environment);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || ::chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: %s <directory> prepare new|there | geht | again\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[2];
  try {
    if (mode == "prepare" && argc == 4) {
      Prepare(std::string(argv[3]) == "there");
      return 0;
    }
    if (mode != "geht" && mode != "again") return 2;
    const StampResult result = Leave(mode == "again");
    std::fputs(result.output.c_str(), stdout);
    std::fputs(result.messages.c_str(), stderr);
    return result.exitCode == kStampDone ? 0 : 5;
  } catch (const IoError& error) {
    std::fprintf(stderr, "%s\n", IoErrorReport(error, "horalis").c_str());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "stamp_geht_driver: %s\n", error.what());
    return 3;
  }
}
