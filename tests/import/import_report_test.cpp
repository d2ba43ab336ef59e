// The table horalis-import prints and its exit code, from plans made by hand: every outcome,
// the notes under a day, the counts, the lines not read, and what --apply wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/import_command.h"
#include "import/import_report.h"

namespace horalis {
namespace {

// Checks the printed report and the exit code without touching a file: plans are put together by
// hand from Planned days and passed to the formatting functions and to ImportExitCode. Expected
// texts are compared whole, so a change of a column, a word or the order of the lines shows at
// once.
PlannedDay Planned(CalendarDate date, ImportOutcome outcome, std::string source,
                   std::string message = {}, std::vector<std::string> notes = {}) {
  PlannedDay planned;
  planned.day.date = date;
  planned.day.source = std::move(source);
  planned.day.notes = std::move(notes);
  planned.outcome = outcome;
  planned.message = std::move(message);
  return planned;
}

// One day for each outcome, with notes on the different one. The outer braces make the plan and
// the inner ones its list of days.
ImportPlan EveryOutcome() {
  return {{
      Planned({1995, 3, 1}, ImportOutcome::kNew, "Zeile 2"),
      Planned({1995, 3, 2}, ImportOutcome::kSame, "Zeile 3"),
      Planned({1995, 3, 3}, ImportOutcome::kDifferent, "Intervalle 3-5",
              "gespeichert 07:00-16:00, neu 08:00-16:00",
              {"Lücke 12:00-12:30", "über Mitternacht geteilt"}),
      Planned({1995, 3, 6}, ImportOutcome::kError, "Zeile 5", "Kommt-Zeit fehlt !"),
  }};
}

// The date takes 10 characters and the outcome is padded to 6, each followed by two spaces, so the
// source starts after 20. Notes are indented by the same 20. A message follows its source after a
// colon, and the lines not read come after the counts.
TEST(ImportReport, PrintsEachDayItsNotesTheCountsAndTheLinesNotRead) {
  EXPECT_EQ(FormatImportPlan(EveryOutcome(), {"Zeile 4: das Datum 31.02.1995 gibt es nicht"}),
            "01.03.1995  neu     Zeile 2\n"
            "02.03.1995  gleich  Zeile 3\n"
            "03.03.1995  anders  Intervalle 3-5: gespeichert 07:00-16:00, neu 08:00-16:00\n"
            "                    Lücke 12:00-12:30\n"
            "                    über Mitternacht geteilt\n"
            "06.03.1995  fehler  Zeile 5: Kommt-Zeit fehlt !\n"
            "Tage: 4, neu 1, gleich 1, anders 1, fehler 1\n"
            "Nicht gelesen: Zeile 4: das Datum 31.02.1995 gibt es nicht\n");
}

TEST(ImportReport, CountsAnEmptyPlan) {
  EXPECT_EQ(FormatImportPlan({}, {}), "Tage: 0, neu 0, gleich 0, anders 0, fehler 0\n");
}

TEST(ImportReport, SaysWhatApplyWrote) {
  EXPECT_EQ(FormatImportApplied({{"1995.03", "1995.04", "horalis1.dat"}, 5, 1}),
            "Geschrieben: 5 Tage, belassen: 1 Tage\nDateien: 1995.03 1995.04 horalis1.dat\n");
  // With no file written, a sentence takes the place of the list.
  EXPECT_EQ(FormatImportApplied({{}, 0, 0}),
            "Geschrieben: 0 Tage, belassen: 0 Tage\nKeine Datei geschrieben.\n");
}

TEST(ImportExitCode, IsOneWhenSomethingIsLeftUndone) {
  // These plans and results need names: Case keeps a reference or a pointer to them, so they have
  // to outlive the table.
  const ImportPlan newAndSame = {{Planned({1995, 3, 1}, ImportOutcome::kNew, "Zeile 2"),
                                  Planned({1995, 3, 2}, ImportOutcome::kSame, "Zeile 3")}};
  const ImportPlan different = {{Planned({1995, 3, 3}, ImportOutcome::kDifferent, "Zeile 2")}};
  const ImportPlan refused = {{Planned({1995, 3, 6}, ImportOutcome::kError, "Zeile 2")}};
  const ImportPlan empty;
  const ImportApplied wroteAll{{"1995.03"}, 1, 0};
  const ImportApplied leftOne{{}, 0, 1};
  struct Case {
    const char* name;
    const ImportPlan& plan;
    std::vector<std::string> notRead;
    bool replace;
    // Null for a dry run, otherwise what applying the plan did.
    const ImportApplied* applied;
    int exitCode;
  };
  // A different day counts as undone without replace and as done with it, as long as nothing was
  // applied. After applying, the days left alone decide: with the same plan, wroteAll gives
  // kImportOk and leftOne, with its one day left, kImportRefused.
  const std::vector<Case> cases = {
      {"a clean dry run", newAndSame, {}, false, nullptr, kImportOk},
      {"an empty input", empty, {}, false, nullptr, kImportOk},
      {"a line not read", newAndSame, {"Zeile 9: ?"}, false, nullptr, kImportRefused},
      {"a day refused", refused, {}, true, nullptr, kImportRefused},
      {"a day that differs, left alone", different, {}, false, nullptr, kImportRefused},
      {"a day that differs, to be replaced", different, {}, true, nullptr, kImportOk},
      {"replaced", different, {}, true, &wroteAll, kImportOk},
      {"left alone under another password", different, {}, true, &leftOne, kImportRefused},
  };
  for (const Case& check : cases) {
    EXPECT_EQ(ImportExitCode(check.plan, check.notRead, check.replace, check.applied),
              check.exitCode)
        << check.name;
  }
}

}  // namespace
}  // namespace horalis
