#include "month_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "common/cp437.h"

namespace horalis::testing {
namespace {

void PutText(std::string& record, TextPlace where, std::string_view text) {
  // The expected texts never exceed their place; a longer one is a mistake in a test.
  EXPECT_LE(text.size(), where.capacity) << where.name << " of a test record is too long";
  const std::size_t length = std::min(text.size(), where.capacity);
  record[where.offset] = static_cast<char>(length);
  std::copy_n(text.begin(), length, record.begin() + static_cast<std::ptrdiff_t>(where.offset) + 1);
}

// The length byte and the character bytes of a place, readable in a failure message.
std::string Readable(std::string_view record, TextPlace where) {
  const std::string_view raw = record.substr(where.offset, where.capacity + 1);
  std::string shown = "[" + std::to_string(static_cast<unsigned char>(raw[0])) + "] \"";
  for (const char byte : raw.substr(1)) {
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x20 && value < 0x7F) {
      shown += byte;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", value);
      shown += escaped;
    }
  }
  return shown + "\"";
}

}  // namespace

std::string RemarkLine(std::string_view utf8) {
  std::string line = Utf8ToCp437(utf8);
  line.resize(kRemarkWidth, ' ');
  return line;
}

std::string RecordBytes(const RecordTexts& texts) {
  std::string record(kRecordSize, '\0');
  PutText(record, place::kDayMark, texts.dayMark);
  PutText(record, place::kMonthText, texts.monthText);
  PutText(record, place::kYearText, texts.yearText);
  PutText(record, place::kArriveTime, texts.arriveTime);
  PutText(record, place::kLeaveTime, texts.leaveTime);
  PutText(record, place::kOvertimeText, texts.overtimeText);
  for (std::size_t line = 0; line < place::kRemark.size(); ++line) {
    PutText(record, place::kRemark[line], texts.remarks[line]);
  }
  PutText(record, place::kStatus, texts.status);
  PutText(record, place::kPassword, texts.password);
  return record;
}

RecordTexts FillerOf(RecordTexts texts) {
  texts.dayMark = "##";
  texts.arriveTime = "00:00";
  texts.leaveTime = "00:00";
  texts.status = "0";
  return texts;
}

std::string NewMonthFile(const RecordTexts& saved, int daySlot) {
  const std::string filler = RecordBytes(FillerOf(saved));
  const std::string record = RecordBytes(saved);
  std::string file;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    file += slot == daySlot || slot == kCopySlotNumber ? record : filler;
  }
  return file;
}

std::string SlotBytes(std::string_view file, int slot) {
  const std::size_t offset = static_cast<std::size_t>(slot) * kRecordSize;
  if (offset >= file.size()) return {};
  return std::string(file.substr(offset, kRecordSize));
}

std::string WithSlot(std::string file, int slot, const RecordTexts& texts) {
  file.replace(static_cast<std::size_t>(slot) * kRecordSize, kRecordSize, RecordBytes(texts));
  return file;
}

std::string WithSavedDay(std::string file, int daySlot, const RecordTexts& saved) {
  return WithSlot(WithSlot(std::move(file), daySlot, saved), kCopySlotNumber, saved);
}

std::string AfterSaveIntoShortFile(std::string_view shortFile, int slot, const RecordTexts& saved,
                                   const RecordTexts& filler) {
  const std::string fillerBytes = RecordBytes(filler);
  std::string file = WithSlot(std::string(shortFile), slot, saved);
  file +=
      fillerBytes.substr(file.size() % kRecordSize == 0 ? kRecordSize : file.size() % kRecordSize);
  while (file.size() < kCopySlotNumber * kRecordSize)
    file += fillerBytes;
  return file + RecordBytes(saved);
}

std::string StoredText(std::string_view record, TextPlace where) {
  const std::size_t length =
      std::min<std::size_t>(static_cast<unsigned char>(record[where.offset]), where.capacity);
  return std::string(record.substr(where.offset + 1, length));
}

void ExpectRecord(std::string_view record, const RecordTexts& expected, const std::string& what) {
  ASSERT_EQ(record.size(), kRecordSize) << what;
  const std::string wanted = RecordBytes(expected);
  std::vector<TextPlace> places = {place::kDayMark,    place::kMonthText, place::kYearText,
                                   place::kArriveTime, place::kLeaveTime, place::kOvertimeText,
                                   place::kStatus,     place::kPassword};
  places.insert(places.end(), place::kRemark.begin(), place::kRemark.end());
  for (const TextPlace& where : places) {
    EXPECT_EQ(Readable(record, where), Readable(wanted, where)) << what << ", " << where.name;
  }
  const std::string_view reserved =
      record.substr(place::kReservedFirst, place::kReservedLast - place::kReservedFirst + 1);
  EXPECT_EQ(reserved.find_first_not_of('\0'), std::string_view::npos)
      << what << ": the reserved bytes 319-444 are not all zero";
  EXPECT_TRUE(record == wanted) << what << ": the record differs from the expected bytes";
}

void ExpectSameFile(std::string_view actual, std::string_view expected, const std::string& what) {
  EXPECT_EQ(actual.size(), expected.size()) << what << ": file size";
  std::string differing;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (SlotBytes(actual, slot) != SlotBytes(expected, slot)) {
      differing += " " + std::to_string(slot);
    }
  }
  EXPECT_EQ(differing, "") << what << ": these slots differ from the expected bytes";
  EXPECT_TRUE(actual == expected) << what << ": the file differs from the expected bytes";
}

}  // namespace horalis::testing
