// The vacation of the shown year as the account carries it from year to year, beside the
// Rest the vacation overview (F5) shows for it and why the two differ; and the year's end: the Rest
// of the year just ended written into "Alter Urlaub" of the parameters, as if typed on the
// parameter screen and stored.
#include <cmath>

#include "account/account_file_fault.h"
#include "account/parameter_history.h"
#include "account_screen/account_pages.h"
#include "account_screen/key_bar.h"
#include "account_screen/overview_vacation.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "widgets/page_loop.h"
#include "widgets/yes_no_question.h"

namespace horalis {
namespace {

constexpr int kLabelColumn = 6;
constexpr int kValueColumn = 46;
constexpr std::string_view kNeverLapses = "  verfällt nicht"_cp;
constexpr std::string_view kLapsesOn = "  verfällt am "_cp;

// The days in the blank behind the label's ":" and the six cells of the value column;
// stars for a figure they cannot hold.
std::string Days(double value) {
  return FormatColumn(value, 7, 1);
}

std::string Label(std::string text) {
  text.resize(static_cast<std::size_t>(kValueColumn - kLabelColumn - 2), ' ');
  return text + ":";
}

// Where the Übertrag comes from: the year before, or the parameters when the account does
// not know that year.
std::string CarriedLabel(const AccountVacation& vacation) {
  if (vacation.carriedFromParameters) return std::string("Übertrag aus den Parametern (F6)"_cp);
  return std::string("Übertrag aus "_cp) + FormatInteger(vacation.year - 1);
}

void DrawPage(AccountView& view, const AccountVacation& vacation, const VacationFigures& overview) {
  ScreenState& state = view.program.screen;
  Console& console = state.console;
  const std::string year = FormatInteger(vacation.year);
  DrawPageFrame(state, "URLAUB " + year);
  console.WriteAt(
      kLabelColumn, 6,
      Label("Anspruch (Urlaubstage am 01.01." + year + ")") + Days(vacation.entitlement));
  std::string lapse(kNeverLapses);
  if (vacation.lapse) lapse = std::string(kLapsesOn) + GermanText(*vacation.lapse);
  console.WriteAt(kLabelColumn, 7, Label(CarriedLabel(vacation)) + Days(vacation.carried) + lapse);
  console.WriteAt(kLabelColumn, 8, Label("genommen") + Days(vacation.taken));
  console.WriteAt(kLabelColumn, 9, Label("verfallen") + Days(vacation.expired));
  console.WriteAt(kLabelColumn, 10, Label("Rest") + Days(vacation.Rest()));
  console.WriteAt(kLabelColumn, 11, Label("Rest ohne Verfall (F5)") + Days(overview.Left()));
  console.WriteAt(kLabelColumn, 12, VacationDifference(vacation, overview));
  console.WriteAt(
      kLabelColumn, 14,
      std::string("Übertrag: der Rest des Vorjahres, wenn das Konto dort Tage oder"_cp));
  console.WriteAt(
      kLabelColumn, 15,
      std::string("Buchungen hat, sonst \"Alter Urlaub\" der Parameter. Genommene Tage"_cp));
  console.WriteAt(
      kLabelColumn, 16,
      std::string("verbrauchen zuerst den Übertrag; der Rest davon verfällt am Stichtag."_cp));
  if (vacation.year == view.today.year - 1) {
    console.WriteAt(kLabelColumn, 18, "Jahresabschluß mit F2: den Rest als \"Alter Urlaub\""_cp);
    console.WriteAt(kLabelColumn, 19, std::string("in die Parameter übernehmen."_cp));
  }
  ShowPageHelp(state, std::string("Jahr zurück/vor mit <PgUp>/<PgDn>, zurück mit <ESC>"_cp));
  DrawKeyBar(state, {{"F2", "JAHRESABSCHLUSS"},
                     {"F3", "HILFE"},
                     {"PgUp", "JAHR-"},
                     {"PgDn", "JAHR+"},
                     {"ESC", std::string("ZURÜCK"_cp)}});
}

// The year's end: the Rest into "Alter Urlaub"; the message to show.
std::string CloseYear(AccountView& view, const AccountVacation& vacation) {
  if (vacation.year != view.today.year - 1)
    return std::string("Der Jahresabschluß gilt nur für das Vorjahr !"_cp);
  const std::optional<std::string> text = CarriedOverText(vacation.Rest());
  if (!text) return std::string("Der Rest paßt nicht in die 3 Stellen von Alter Urlaub !"_cp);
  const Answer answer = AskYesNo(view.program.screen, 55, 19, std::string("Abschluß ?  J/N  "_cp));
  if (answer != Answer::kYes) return {};
  ParameterRecord& inForce = view.program.settings.parameterRecord;
  ParameterRecord closed = inForce;
  closed[ParameterSlot::vacationCarriedOver] = *text;
  CalendarDate effective = view.today;
  if (const std::optional<std::string> refused =
          RefusalOf([&] { effective = StoreParameters(inForce, closed, view.today); }))
    return *refused;
  inForce = closed;
  view.Reload();
  // The clock stands before the latest change: the record took that change's place.
  if (effective != view.today)
    return "Alter Urlaub = " + *text + std::string(" gespeichert, gültig ab "_cp) +
           GermanText(effective) + std::string(" (Uhr prüfen) !"_cp);
  return "Alter Urlaub = " + *text + " gespeichert.";
}

}  // namespace

std::optional<std::string> CarriedOverText(double days) {
  const double rounded = std::round(days * 2) / 2;
  // A Rest of halves added up leaves residues: what three places do not show is none.
  if (!ShowsAsZero(rounded - days, 3)) return std::nullopt;
  if (rounded == std::floor(rounded)) {
    const long whole = static_cast<long>(rounded);
    if (whole >= 0 && whole <= 999) {
      const std::string digits = FormatInteger(whole);
      return std::string(3 - digits.size(), '0') + digits;
    }
    if (whole < 0 && whole >= -99) {
      const std::string digits = FormatInteger(-whole);
      return "-" + std::string(2 - digits.size(), '0') + digits;
    }
    return std::nullopt;
  }
  if (rounded > 0 && rounded < 10) return FormatFixed(rounded, 3, 1);
  return std::nullopt;
}

void VacationPage(AccountView& view) {
  ScreenState& state = view.program.screen;
  std::string message;
  AccountVacation vacation;
  RunPage(state, {.draw =
                      [&] {
                        vacation = view.account->Vacation(view.year);
                        DrawPage(
                            view, vacation,
                            OverviewVacation(view.year, view.program.settings.parameterRecord));
                        ShowPageMessage(state, message);
                        message.clear();
                      },
                  .help = [&] { ShowAccountHelp(state); },
                  .keys = {{scan::kPgUp, [&] { view.StepYear(-1); }},
                           {scan::kPgDn, [&] { view.StepYear(1); }},
                           {scan::kF2, [&] { message = CloseYear(view, vacation); }}}});
}

}  // namespace horalis
