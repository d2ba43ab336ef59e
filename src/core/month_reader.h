// Reading a month file slot by slot, days 1 to 31, as every report and the export do. A
// slot that holds a saved day (neither "##" nor "N#") is evaluated into the totals when
// the reader is told to count it, before it is handed on, so that its times are blanked
// as the lists show them. Each slot comes back as a value, with the record it held.
#pragma once

#include <string_view>

#include "core/day_record.h"
#include "core/month_file.h"
#include "core/parameter_record.h"
#include "core/totals.h"

namespace horalis {

enum class SlotContent {
  kEmptyDay,  // "##": nothing saved, or a note whose remark lines were all blank
  kNote,      // "N#": a note only
  kDay,       // a saved day
};

// What a slot's record holds, by its day mark.
SlotContent ContentOf(const DayRecord& record);

struct MonthSlot {
  int day = 0;
  SlotContent content = SlotContent::kEmptyDay;
  bool ownPassword = false;  // the slot was written under the current password
  bool evaluated = false;    // the day was added into the totals
  // The record of the slot; a day that was evaluated has its times blanked where the month
  // lists show none, and one under another password its remark lines too.
  DayRecord record;
};

// Which saved days go into the totals.
enum class Evaluation {
  kEveryDay,         // the month lists and the export: a day under another password shows
                     // as such
  kOwnPasswordOnly,  // the year sums and the salary leave such days out
  kNone,             // the vacation and sick-day lists count by status themselves
};

class MonthReader {
 public:
  // Opens the month file `name`; it must be there and readable (an I/O error otherwise).
  MonthReader(std::string_view name, const ParameterRecord& parameters, Evaluation evaluation);
  // The reader keeps the parameters it is given: they must outlive it.
  MonthReader(std::string_view name, ParameterRecord&& parameters, Evaluation evaluation) = delete;

  bool AtEnd() const { return day_ == kLastDaySlot; }

  // Reads the next day's slot, evaluates it into `totals` as told and returns it. After
  // day 31 the file is closed.
  MonthSlot Next(Totals& totals);

  // Closes the file before the end, for a reading the user stopped.
  void Close() { file_.Close(); }

 private:
  MonthFile file_;
  const ParameterRecord& parameters_;
  Evaluation evaluation_;
  int day_ = 0;
};

}  // namespace horalis
