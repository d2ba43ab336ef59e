// The pages of the account screen besides the year: the month of days, the bookings, the
// vacation of the year, the settings and the parameter history; the printouts and the help
// text. Each page runs until Esc and leaves the year page to draw itself again.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "account_screen/account_view.h"

namespace horalis {

void BookingPage(AccountView& view);
void VacationPage(AccountView& view);
void SettingsPage(AccountView& view);
void HolidayPage(AccountView& view);
void CheckPage(AccountView& view);
void PrintAccountYear(AccountView& view);

// The days of the month `view.month` of `view.year`, until Esc, which leaves both on the
// month last shown; F2 ends it with the day under the bar, for the main mask to look up.
std::optional<CalendarDate> MonthPage(AccountView& view);
// F5 on the month page: its lines on the printer channel.
void PrintAccountMonth(AccountView& view);

// The days of "Alter Urlaub" as its three cells can hold them and the parameter screen
// reads them back: "014", "5.5", "-02"; nothing for a figure they cannot hold (14.5).
std::optional<std::string> CarriedOverText(double days);

// The text of F3 on the account's pages, lines 1 to the end (entry 0 unused).
std::span<const std::string> AccountHelpText();
// F3 on the account's pages: the help window with that text. The pages show no cursor, so
// it stays hidden afterwards, where the mask's help shows it again.
void ShowAccountHelp(ScreenState& state);

// What is wrong with the account's files, one line each: a settings file that cannot be
// read, a history that could not be begun, damaged lines, unreadable month files, a
// setting that does not read.
std::vector<std::string> AccountProblems(const AccountView& view);

}  // namespace horalis
