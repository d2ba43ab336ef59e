// The export's key "notChecked" as it follows the findings: what the check could not look
// at, the holidays first where no state is set.
#pragma once

#include <string>

namespace horalis::testing {

inline std::string NotCheckedJson(bool stateSet) {
  std::string parts;
  if (!stateSet)
    parts +=
        "    {\"code\": \"feiertage\", \"text\": \"Feiertage (kein Bundesland: bundesland= "
        "in horalis.cfg)\"},\n";
  parts +=
      "    {\"code\": \"pausen\", \"text\": \"genommene Pausen (nur die abgezogenen)\"},\n"
      "    {\"code\": \"andere-arbeit\", \"text\": \"Arbeit au\u00DFerhalb von HORALIS "
      "(Zweitjob, anderes Passwort)\"},\n"
      "    {\"code\": \"ausnahmen\", \"text\": \"Ausnahmen nach \u00A7\u00A7 7, 10-14\"}\n";
  return "  \"notChecked\": [\n" + parts + "  ]\n";
}

}  // namespace horalis::testing
