// The parameter file horalis.par: three identical parameter records of 2106 bytes.
#pragma once

#include <string>
#include <string_view>

#include "common/file_services.h"
#include "core/parameter_record.h"

namespace horalis {

inline constexpr std::string_view kParameterFileName = "horalis.par";
inline constexpr int kParameterFileRecords = 3;

// Reads the three records in a row; the third is the one in force. A file too short for
// three records ends the program through the I/O check.
ParameterRecord ReadParameterFile();

// The file's content: the record three times.
std::string ParameterFileBytes(const ParameterRecord& record);

// Replaces the file (crash-safely) with the record written three times; the parameter
// screen's save replaces only a file that is there.
void WriteParameterFile(const ParameterRecord& record, Existing existing = Existing::kMayCreate);

}  // namespace horalis
