#include "import/import_formats.h"

namespace horalis {

ImportInput ReadTimewarriorImport(std::string_view /*json*/,
                                  const std::map<std::string, std::string>& /*tagStatus*/) {
  return {{}, {"Timewarrior: noch nicht gebaut"}};
}

}  // namespace horalis
