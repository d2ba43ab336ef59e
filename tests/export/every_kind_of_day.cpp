#include "every_kind_of_day.h"

#include <string>

#include "common/cp437.h"

namespace horalis::testing {

std::vector<StoredDay> EveryKindOfDay() {
  StoredDay direct = Worked(8, "00:00", "00:00", "8");
  direct.overtime = "002:5";
  StoredDay foreign = Worked(9);
  foreign.password = "other";
  foreign.remarks = {"GEHEIM"};
  StoredDay remarks = Worked(13, "07:00", "15:00", "4");
  remarks.remarks = {"Termin; Kunde \"Maier\"", "", std::string("  eingerückt"_cp),
                     std::string("Büro C:\\TEMP"_cp)};
  return {
      Worked(1),                          // normal day
      Worked(2, "07:00", "16:00", "1"),   // vacation
      Worked(3, "07:00", "11:00", "2"),   // half vacation day
      Worked(4, "08:00", "12:30", "7"),   // Saturday
      Worked(5, "09:00", "11:00", "9"),   // Sunday
      Worked(6, "07:00", "16:00", "3"),   // sick
      Worked(7, "07:00", "16:00", "B"),   // public holiday
      direct,                             // overtime typed directly
      foreign,                            // saved under another password
      Worked(10, "06:30", "15:30", "A"),  // time before the work begin counts
      Note(11, {"NOTIZ"}),                // a note: no row
      // slot 12 empty: no row
      remarks,
  };
}

}  // namespace horalis::testing
