// An import applied in a given directory, for the test that kills it at each of its system
// calls under strace:
//
//   import_apply_driver <directory> prepare   the files a first start leaves, and a day of
//                                             January stored already
//   import_apply_driver <directory> apply     five days of January and February imported
//
// An IoError is reported on stderr with exit code 1; 0 when the import is written.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "common/io_error.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "core/stored_day.h"
#include "import/import_plan.h"
#include "stamp/stamp_entry.h"
#include "support/default_password.h"

namespace {

using namespace horalis;

void Prepare() {
  WriteParameterFile(DefaultParameters());
  WriteLastTimesFile({"07:00", "15:12"});
  SaveEntry(StampEntry({2027, 1, 4}, 7 * 60 + 30, 16 * 60, "0", "Vorher"),
            testing::kDefaultPassword, DayKind::kDay);
}

void Apply() {
  ImportInput input;
  const auto day = [&](CalendarDate date, const char* arrival, const char* leave) {
    input.days.push_back({date, arrival, leave, std::nullopt, "Importiert", "", {}});
  };
  day({2027, 1, 5}, "08:00", "16:30");
  day({2027, 1, 6}, "08:15", "16:00");
  day({2027, 1, 7}, "09:00", "17:00");
  day({2027, 2, 1}, "07:45", "15:45");
  day({2027, 2, 2}, "08:00", "12:00");
  const ParameterRecord parameters = ReadParameterFile();
  ApplyImport(PlanImport(input, parameters), parameters, false);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || ::chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: %s <directory> prepare|apply\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[2];
  try {
    if (mode == "prepare") {
      Prepare();
    } else if (mode == "apply") {
      Apply();
    } else {
      return 2;
    }
    return 0;
  } catch (const IoError& error) {
    std::fprintf(stderr, "%s\n", IoErrorReport(error, "horalis-import").c_str());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "import_apply_driver: %s\n", error.what());
    return 3;
  }
}
