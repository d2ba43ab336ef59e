#include "import/import_plan.h"

namespace horalis {

ImportPlan PlanImport(const ImportInput& input, const ParameterRecord& /*parameters*/) {
  ImportPlan plan;
  for (const ImportDay& day : input.days)
    plan.days.push_back({day, ImportOutcome::kError, "noch nicht gebaut", {}});
  return plan;
}

ImportApplied ApplyImport(const ImportPlan& /*plan*/, const ParameterRecord& /*parameters*/,
                          bool /*replace*/) {
  return {};
}

}  // namespace horalis
