// The account's files when the name in the data directory is no regular file (a FIFO, a
// directory, a link to an endless device) or a file longer than any the account writes:
// every reading and every change is an IoError, and nothing is read from it or written
// over it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "account/booking_file.h"
#include "account/parameter_history.h"
#include "account/settings_file.h"
#include "common/io_error.h"
#include "core/parameter_file.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

namespace horalis {
namespace {

namespace fs = std::filesystem;

const std::string kBookings(kBookingFileName);
const std::string kHistory(kParameterHistoryFileName);
const std::string kSettings(kSettingsFileName);
const std::string kParameters(kParameterFileName);

const Booking kBooking{{2024, 3, 1}, BookingKind::kCorrection, 1, "x", 1};

ParameterRecord Changed() {
  ParameterRecord record = DefaultParameters();
  record[ParameterSlot::hoursPerDay] = "6.00";
  return record;
}

struct Operation {
  const char* what;
  std::string file;
  std::function<void()> run;
};

const Operation kOperations[] = {
    {"ReadBookingFile", kBookings, [] { ReadBookingFile(); }},
    {"AddBooking", kBookings, [] { AddBooking(kBooking); }},
    {"RemoveBooking", kBookings, [] { RemoveBooking(kBooking); }},
    {"ReadSettingsFile", kSettings, [] { ReadSettingsFile(); }},
    {"WriteSetting", kSettings, [] { WriteSetting(kVacationLapseKey, "keiner"); }},
    {"ReadParameterHistory", kHistory, [] { ReadParameterHistory(); }},
    {"LoadParameterHistory", kHistory, [] { LoadParameterHistory(DefaultParameters()); }},
    {"WriteParameterHistory", kHistory,
     [] { WriteParameterHistory(ParameterHistory::Starting(DefaultParameters())); }},
    {"StoreParameters", kHistory,
     [] {
       StoreParameters(DefaultParameters(), Changed(), {2024, 7, 1});
     }},
};

// Runs the operation and gives the error number of its IoError, 0 without one.
int ErrorOf(const Operation& operation) {
  try {
    operation.run();
  } catch (const IoError& error) {
    EXPECT_EQ(error.FileName(), operation.file);
    return error.ErrorNumber();
  }
  return 0;
}

TEST(AccountFiles, NoRegularFileIsReadOrReplaced) {
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
    int error;
  } shapes[] = {
      {"a FIFO", [](const std::string& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); },
       ENXIO},
      {"a directory", [](const std::string& name) { fs::create_directory(name); }, EISDIR},
      {"a link to an endless device",
       [](const std::string& name) { fs::create_symlink("/dev/zero", name); }, ENXIO},
  };
  for (const auto& shape : shapes) {
    for (const Operation& operation : kOperations) {
      SCOPED_TRACE(std::string(operation.what) + " on " + shape.what);
      testing::TemporaryDirectory directory;
      WriteParameterFile(DefaultParameters());
      const std::optional<std::string> parameters = testing::BytesOf(kParameters);
      shape.make(operation.file);
      EXPECT_EQ(ErrorOf(operation), shape.error);
      const fs::file_status status = fs::symlink_status(operation.file);
      EXPECT_TRUE(fs::exists(status));
      EXPECT_FALSE(fs::is_regular_file(status)) << "it was replaced";
      // The parameter file is written only together with the history.
      EXPECT_TRUE(testing::BytesOf(kParameters) == parameters) << "the parameter file was written";
    }
  }
}

// The longest file each of the account's files may be.
std::size_t LimitOf(const std::string& file) {
  return file == kHistory ? 4096 * kHistoryEntryBytes : kTextFileLimit;
}

// A file of `size` bytes that reads: comment lines, or history entries of one a day.
std::string FileOfSize(const std::string& file, std::size_t size) {
  std::string content;
  if (file == kHistory) {
    const ParameterRecordBytes record = EncodeParameterRecord(DefaultParameters());
    for (CalendarDate date{2000, 1, 1}; content.size() + kHistoryEntryBytes <= size;
         date = AddDays(date, 1))
      content += IsoText(date) + std::string(record.begin(), record.end());
  } else {
    const std::string line = "#" + std::string(98, 'x') + "\n";
    while (content.size() + line.size() <= size)
      content += line;
  }
  content.append(size - content.size(), '#');
  return content;
}

TEST(AccountFiles, AFileLongerThanTheLimitIsRefusedWhole) {
  for (const Operation& operation : kOperations) {
    if (std::string(operation.what) == "WriteParameterHistory") continue;  // writes, never reads
    SCOPED_TRACE(operation.what);
    testing::TemporaryDirectory directory;
    WriteParameterFile(DefaultParameters());
    const std::optional<std::string> parameters = testing::BytesOf(kParameters);
    const std::string content = FileOfSize(operation.file, LimitOf(operation.file) + 1);
    testing::PutFile(operation.file, content);
    EXPECT_EQ(ErrorOf(operation), EFBIG);
    EXPECT_TRUE(testing::BytesOf(operation.file) == content) << "it was changed";
    EXPECT_TRUE(testing::BytesOf(kParameters) == parameters) << "the parameter file was written";
  }
}

TEST(AccountFiles, AFileAtTheLimitReads) {
  testing::TemporaryDirectory directory;
  testing::PutFile(kBookings, FileOfSize(kBookings, kTextFileLimit));
  EXPECT_TRUE(ReadBookingFile().Bookings().empty());
  testing::PutFile(kSettings, FileOfSize(kSettings, kTextFileLimit));
  EXPECT_EQ(ReadSettingsFile().Value(kVacationLapseKey), std::nullopt);
  testing::PutFile(kHistory, FileOfSize(kHistory, LimitOf(kHistory)));
  const std::optional<ParameterHistory> history = ReadParameterHistory();
  ASSERT_TRUE(history.has_value());
  EXPECT_EQ(history->Entries().size(), 4096u);
}

// A change that would make the file longer than the limit is refused, so that the program
// never writes a file it would then refuse to read.
TEST(AccountFiles, NoChangeMakesAFileLongerThanTheLimit) {
  for (const Operation& operation : kOperations) {
    const std::string what = operation.what;
    if (what != "AddBooking" && what != "WriteSetting" && what != "StoreParameters") continue;
    SCOPED_TRACE(what);
    testing::TemporaryDirectory directory;
    WriteParameterFile(DefaultParameters());
    const std::optional<std::string> parameters = testing::BytesOf(kParameters);
    const std::string content = FileOfSize(operation.file, LimitOf(operation.file));
    testing::PutFile(operation.file, content);
    EXPECT_EQ(ErrorOf(operation), EFBIG);
    EXPECT_TRUE(testing::BytesOf(operation.file) == content) << "it was changed";
    EXPECT_TRUE(testing::BytesOf(kParameters) == parameters) << "the parameter file was written";
    // No temporary file is left behind.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{operation.file, kParameters}));
  }
}

}  // namespace
}  // namespace horalis
