// The command line of horalis-export: the options, the period, the help and the version.
// Only read here; the export's command acts on it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/csv_dialect.h"

namespace horalis {

enum class ExportFormat { kCsv, kJson, kHtml, kIcs };

struct ExportOptions {
  ExportFormat format = ExportFormat::kCsv;
  bool withoutByteOrderMark = false;              // CSV only
  DecimalMark decimalMark = DecimalMark::kComma;  // CSV only
  std::string period;
  std::optional<std::string> directory;  // -C
  std::optional<std::string> state;      // --state: a state's code, "" for none
  bool help = false;
  bool version = false;
};

// Reads the arguments (without the program name) into `options`: nothing when they are
// right, otherwise the one sentence that says what is wrong, without the program's name.
// A period is needed unless --help or --version is given; whether it is one is not judged
// here.
std::optional<std::string> ParseExportOptions(const std::vector<std::string>& arguments,
                                              ExportOptions& options);

// The answers to --help and --version.
std::string ExportHelp();
std::string ExportVersion();

}  // namespace horalis
