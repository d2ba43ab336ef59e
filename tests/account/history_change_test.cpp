// A change of the history written only over the history it was made from.
#include "account/history_change.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/parameter_file.h"
#include "support/file_bytes.h"
#include "support/parameter_records.h"
#include "support/temporary_directory.h"

namespace horalis {
namespace {

using testing::WithHours;

class HistoryChange : public ::testing::Test {
 protected:
  HistoryChange() {
    read_.Store({2024, 7, 1}, WithHours("2.00"));
    moved_ = read_;
    EXPECT_TRUE(moved_.MoveLatestBack({2024, 1, 1}));
  }

  static std::optional<std::string> File() {
    return testing::BytesOf(std::string(kParameterHistoryFileName));
  }

  ParameterHistory read_ = ParameterHistory::Starting(WithHours("1.00"));
  ParameterHistory moved_ = read_;

 private:
  testing::TemporaryDirectory directory_;
};

TEST_F(HistoryChange, WrittenOverTheHistoryItWasMadeFrom) {
  WriteParameterHistory(read_);
  EXPECT_TRUE(ReplaceHistoryIfUnchanged(read_, moved_));
  EXPECT_TRUE(File() == moved_.Encode());
}

TEST_F(HistoryChange, AHistoryChangedMeanwhileOrGoneIsLeftAsItIs) {
  // Another entry stored meanwhile, or the file cut short, or grown by a byte.
  ParameterHistory stored = read_;
  stored.Store({2024, 9, 1}, WithHours("3.00"));
  const std::string read = read_.Encode();
  for (const std::string& meanwhile :
       {stored.Encode(), read.substr(0, read.size() - 1), read + "x"}) {
    testing::PutFile(std::string(kParameterHistoryFileName), meanwhile);
    EXPECT_FALSE(ReplaceHistoryIfUnchanged(read_, moved_));
    EXPECT_TRUE(File() == meanwhile);
  }
  std::filesystem::remove(kParameterHistoryFileName);
  EXPECT_FALSE(ReplaceHistoryIfUnchanged(read_, moved_));
  EXPECT_EQ(File(), std::nullopt);
}

// The filler behind the last text of the first entry's record, as another program may have
// left it: the history read from that file is moved over it, and the filler stays.
TEST_F(HistoryChange, BytesWithoutMeaningAreKept) {
  std::string withFiller = read_.Encode();
  const std::size_t filler = kHistoryDateBytes + kParameterRecordBytes - 1;
  withFiller[filler] = 'x';
  testing::PutFile(std::string(kParameterHistoryFileName), withFiller);
  const ParameterHistory read = ParameterHistory::Decode(withFiller);
  ParameterHistory moved = read;
  ASSERT_TRUE(moved.MoveLatestBack({2024, 1, 1}));
  EXPECT_TRUE(ReplaceHistoryIfUnchanged(read, moved));
  const std::optional<std::string> file = File();
  ASSERT_TRUE(file.has_value());
  EXPECT_TRUE(*file == moved.Encode());
  EXPECT_EQ((*file)[filler], 'x');
}

}  // namespace
}  // namespace horalis
