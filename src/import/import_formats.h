// The formats horalis-import reads: CSV (HORALIS's own export, or a plain table with a
// header Datum;Kommt;Geht;Status;Bemerkung) and the JSON that `timew export` writes.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "import/import_day.h"

namespace horalis {

ImportInput ReadCsvImport(std::string_view text);

// `tagStatus`: --tag-status TAG=X, a tag's status code. Times are UTC in the export and
// become local days in the time zone of the process (TZ).
ImportInput ReadTimewarriorImport(std::string_view json,
                                  const std::map<std::string, std::string>& tagStatus);

}  // namespace horalis
