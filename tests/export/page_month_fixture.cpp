/*
 * Builds stored days for the page's tests from Worked and Note, then overwrites single fields such
 * as status, password or remarks where a case needs it. Two functions only return their days and
 * leave the writing to the caller, while WriteFullYear writes twelve month files itself.
 */
#include "page_month_fixture.h"

#include <chrono>

namespace horalis::testing {

std::vector<StoredDay> MarchOfEveryKind() {
  StoredDay note = Note(8, {"Zahnarzt"});
  StoredDay foreign = Worked(9);
  foreign.password = "other";
  foreign.remarks = {"GEHEIM"};
  StoredDay markup = Worked(10, "07:00", "15:00", "0");
  markup.remarks = {kMarkupRemark};
  StoredDay direct = Worked(13, "00:00", "00:00", "8");
  // Both clock times are zero, so the day's 2.5 hours come from this field alone.
  direct.overtime = "002:5";
  // The 5th and the 11th are left out on purpose: they are the days with nothing saved.
  return {
      Worked(1),
      Worked(2, "07:00", "15:00", "4"),
      Worked(3, "07:00", "16:00", "1"),
      Worked(4, "08:00", "12:30", "7"),
      Worked(6, "07:00", "11:00", "2"),
      Worked(7, "07:00", "16:00", "3"),
      note,
      foreign,
      markup,
      Worked(12, "09:00", "11:00", "9"),
      direct,
      Worked(14, "07:00", "16:00", "B"),
      Worked(15, "07:00", "16:00", "Z"),
  };
}

void WriteFullYear(const std::string& year) {
  using namespace std::chrono;
  const int yearNumber = std::stoi(year);
  for (unsigned month = 1; month <= 12; ++month) {
    std::vector<StoredDay> days;
    for (unsigned day = 1; day <= 31; ++day) {
      const year_month_day date{std::chrono::year{yearNumber} / std::chrono::month{month} /
                                std::chrono::day{day}};
      // Must come before the weekday is taken: 30 February would otherwise convert to a day in
      // March and be stored in February's file.
      if (!date.ok()) continue;
      const unsigned weekday = std::chrono::weekday{date}.iso_encoding();
      // ISO counting runs from 1 for Monday to 7 for Sunday, so Sundays get no stored day.
      if (weekday == 7) continue;
      StoredDay stored = weekday == 6 ? Worked(static_cast<int>(day), "08:00", "12:00", "7")
                                      : Worked(static_cast<int>(day));
      // The 10th, 20th and 30th become vacation unless they fall on a Saturday, which keeps status
      // 7.
      if (day % 10 == 0 && weekday < 6) stored.status = "1";
      stored.remarks.assign(5, std::string(52, 'x'));
      days.push_back(stored);
    }
    WriteMonthFile(year + "." + (month < 10 ? "0" : "") + std::to_string(month), days);
  }
}

std::vector<StoredDay> FullMarchWithRemarks() {
  std::vector<StoredDay> days;
  for (int day = 1; day <= 31; ++day) {
    // For example, day 4 gives 5, a Saturday, and day 5 gives 6, a Sunday. The formula holds for
    // this month only.
    const int weekday = (day + 1) % 7;  // 1 March 1995 a Wednesday: 0 Monday
    StoredDay stored = weekday == 5   ? Worked(day, "08:00", "12:00", "7")
                       : weekday == 6 ? Worked(day, "09:00", "11:00", "9")
                       : weekday == 2 ? Worked(day, "07:00", "11:00", "C")
                                      : Worked(day);
    stored.remarks = {"Besprechung mit dem Kunden, Bericht zum Projekt"};
    days.push_back(stored);
  }
  return days;
}

}  // namespace horalis::testing
