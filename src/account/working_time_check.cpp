// The check against the working-time law. Every rule is judged over all stored days, and
// only then are the findings of the period kept: what is found about a day never depends
// on the period asked for.
//
// How the rules read the law where it leaves a choice:
// - Work on a day means its times are recorded (a counted day whose status counts the hours
//   between arrival and leave). Vacation, sick and holiday days, direct overtime and days
//   under another password carry no times and are no work here.
// - Hours count in whole minutes: a day's hours rounded to the nearest minute (breaks of
//   hundredths of an hour leave fractions of a minute); a break rounded down, so that a
//   deducted 0.49 hours (29.4 minutes) is less than the 30 minutes it falls short of.
// - Shifts: a day's times are a shift, the time from its begin to its end as stored,
//   whatever the method of calculation pays of it (six-minute steps, nothing before the
//   work begin). A day that ends at 23:59 and a next day that begins at 00:00 are one shift
//   across midnight, for §3, §4 and §5, counted on the day it began. A rest break is a
//   deducted break (lunch or coffee break, each on its own) of at least 15 minutes; a
//   shorter one is none (§4 sentence 2) and is named in the finding's text.
// - §3: a shift's working time, its presence less its rest breaks, over 10:00 (10:00
//   itself is allowed).
// - §3-48h: the hours of a day are the working time of the law for a day with times (its
//   shift from begin to end less the rest breaks of at least 15 minutes, a shift across
//   midnight on the day it began), and what the account counts for a day without times:
//   direct overtime and the target of a vacation, sick or holiday day. Time off thus counts
//   as an ordinary day (neutral, as the EU directive asks) and never makes up for long
//   weeks. ausgleichszeitraum=24wochen (the default, the strictest reading): every 24-week
//   window (168 days) from every calendar day on, at most 1152 hours; windows over it that
//   begin on consecutive days are one finding, naming the worst of them (the earliest of
//   equal ones) and dated its first day with hours. 6monate: each calendar half-year
//   (January-June, July-December) at most 8 hours times its Werktage, Monday to Saturday;
//   a holiday on one of them stays a Werktag, as the 24 weeks keep 48 hours a week whatever
//   holidays they hold; a finding is dated the half-year's first day.
// - §4: the least rest break for the presence P of a shift: none up to 6 hours, else the
//   least b of at least 15 minutes with P - b at most 6 hours, or b at least 30 minutes and
//   P - b at most 9 hours, or 45 minutes; rest breaks below it are a finding, whose text
//   names that least break.
// - §5: the rest from a shift's end to the next shift's begin; the finding is dated the day
//   the shift began, the one after whose end the rest was too short.
// - §5-ausgleich: with mindestruhezeit=10, a rest of at least 10 but under 11 hours is
//   shortened: it needs a rest of at least 12 hours of its own (any rest between two
//   shifts, days off included; the rest after the last shift goes on, its days not stored)
//   that begins after it and has its 12 hours by the deadline: the end of its calendar
//   month (ruhezeit_ausgleich=monat), the 28th day after the day it began (4wochen), or
//   the earlier of the two (the default). Rests are paired earliest deadline first; there
//   is no finding before the deadline is past, and one dated the day the shortened rest
//   began once it is past without one.
// - §6: with nachtarbeit=ja, the period of §6 (2) is the calendar month: when a shift of
//   the month (a shift across midnight counts in the month it began) is over 8 hours of
//   the law's working time and the month's shifts average over 8 hours, one finding, dated
//   the first shift over 8 hours. The average is over the days worked, not the Werktage:
//   a free Werktag evens nothing out.
// - §9: times on a Sunday or a holiday; a holiday on a Sunday is one finding naming both.
// - §11-ersatz: every Sunday worked needs a replacement day of its own within a period of
//   two weeks that includes the Sunday, before or after it (so at most 13 days away);
//   every holiday on Monday-Saturday worked needs one within eight weeks (55 days). A
//   replacement day is a Monday-Saturday that is no holiday and has no times. Days are
//   paired by the earliest deadline first, which pairs as many as any pairing can; a day
//   not stored yet (in the future, or not entered) may still become the replacement day,
//   so there is no finding while one can still come, and one once the period is over
//   without it.
// - §11-ersatz-urlaub: a day of vacation or sickness (status 1 or 3; a half vacation day
//   has times) is no free day given in return, but better than none: the pairing gives as
//   many Sundays and holidays as can be a day off, and of those as few leave as can be. A
//   day worked paired with leave is a finding of its own, dated the day worked and naming
//   the day taken, not one of §11-ersatz.
// - §11-sonntage: a year's Sundays less those with times are the most that can stay free;
//   below 15 is a finding, certain whether the year is over or not; dated 1 January.
// - feiertag: a holiday Monday-Friday before today without a saved day, from the account's
//   first day on (the first saved day without one): before it, no target is missing.
#include "account/working_time_check.h"

#include <algorithm>

#include "account/check_calendar.h"

namespace horalis {

std::vector<Finding> CheckWorkingTime(const StoredDays& days, const std::vector<Holiday>& holidays,
                                      const CheckSettings& settings, const CalendarDate& first,
                                      const CalendarDate& last, const CalendarDate& today) {
  const law_check::Calendar calendar(days, holidays);
  std::vector<Finding> findings;
  law_check::CheckDailyHours(calendar, findings);
  law_check::CheckWeeklyAverage(calendar, settings, findings);
  law_check::CheckBreaks(calendar, findings);
  law_check::CheckRest(calendar, settings, today, findings);
  law_check::CheckNightWork(calendar, settings, findings);
  law_check::CheckSundaysAndHolidays(calendar, findings);
  law_check::CheckReplacementDays(calendar, findings);
  law_check::CheckFreeSundays(calendar, today, findings);
  law_check::CheckHolidaysSaved(calendar, settings, today, findings);

  std::erase_if(findings, [&](const Finding& finding) {
    return finding.date < first || last < finding.date;
  });
  SortFindings(findings);
  return findings;
}

void SortFindings(std::vector<Finding>& findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    if (a.date != b.date) return a.date < b.date;
    return a.rule < b.rule;
  });
}

}  // namespace horalis
