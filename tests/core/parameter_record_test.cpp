/*
 * Pins down the byte layout of the parameter record by encoding the defaults and looking at fixed
 * byte offsets. A slot takes 81 bytes, a length byte and room for 80 characters, so slot n begins
 * at n * 81. The later tests change a text before encoding or a length byte before decoding, to
 * show that both directions stop at 80.
 */
#include "core/parameter_record.h"

#include <gtest/gtest.h>

#include <string>

#include "support/default_password.h"

namespace horalis {
namespace {

// With "7.20" in slot 0 the length byte is 4, so bytes 1 to 4 are copied. A length above 80 would
// run into the next slot.
std::string SlotText(const ParameterRecordBytes& bytes, std::size_t offset) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1 + bytes[offset]));
}

TEST(ParameterRecord, DefaultsStandAtTheirOffsets) {
  const ParameterRecordBytes bytes = EncodeParameterRecord(DefaultParameters());
  struct Case {
    std::size_t offset;
    std::string text;
  } cases[] = {
      {0, "7.20"},
      {81, "0.75"},
      {162, "0.25"},
      {243, "07:00"},
      {324, "15:12"},
      {405, "6.00"},
      {486, "060.32"},
      {567, "008095"},
      {648, "0.55"},
      {729, "0.50"},
      {810, "000350"},
      {891, "030"},
      {972, "022"},
      {1620, std::string(testing::kDefaultPassword)},
      {1701, "1"},
      {1782, std::string(50, ' ')},
      {1863, std::string(50, ' ')},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SlotText(bytes, c.offset), c.text) << c.offset;
  // The slots without a default text. Slot 13 begins at 13 * 81 = 1053, right behind slot 12 at
  // 972.
  for (std::size_t reserved : {13u, 14u, 15u, 16u, 17u, 18u, 19u, 24u, 25u}) {
    EXPECT_EQ(bytes[reserved * 81], 0) << reserved;
  }
}

TEST(ParameterRecord, BytesAfterATextAreZero) {
  const ParameterRecordBytes bytes = EncodeParameterRecord(DefaultParameters());
  for (std::size_t slot = 0; slot < kParameterSlots; ++slot) {
    const std::size_t offset = slot * 81;
    // "7.20" ends at byte 4, so bytes 5 to 80 of slot 0 must be 0.
    for (std::size_t i = offset + 1 + bytes[offset]; i < offset + 81; ++i) {
      ASSERT_EQ(bytes[i], 0) << "slot " << slot << " byte " << i - offset;
    }
  }
}

TEST(ParameterRecord, RoundTripAndOverlongTexts) {
  ParameterRecord record = DefaultParameters();
  // Ten characters more than a slot holds; the encoder drops them and writes 80 as the length.
  record[ParameterSlot::textLine1] = std::string(90, 'X');
  const ParameterRecordBytes bytes = EncodeParameterRecord(record);
  EXPECT_EQ(bytes[1782], 80);
  const ParameterRecord back = DecodeParameterRecord(bytes);
  EXPECT_EQ(back[ParameterSlot::textLine1], std::string(80, 'X'));
  EXPECT_EQ(back[ParameterSlot::hoursPerDay], "7.20");
}

TEST(ParameterRecord, LengthByteAboveTheCapacityStaysInsideTheSlot) {
  ParameterRecordBytes bytes = EncodeParameterRecord(DefaultParameters());
  // The decoder has to cap this at 80. The zero bytes behind "7.20" then count as text, which is
  // why only the first four characters are compared below.
  bytes[0] = 200;  // hoursPerDay claims 200 characters
  const ParameterRecord record = DecodeParameterRecord(bytes);
  EXPECT_EQ(record[ParameterSlot::hoursPerDay].size(), 80u);
  EXPECT_EQ(record[ParameterSlot::hoursPerDay].substr(0, 4), "7.20");
  EXPECT_EQ(record[ParameterSlot::lunchBreak], "0.75");
}

}  // namespace
}  // namespace horalis
