#include "export/check_json.h"

#include <string_view>

#include "export/export_format.h"

namespace horalis {
namespace {

// A key with a list of objects, one a line below it, or "[]".
std::string ListMember(std::string_view key, const std::vector<std::string>& objects) {
  std::string member = "  \"" + std::string(key) + "\": [";
  for (std::size_t i = 0; i < objects.size(); ++i)
    member += (i == 0 ? "\n    " : ",\n    ") + objects[i];
  return member + (objects.empty() ? "]\n" : "\n  ]\n");
}

}  // namespace

std::string HolidaysJson(const std::vector<Holiday>& holidays) {
  std::vector<std::string> objects;
  objects.reserve(holidays.size());
  for (const Holiday& holiday : holidays) {
    objects.push_back("{\"date\": " + JsonString(IsoText(holiday.date)) +
                      ", \"name\": " + JsonString(holiday.name) + "}");
  }
  return ListMember("holidays", objects);
}

std::string FindingsJson(const std::vector<Finding>& findings) {
  std::vector<std::string> objects;
  objects.reserve(findings.size());
  for (const Finding& finding : findings) {
    objects.push_back("{\"date\": " + JsonString(IsoText(finding.date)) + ", \"rule\": " +
                      JsonString(finding.rule) + ", \"text\": " + JsonString(finding.text) + "}");
  }
  return ListMember("findings", objects);
}

}  // namespace horalis
