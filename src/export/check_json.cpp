#include "export/check_json.h"

#include "export/json_format.h"

namespace horalis {

std::string HolidaysJson(const std::vector<Holiday>& holidays) {
  std::vector<std::string> objects;
  objects.reserve(holidays.size());
  for (const Holiday& holiday : holidays) {
    objects.push_back("{\"date\": " + JsonString(IsoText(holiday.date)) +
                      ", \"name\": " + JsonString(holiday.name) + "}");
  }
  return "  \"holidays\": " + JsonLines(objects, 2);
}

std::string FindingsJson(const std::vector<Finding>& findings) {
  std::vector<std::string> objects;
  objects.reserve(findings.size());
  for (const Finding& finding : findings) {
    objects.push_back("{\"date\": " + JsonString(IsoText(finding.date)) +
                      ", \"rule\": " + JsonString(RuleCode(finding.rule)) +
                      ", \"text\": " + JsonString(finding.text) + "}");
  }
  return "  \"findings\": " + JsonLines(objects, 2);
}

std::string NotCheckedJson(const std::vector<NotCheckedPart>& parts) {
  std::vector<std::string> objects;
  objects.reserve(parts.size());
  for (const NotCheckedPart& part : parts) {
    objects.push_back("{\"code\": " + JsonString(part.code) +
                      ", \"text\": " + JsonString(part.text) + "}");
  }
  return "  \"notChecked\": " + JsonLines(objects, 2);
}

}  // namespace horalis
