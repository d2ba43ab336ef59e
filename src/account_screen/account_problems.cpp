#include "account/stored_days.h"
#include "account_screen/account_pages.h"
#include "common/cp437.h"
#include "common/numbers.h"

namespace horalis {

std::vector<std::string> AccountProblems(const AccountView& view) {
  std::vector<std::string> problems;
  if (view.settingsFault) problems.push_back(*view.settingsFault);
  if (view.historyNotBegun) problems.push_back(*view.historyNotBegun);
  for (const DamagedLine& line : view.damaged) {
    const bool history = line.file == kParameterHistoryFileName;
    problems.push_back(line.file + (history ? " Eintrag " : " Zeile ") +
                       FormatInteger(line.number) + std::string(" nicht lesbar, nicht gezählt"_cp));
  }
  if (view.lapseProblem) {
    problems.push_back(std::string(kSettingsFileName) + " Zeile " +
                       FormatInteger(view.lapseProblem->line) + " nicht lesbar, es gilt " +
                       std::string(kVacationLapseKey) + "=" + view.lapseProblem->defaultText);
  }
  std::vector<SettingProblem> settings = view.holidays.problems;
  if (view.minimumRest.problem) settings.push_back(*view.minimumRest.problem);
  for (const KeyedProblem& problem : view.calendarProblems)
    settings.push_back(problem.problem);
  for (const KeyedProblem& problem : view.checkProblems)
    settings.push_back(problem.problem);
  for (const SettingProblem& problem : settings) {
    // "es gilt bundesland=keiner", with the key as the line names it.
    const std::string_view key =
        Trimmed(std::string_view(problem.text).substr(0, problem.text.find('=')));
    problems.push_back(std::string(kSettingsFileName) + " Zeile " + FormatInteger(problem.line) +
                       " nicht lesbar, es gilt " + Utf8ToCp437(std::string(key)) + "=" +
                       problem.defaultText);
  }
  for (const std::string& name : view.account->Days().unreadable)
    problems.push_back("Die Datei " + name + std::string(" ist nicht lesbar, nicht gezählt"_cp));
  return problems;
}

}  // namespace horalis
