#include "core/parameter_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/io_error.h"
#include "core/last_times_file.h"
#include "support/parameter_records.h"
#include "support/temporary_directory.h"

namespace horalis {
namespace {

std::string Read(std::string_view name) {
  std::ifstream file{std::string(name), std::ios::binary};
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Write(std::string_view name, const std::string& bytes) {
  std::ofstream{std::string(name), std::ios::binary} << bytes;
}

std::string RecordBytes(const ParameterRecord& record) {
  const auto bytes = EncodeParameterRecord(record);
  return {bytes.begin(), bytes.end()};
}

using testing::WithHours;

class ParameterFile : public ::testing::Test {
  testing::TemporaryDirectory directory_;
};

TEST_F(ParameterFile, ThreeEqualRecords) {
  WriteParameterFile(DefaultParameters());
  const std::string bytes = Read(kParameterFileName);
  ASSERT_EQ(bytes.size(), 6318u);
  const std::string record = RecordBytes(DefaultParameters());
  EXPECT_EQ(bytes.substr(0, 2106), record);
  EXPECT_EQ(bytes.substr(2106, 2106), record);
  EXPECT_EQ(bytes.substr(4212, 2106), record);
  EXPECT_EQ(ReadParameterFile(), DefaultParameters());
}

TEST_F(ParameterFile, TheThirdRecordIsInForce) {
  Write(kParameterFileName, RecordBytes(WithHours("1.00")) + RecordBytes(WithHours("2.00")) +
                                RecordBytes(WithHours("3.00")));
  EXPECT_EQ(ReadParameterFile()[ParameterSlot::hoursPerDay], "3.00");
}

TEST_F(ParameterFile, RecordsAfterTheThirdAreIgnoredAndDropped) {
  Write(kParameterFileName, RecordBytes(WithHours("1.00")) + RecordBytes(WithHours("2.00")) +
                                RecordBytes(WithHours("3.00")) + RecordBytes(WithHours("4.00")));
  const ParameterRecord record = ReadParameterFile();
  EXPECT_EQ(record[ParameterSlot::hoursPerDay], "3.00");
  WriteParameterFile(record);
  EXPECT_EQ(Read(kParameterFileName).size(), 6318u);
}

TEST_F(ParameterFile, FewerThanThreeRecordsIsAReadError) {
  const std::string shortFile = RecordBytes(DefaultParameters()) + RecordBytes(DefaultParameters());
  Write(kParameterFileName, shortFile);
  try {
    ReadParameterFile();
    FAIL() << "expected an IoError";
  } catch (const IoError& error) {
    EXPECT_EQ(error.ErrorNumber(), kErrorReadPastEnd);
  }
  EXPECT_EQ(Read(kParameterFileName), shortFile);
}

TEST_F(ParameterFile, LastTimesLinesAreCutToFiveCharacters) {
  struct Case {
    std::string content;
    std::string arrival, leave;
  } cases[] = {
      {"07:00\r\n15:12\r\n", "07:00", "15:12"},
      {"07:45:30\r\n16:00 Uhr\r\n", "07:45", "16:00"},
      {"08:00\r\n", "08:00", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    Write(kLastTimesFileName, c.content);
    const LastTimes times = ReadLastTimesFile();
    EXPECT_EQ(times.arrival, c.arrival) << c.content;
    EXPECT_EQ(times.leave, c.leave) << c.content;
  }
  WriteLastTimesFile({"07:00", "15:12"});
  EXPECT_EQ(Read(kLastTimesFileName), "07:00\r\n15:12\r\n");
}

}  // namespace
}  // namespace horalis
