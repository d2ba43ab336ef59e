// What the account's pages show and share while the account screen is open: the account
// read from the files once, today, the year shown, and what the main mask held when F8
// was pressed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/account.h"
#include "account/check_settings.h"
#include "account/settings_file.h"
#include "core/mask_entry.h"
#include "program/program.h"

namespace horalis {

struct AccountView {
  AccountView(Program& forProgram, const CalendarDate& day, MaskEntry mask, int shownYear)
      : program(forProgram), today(day), typed(std::move(mask)), year(shownYear) {}

  Program& program;
  CalendarDate today;
  MaskEntry typed;  // the main mask as it stood
  int year = 0;     // shown
  int month = 1;    // the year page's bar, the month page's month
  std::optional<Account> account;
  SettingsFile settings;
  std::vector<DamagedLine> damaged;            // of the bookings, settings and history files
  std::optional<SettingProblem> lapseProblem;  // resturlaub_verfall did not read
  HolidaySetting holidays;                     // bundesland and the days of some places
  MinimumRestSetting minimumRest;              // mindestruhezeit
  CheckSettings check;                         // the check's settings, mindestruhezeit too
  std::vector<KeyedProblem> checkProblems;     // ausgleichszeitraum, ... did not read
  std::vector<KeyedProblem> calendarProblems;  // arbeitstage, konto_beginn, ... did not read
  // horalis.cfg could not be read, and every setting has its default meanwhile: "Die Datei
  // horalis.cfg ist ein Verzeichnis, es gelten die Vorgaben".
  std::optional<std::string> settingsFault;
  // The history, not there yet, could not be begun: why. The account goes by the
  // parameters in force, and the history begins with the next change.
  std::optional<std::string> historyNotBegun;

  // PgUp and PgDn: the year before or after, within the years 1 to 9999.
  void StepYear(int step);

  // The public holidays of a year where the settings say; none without a state.
  std::vector<Holiday> HolidaysOf(int year) const;

  // Reads the files again (after a change) and works the account out anew. A fault of the
  // history or the bookings is an IoError: without them the account has no figures.
  void Reload();
};

// A text as `width` cells of a page: padded with blanks, or cut.
std::string Padded(std::string text, std::size_t width);

// Hours as every page and the printout show them: three places, `width` cells with a
// blank before the figure; `width` stars for one that needs more (a sum of many bookings),
// so that the columns and the frame hold.
std::string Hours(double value, int width = 10);
std::string Hours(AccountHours value, int width = 10);

// Row 21 of a page: a message, blinking as the main mask shows its messages; an empty text
// clears the row.
void ShowPageMessage(ScreenState& state, std::string_view message);

// The frame and header of the main mask, the inside cleared, the page's title on row 4.
void DrawPageFrame(ScreenState& state, std::string_view title);

// Row 22: the page's help line on the highlighted bar.
void ShowPageHelp(ScreenState& state, std::string_view text);

// A printout from a page (RunPrintout). The printer dialog and "Weiter mit Tastendruck"
// stand where the key bar was, whose keys do nothing meanwhile: the bar is taken off
// first, so that the row never shows the two mixed, and the page's draw afterwards puts it
// back.
void RunPagePrintout(ScreenState& state, std::string_view title,
                     const std::function<void()>& print);

}  // namespace horalis
