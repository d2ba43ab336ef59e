/*
 * Both readers return no days and one notRead line, so a run that reaches the plan ends with
 * kImportRefused.
 */
#include "import/import_formats.h"

namespace horalis {

ImportInput ReadCsvImport(std::string_view /*text*/) {
  return {{}, {"CSV: noch nicht gebaut"}};
}

ImportInput ReadTimewarriorImport(std::string_view /*json*/,
                                  const std::map<std::string, std::string>& /*tagStatus*/) {
  return {{}, {"Timewarrior: noch nicht gebaut"}};
}

}  // namespace horalis
