/*
 * Stored days and date texts are built from bare day numbers, with no calendar check here.
 */
#include "february_beyond_its_end.h"

namespace horalis::testing {

std::vector<StoredDay> FebruaryBeyondItsEnd() {
  StoredDay remark = Worked(31);
  remark.remarks = {"NACH DEM MONAT"};
  // Status "1" makes the 30th vacation, 7.2 hours despite its times.
  return {Worked(1), Worked(29), Worked(30, "07:00", "16:00", "1"), remark};
}

std::vector<std::string> DatesOfTheDaysBeyond() {
  std::vector<std::string> dates;
  for (const char* day : {"29", "30", "31"}) {
    const std::string d(day);
    // Three spellings per day, nine in all, grouped by day.
    dates.insert(dates.end(), {d + ".02.1995", "1995-02-" + d, "199502" + d});
  }
  return dates;
}

}  // namespace horalis::testing
