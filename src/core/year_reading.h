// Reading the month files of a year slot by slot, and how a caller follows such a reading
// while it goes on (a report polls Esc and draws as the months are read).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/month_reader.h"
#include "core/parameter_record.h"

namespace horalis {

// How a caller follows a reading of a year. The reading asks `goOn` before it reads each
// slot (and only then) and stops at once, the file closed, when the answer is false: a
// report looks for Esc there. It hands `onItem` each result (a month's row, an entry of a
// list) as soon as it is known, before the next slot is read, so that a report draws or
// prints it while the reading goes on. Either may be left empty: the reading then runs to
// the end, and what it returns holds every result all the same.
template <typename Item>
struct YearWatch {
  std::function<bool()> goOn;
  std::function<void(const Item&)> onItem;

  bool GoOn() const { return !goOn || goOn(); }
  void Tell(const Item& item) const {
    if (onItem) onItem(item);
  }
};

// A slot of one of the year's month files, as read.
struct YearSlot {
  int month = 0;  // 1-12
  MonthSlot slot;
};

struct YearScan {
  std::vector<int> unreadableMonths;  // whose file is there but cannot be read, in order
  bool complete = true;               // false when `goOn` stopped the reading
};

// Reads slots 1 to 31 of every month file of the year as they are stored (nothing is
// evaluated) and tells `watch` of each. Months without a file are left out, and so are
// those whose file cannot be read, which the result names; a year typed with "/" or a NUL
// names no file of the directory and has none.
YearScan ScanYear(std::string_view yearText, const ParameterRecord& parameters,
                  const YearWatch<YearSlot>& watch);

}  // namespace horalis
