#include "settings/parameter_file.h"

#include <cstddef>
#include <span>
#include <string>

#include "common/file_services.h"

namespace horalis {

ParameterRecord ReadParameterFile() {
  RecordFile file(kParameterFileName, kParameterRecordBytes, RecordFile::Access::kRead);
  ParameterRecordBytes bytes{};
  ParameterRecord record;
  for (int n = 0; n < kParameterFileRecords; ++n) {
    file.Read(static_cast<std::size_t>(n), std::as_writable_bytes(std::span(bytes)));
    record = DecodeParameterRecord(bytes);
  }
  file.Close();
  return record;
}

void WriteParameterFile(const ParameterRecord& record) {
  const ParameterRecordBytes bytes = EncodeParameterRecord(record);
  std::string content;
  for (int n = 0; n < kParameterFileRecords; ++n)
    content.append(bytes.begin(), bytes.end());
  ReplaceFile(kParameterFileName, content);
}

}  // namespace horalis
