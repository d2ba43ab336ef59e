// horalis status: the paragraph and the JSON of each kind of day, what it refuses, and that
// it reads only: no file written, no history begun, no password asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "account/stamp_file.h"
#include "common/io_error.h"
#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "status_days.h"
#include "support/month_file_fixture.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

TEST(StampStatus, ParagraphAndJsonOfEachKindOfDay) {
  for (const StatusCase& status : StatusCases()) {
    SCOPED_TRACE(status.what);
    // Has to exist before files() runs, since the cases write into the current directory; a new
    // one for each case keeps the files of the last from showing up.
    const TemporaryDirectory directory;
    status.files();
    const StampResult text = RunStatus(status.request);
    EXPECT_EQ(text.exitCode, kStampDone);
    EXPECT_EQ(text.output, status.paragraph);
    EXPECT_EQ(text.messages, "");
    // A copy, because the table is const and shared. The second run reads the same files as the
    // first, so both forms describe the same day.
    StampRequest json = status.request;
    json.json = true;
    const StampResult object = RunStatus(json);
    EXPECT_EQ(object.exitCode, kStampDone);
    EXPECT_EQ(Squeezed(object.output), status.json) << object.output;
    // Squeezed folds the line breaks away, so the closing brace on its own line and the final
    // newline have to be checked on the raw text.
    EXPECT_TRUE(object.output.ends_with("\n}\n")) << object.output;
  }
}

// Every file of the directory with its bytes and its time of change.
std::map<std::string, std::string> Snapshot() {
  std::map<std::string, std::string> files;
  // The iterator's order is unspecified; the map sorts by name, which lets two snapshots be
  // compared directly.
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf()
          << std::filesystem::last_write_time(entry.path()).time_since_epoch().count();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

TEST(StampStatus, WritesNothingAndBeginsNoHistory) {
  for (const StatusCase& status : StatusCases()) {
    SCOPED_TRACE(status.what);
    const TemporaryDirectory directory;
    status.files();
    // Taken after the case has written its files, so a difference can only come from the runs
    // below.
    const std::map<std::string, std::string> before = Snapshot();
    for (const bool json : {false, true}) {
      StampRequest request = status.request;
      request.json = json;
      // The result is dropped on purpose: what counts here is the directory left behind.
      RunStatus(request);
    }
    EXPECT_EQ(Snapshot(), before);
    // Equal snapshots would also hold if the case's own files included a history; this rules that
    // out.
    EXPECT_FALSE(std::filesystem::exists("horalis.hst"));
  }
}

TEST(StampStatus, RefusesWhatItCannotShow) {
  struct Refusal {
    const char* what;
    std::function<void()> files;
    // Empty asks for today.
    std::optional<CalendarDate> day;
    std::string message;
  };
  // Each case sets up one obstacle: an empty directory, a horalis.jnl beside valid parameters, and
  // 6 January, the first day past kStatusToday.
  const Refusal refusals[] = {
      {"no parameter file", [] {}, std::nullopt,
       "horalis: Die Parameterdatei horalis.par ist in diesem Verzeichnis nicht vorhanden. "
       "Bitte im Verzeichnis der Daten aufrufen.\n"},
      {"a change of the parameters under way",
       [] {
         WriteParameterFile(DefaultParameters());
         std::ofstream("horalis.jnl") << "x";
       },
       std::nullopt,
       "horalis: HORALIS ändert in diesem Verzeichnis gerade die Parameter. Bitte gleich noch "
       "einmal aufrufen.\n"},
      {"a day after today", [] { WriteParameterFile(DefaultParameters()); },
       CalendarDate{2027, 1, 6},
       "horalis: Der 06.01.2027 liegt nach heute; status zeigt einen Tag bis heute.\n"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    const TemporaryDirectory directory;
    refusal.files();
    StampRequest request;
    request.command = StampCommand::kStatus;
    request.day = refusal.day;
    const StampResult result = RunStatus(request);
    EXPECT_EQ(result.exitCode, kStampRefused);
    // A refusal speaks through messages alone, so a reader of the output never gets half an
    // answer.
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.messages, refusal.message);
  }
}

TEST(StampStatus, SaysWhatItCouldNotRead) {
  const TemporaryDirectory directory;
  WriteParameterFile(DefaultParameters());
  // The first line is good and carries 2 hours over, hence the balance of 2.000; the second cannot
  // be parsed and is reported by its number, then skipped.
  std::ofstream("horalis.kto") << "2027-01-04;UEBERTRAG;2;Start\nkaputt\n";
  // A directory under the month file's name exists but cannot be read as a file, whatever rights
  // the test runs with.
  std::filesystem::create_directory("2027.01");
  const StampResult result = RunStatus({});
  // Unreadable data is no refusal: the run still counts as done and names the gaps in messages,
  // the account file first, then the month.
  EXPECT_EQ(result.exitCode, kStampDone);
  EXPECT_EQ(result.output,
            "Heute, 05.01.2027: die Monatsdatei 2027.01 ist nicht lesbar. Saldo bis gestern "
            "2.000.\n");
  EXPECT_EQ(result.messages,
            "horalis: horalis.kto Zeile 2 nicht lesbar, nicht gezählt\n"
            "horalis: Die Monatsdatei 2027.01 ist nicht lesbar; sie fehlt im "
            "Arbeitszeitkonto.\n");
}

TEST(StampStatus, AnOpenArrivalThatDoesNotReadIsAFileError) {
  const TemporaryDirectory directory;
  WriteParameterFile(DefaultParameters());
  // The hour has one digit where the other times have two. The error is expected as an exception,
  // not as a StampResult with a message.
  std::ofstream(std::string(kStampFileName)) << "2027-01-05 7:00\n";
  EXPECT_THROW(RunStatus({}), IoError);
}

}  // namespace
}  // namespace horalis::testing
