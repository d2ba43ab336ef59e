// Fuzz target: the input as the parameter file horalis.par. A file too short for three
// records must end in the I/O error of a read past the end; a long enough one must give its
// third record. Every whole record of the input is also decoded on its own: no slot may be
// read past its 81 bytes, whatever its length byte says, and what is decoded must survive
// being encoded again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/io_error.h"
#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "fuzz_support.h"

namespace horalis::fuzzing {
namespace {

using RecordSpan = std::span<const std::uint8_t, kParameterRecordBytes>;

constexpr auto kRecords = static_cast<std::size_t>(kParameterFileRecords);

RecordSpan RecordAt(std::span<const std::uint8_t> input, std::size_t n) {
  return RecordSpan(input.subspan(n * kParameterRecordBytes, kParameterRecordBytes));
}

// The record as the file layout describes it: per slot a length byte, at most 80 of the
// characters behind it.
void CheckDecoded(RecordSpan bytes, const ParameterRecord& record) {
  for (std::size_t slot = 0; slot < kParameterSlots; ++slot) {
    const std::size_t offset = slot * kParameterSlotBytes;
    const std::size_t length = std::min<std::size_t>(bytes[offset], kParameterTextMax);
    const std::string& text = record.slots[slot];
    Require(text.size() == length, "a slot's text has the wrong length");
    Require(std::equal(text.begin(), text.end(), bytes.begin() + static_cast<long>(offset) + 1,
                       [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }),
            "a slot's text differs from its bytes");
  }
  const ParameterRecordBytes encoded = EncodeParameterRecord(record);
  Require(DecodeParameterRecord(encoded) == record, "a decoded record does not encode back");
}

void Run(std::span<const std::uint8_t> input) {
  for (std::size_t n = 0; (n + 1) * kParameterRecordBytes <= input.size(); ++n)
    CheckDecoded(RecordAt(input, n), DecodeParameterRecord(RecordAt(input, n)));

  const InScratchDirectory inScratch;
  WriteFile(kParameterFileName, input);
  const bool complete = input.size() >= kRecords * kParameterRecordBytes;
  try {
    const ParameterRecord record = ReadParameterFile();
    Require(complete, "a short parameter file was read without an error");
    Require(record == DecodeParameterRecord(RecordAt(input, kRecords - 1)),
            "the parameter file did not give its third record");
  } catch (const IoError& error) {
    // The expected end of a short file, and only of a short file.
    Require(!complete, "a complete parameter file gave an I/O error");
    Require(error.ErrorNumber() == kErrorReadPastEnd, "a short parameter file gave another error");
    Require(error.FileName() == kParameterFileName, "the I/O error names another file");
  }
}

}  // namespace
}  // namespace horalis::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  horalis::fuzzing::Run({data, size});
  return 0;
}
