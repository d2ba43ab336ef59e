/*
 * Builds the printed text from a finished plan and from what was applied, as strings that Import
 * appends to its output; nothing is printed or changed here.
 */
#include "import/import_report.h"

#include <array>

#include "common/calendar_date.h"

namespace horalis {
namespace {

// Twenty blanks: a ten-character date, two blanks, the word padded to 6 and two more, so that
// notes begin under the place.
constexpr std::string_view kNoteIndent = "                    ";  // under the place

std::string Padded(std::string_view word, std::size_t width) {
  std::string text(word);
  // Counts bytes, which fits the ASCII outcome words; a longer word is not cut.
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string FormatDay(const PlannedDay& planned) {
  std::string line = GermanText(planned.day.date) + "  " + Padded(OutcomeWord(planned.outcome), 6) +
                     "  " + planned.day.source;
  if (!planned.message.empty()) line += ": " + planned.message;
  line += "\n";
  for (const std::string& note : planned.day.notes)
    line += std::string(kNoteIndent) + note + "\n";
  return line;
}

}  // namespace

std::string_view OutcomeWord(ImportOutcome outcome) {
  switch (outcome) {
    case ImportOutcome::kNew:
      return "neu";
    case ImportOutcome::kSame:
      return "gleich";
    case ImportOutcome::kDifferent:
      return "anders";
    case ImportOutcome::kError:
      return "fehler";
  }
  // Reached only by a value outside the enumerators.
  return "fehler";
}

std::string FormatImportPlan(const ImportPlan& plan, const std::vector<std::string>& notRead) {
  // Must follow the order of the enumerators, since counts is indexed by the enum's value: two new
  // days and one different give "Tage: 3, neu 2, gleich 0, anders 1, fehler 0".
  constexpr std::array kOutcomes = {ImportOutcome::kNew, ImportOutcome::kSame,
                                    ImportOutcome::kDifferent, ImportOutcome::kError};
  std::array<int, kOutcomes.size()> counts{};
  std::string text;
  for (const PlannedDay& planned : plan.days) {
    text += FormatDay(planned);
    ++counts.at(static_cast<std::size_t>(planned.outcome));
  }
  text += "Tage: " + std::to_string(plan.days.size());
  for (std::size_t index = 0; index < kOutcomes.size(); ++index) {
    text += ", " + std::string(OutcomeWord(kOutcomes.at(index))) + " " +
            std::to_string(counts.at(index));
  }
  text += "\n";
  for (const std::string& line : notRead)
    text += "Nicht gelesen: " + line + "\n";
  return text;
}

std::string FormatImportApplied(const ImportApplied& applied) {
  std::string text = "Geschrieben: " + std::to_string(applied.daysWritten) +
                     " Tage, belassen: " + std::to_string(applied.daysLeftAlone) + " Tage\n";
  // A repeated import whose days are all equal ends here, with 0 days written in the line above.
  if (applied.filesWritten.empty()) return text + "Keine Datei geschrieben.\n";
  text += "Dateien:";
  for (const std::string& file : applied.filesWritten)
    text += " " + file;
  return text + "\n";
}

}  // namespace horalis
