// The days an import brings in, as its formats read them, before anything is checked: what
// the mask would be typed with for each day, and where in the input it stood.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/calendar_date.h"

namespace horalis {

struct ImportDay {
  CalendarDate date;
  std::string arrival;                // HH:MM as given (checked by the save)
  std::string leave;                  // HH:MM as given
  std::optional<std::string> status;  // nothing: the stamping rule's default by weekday
  std::string remark;                 // UTF-8, split over the five remark lines by the plan
  std::string source;                 // where it stood: "Zeile 7", "Intervalle 3-5"
  std::vector<std::string> notes;     // what the format has to say of it (a gap, a split)
};

// What a format read: the days in input order, and what it could not read, each with its
// place ("Zeile 12: das Datum 31.02.2025 gibt es nicht").
struct ImportInput {
  std::vector<ImportDay> days;
  std::vector<std::string> notRead;
};

}  // namespace horalis
