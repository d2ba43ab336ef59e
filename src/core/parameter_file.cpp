#include "core/parameter_file.h"

#include <cstddef>
#include <span>
#include <string>

#include "common/file_services.h"

namespace horalis {

ParameterRecord ReadParameterFile() {
  RecordFile file(kParameterFileName, kParameterRecordBytes);
  ParameterRecordBytes bytes{};
  ParameterRecord record;
  for (int n = 0; n < kParameterFileRecords; ++n) {
    file.Read(static_cast<std::size_t>(n), std::as_writable_bytes(std::span(bytes)));
    record = DecodeParameterRecord(bytes);
  }
  file.Close();
  return record;
}

std::string ParameterFileBytes(const ParameterRecord& record) {
  const ParameterRecordBytes bytes = EncodeParameterRecord(record);
  std::string content;
  for (int n = 0; n < kParameterFileRecords; ++n)
    content.append(bytes.begin(), bytes.end());
  return content;
}

void WriteParameterFile(const ParameterRecord& record, Existing existing) {
  ReplaceFile(kParameterFileName, ParameterFileBytes(record), existing);
}

}  // namespace horalis
