#include "core/month_sums.h"

#include "core/month_reader.h"

namespace horalis {

std::optional<MonthSums> EvaluateOwnDays(std::string_view name, const ParameterRecord& parameters,
                                         const std::function<bool()>& goOn) {
  MonthReader reader(name, parameters, Evaluation::kOwnPasswordOnly);
  MonthSums sums;
  while (!reader.AtEnd()) {
    if (goOn && !goOn()) {
      reader.Close();
      return std::nullopt;
    }
    if (!reader.Next(sums.totals).ownPassword) sums.foreignPassword = true;
  }
  return sums;
}

}  // namespace horalis
