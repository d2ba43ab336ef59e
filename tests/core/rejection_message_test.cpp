// The checks a day must pass before F2 or F4 stores it, as one table over the pure
// function: which message wins when several checks fail, and how the typed texts convert.
#include "core/day_status.h"
#include "core/mask_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace horalis {
namespace {

// One row of the table. The defaults form a day that passes, so a row names just the texts it
// changes and the message it expects. EntryOf turns the texts into a mask entry, RejectionMessage
// judges that entry, and Shown brings the expected and the actual result into one form. The rows
// use designated initializers, which C++ accepts only in the order the fields are declared, so
// reordering the fields here breaks rows that name several of them.
struct Case {
  // Has no default: a row that left it out would hold a null pointer, and a failure could not be
  // traced to its row by name.
  const char* what;
  // The date is kept as text because the conversion itself is under test: " 5" and "+5" pass as
  // day 5, while "5 " is refused for its trailing blank. A number here could not express these
  // cases, nor the empty day.
  std::string day = "05";
  std::string month = "03";
  std::string year = "1995";
  // Hour in characters 1-2, minute in 4-5, whatever stands in character 3. " 7: 5" is therefore 7
  // hours and 5 minutes, and "-1:-1" gives -1 for both.
  std::string arrival = "07:00";
  // Hour 15 lies well above the default arrival hour 7, so a row that changes only one of the two
  // times does not run into the order check by accident: leave "12X34" still passes, since 12 is
  // not below 7.
  std::string leave = "15:12";
  std::string status = "0";
  // The set of codes the status is checked against, handed over beside the entry and not as part
  // of it. The same status can thus pass or fail: "K" is accepted with the day codes and refused
  // with the note codes. A string_view owns no characters, so a row has to name something that
  // outlives the loop.
  std::string_view codes = kDayStatusCodes;
  // The text is compared in full, so the blanks count: "Gehtzeit-Minute >59  !" has two before the
  // exclamation mark, "Gehtzeit-Minute ist falsch !" has one.
  std::optional<std::string> message = std::nullopt;  // nothing: the day may be stored
};

// Copies the row's texts into a new entry without trimming or converting them, so that odd input
// such as "5 " or an embedded NUL byte reaches the check as written in the table.
MaskEntry EntryOf(const Case& c) {
  MaskEntry entry;
  entry.dayText = c.day;
  // The added blank must not count against the month: "03" arrives as "03 " and passes, " 4"
  // arrives as " 4 " and is April. "1 " arrives as "1  " and is refused, because its second
  // character is already a blank.
  entry.monthText = c.month + " ";  // a stored day keeps the blank behind the month
  entry.yearText = c.year;
  entry.arrival = c.arrival;
  entry.leave = c.leave;
  entry.status = c.status;
  // Overtime and remarks are the same blanks for every row, so a difference between two results
  // can come only from the six texts of the row or from its codes.
  entry.overtime = "     ";
  // The loop variable has to be a reference; with a copy the entry's own remarks would stay as
  // they were constructed.
  for (std::string& remark : entry.remarks)
    remark = std::string(kRemarkLength, ' ');
  return entry;
}

// Makes one comparable text of both outcomes. The quotes keep a message apart from the bare word
// for an accepted day, and they show an empty message as "" instead of as nothing at all.
std::string Shown(const std::optional<std::string>& message) {
  // The message is dereferenced only in the branch where there is one; reading an empty optional
  // would be undefined behaviour.
  return message ? "\"" + *message + "\"" : "accepted";
}

// The rows pin this order: leave hour not a number, status, leave minute over 59, arrival minute
// over 59, leave hour over 24, arrival hour over 24, leave hour below arrival hour, leave minute
// not a number, arrival minute not a number, arrival hour not a number, year, month, day. Range
// checks on one text thus come before conversion checks on another: "25:x0" to "24:5x" reports the
// arrival hour over 24, not the minutes. A new check needs a row in which the checks below it fail
// too.
TEST(RejectionMessage, PriorityAndConversion) {
  // For the year with a NUL byte the literal is split in two, because "\0" directly followed by 5
  // would be read as a single octal escape. Its length 4 is passed along, since a string built
  // from the bare pointer would end at the NUL and hold just "19".
  const Case cases[] = {
      {.what = "a plain day is accepted"},

      // Each message wins over every lower one that fails with it.
      {.what = "leave hour not a number wins over everything",
       .day = "32",
       .month = "13",
       .year = "../x",
       .arrival = "25:61",
       .leave = "ab:70",
       .status = "L",
       .message = "Gehtzeit-Stunde ist falsch !"},
      {.what = "leave \"ab:70\" alone",
       .leave = "ab:70",
       .message = "Gehtzeit-Stunde ist falsch !"},
      {.what = "status wins over the minutes, hours, order and date",
       .day = "32",
       .month = "13",
       .year = "../x",
       .arrival = "25:61",
       .leave = "07:70",
       .status = "L",
       .message = "Falsche Statuseingabe !"},
      {.what = "leave minute > 59 wins over arrival minute, hours, order and date",
       .day = "32",
       .month = "13",
       .year = "../x",
       .arrival = "26:61",
       .leave = "25:70",
       .message = "Gehtzeit-Minute >59  !"},
      {.what = "arrival minute > 59 wins over the hours, order and date",
       .day = "32",
       .month = "13",
       .year = "../x",
       .arrival = "26:61",
       .leave = "25:59",
       .message = "Kommtzeit-Minute >59  !"},
      {.what = "leave hour > 24 wins over arrival hour, order, unconverted minute and date",
       .day = "32",
       .month = "13",
       .year = "../x",
       .arrival = "26:0x",
       .leave = "25:00",
       .message = "Gehtzeit-Stunde >24  !"},
      {.what = "arrival hour > 24 wins over the order and the month",
       .month = "13",
       .arrival = "25:00",
       .leave = "17:00",
       .message = "Kommtzeit-Stunde >24  !"},
      {.what = "arrival hour > 24 wins over unconverted minutes",
       .day = "32",
       .year = "../x",
       .arrival = "25:x0",
       .leave = "24:5x",
       .message = "Kommtzeit-Stunde >24  !"},
      {.what = "leave hour below arrival hour",
       .arrival = "08:00",
       .leave = "07:59",
       .message = "Kommtzeit > Gehtzeit  !"},
      {.what = "leave hour below arrival hour wins over unconverted minutes and date",
       .day = "00",
       .month = "00",
       .year = "../x",
       .arrival = "08:x0",
       .leave = "07:5x",
       .message = "Kommtzeit > Gehtzeit  !"},
      {.what = "leave minute with a trailing blank wins over the arrival and date",
       .day = "32",
       .month = "00",
       .year = "../x",
       .arrival = "x8:0 ",
       .leave = "17:5 ",
       .message = "Gehtzeit-Minute ist falsch !"},
      {.what = "arrival minute not a number wins over arrival hour and date",
       .day = "32",
       .month = "13",
       .year = "../x",
       .arrival = "x8:0a",
       .leave = "17:00",
       .message = "Kommtzeit-Minute ist falsch !"},
      {.what = "arrival hour not a number wins over the date",
       .day = "32",
       .month = "00",
       .year = "../x",
       .arrival = "x8:00",
       .message = "Kommtzeit-Stunde ist falsch !"},
      {.what = "a year that is no year wins over month 00 and day 00",
       .day = "00",
       .month = "00",
       .year = "N 95",
       .message = "Jahreseingabe ist falsch !"},
      {.what = "a year that is no year wins over month 13 and day 32",
       .day = "32",
       .month = "13",
       .year = "../x",
       .message = "Jahreseingabe ist falsch !"},
      {.what = "month 00 wins over the day",
       .day = "00",
       .month = "00",
       .message = "Monatseingabe ist falsch !"},
      {.what = "month 13 wins over the day",
       .day = "32",
       .month = "13",
       .message = "Monatseingabe ist zu gross !"},
      {.what = "the year wins over day 00",
       .day = "00",
       .year = "../x",
       .message = "Jahreseingabe ist falsch !"},
      {.what = "the year wins over day 32",
       .day = "32",
       .year = "../x",
       .message = "Jahreseingabe ist falsch !"},
      {.what = "31.02. of a year that is no year: only the year is wrong",
       .day = "31",
       .month = "02",
       .year = "N 95",
       .message = "Jahreseingabe ist falsch !"},
      {.what = "year \"../x\"", .year = "../x", .message = "Jahreseingabe ist falsch !"},
      {.what = "year holding a slash", .year = "19/5", .message = "Jahreseingabe ist falsch !"},
      {.what = "year holding a NUL byte",
       .year = std::string("19\0"
                           "5",
                           4),
       .message = "Jahreseingabe ist falsch !"},
      {.what = "a month with a slash does not convert, so the month check answers",
       .month = "/3",
       .message = "Monatseingabe ist falsch !"},

      // The day and the month.
      {.what = "day 01", .day = "01"},
      {.what = "day 31", .day = "31"},
      {.what = "day \" 5\": leading blank skipped", .day = " 5"},
      {.what = "day \"+5\": a plus sign", .day = "+5"},
      {.what = "day \"5 \": a trailing blank does not convert",
       .day = "5 ",
       .message = "Datumseingabe ist falsch !"},
      {.what = "day \"-5\"", .day = "-5", .message = "Datumseingabe ist falsch !"},
      {.what = "day of two blanks", .day = "  ", .message = "Datumseingabe ist falsch !"},
      {.what = "empty day", .day = "", .message = "Datumseingabe ist falsch !"},
      {.what = "day \"5A\"", .day = "5A", .message = "Datumseingabe ist falsch !"},
      {.what = "month 01", .month = "01"},
      {.what = "month 12", .month = "12"},
      {.what = "month \" 7\"", .month = " 7"},
      {.what = "month \"1 \"", .month = "1 ", .message = "Monatseingabe ist falsch !"},
      {.what = "month \"-1\"", .month = "-1", .message = "Monatseingabe ist falsch !"},

      // The days of the calendar: every month its own length, February 29 days in a leap
      // year (every fourth, of the full centuries every fourth).
      {.what = "28.02.1995", .day = "28", .month = "02"},
      {.what = "29.02.1995, a common year",
       .day = "29",
       .month = "02",
       .message = "Datumseingabe ist zu gross !"},
      {.what = "29.02.2024, a leap year", .day = "29", .month = "02", .year = "2024"},
      {.what = "30.02.2024",
       .day = "30",
       .month = "02",
       .year = "2024",
       .message = "Datumseingabe ist zu gross !"},
      {.what = "31.02.2026",
       .day = "31",
       .month = "02",
       .year = "2026",
       .message = "Datumseingabe ist zu gross !"},
      {.what = "29.02.2000, a leap year of a full century",
       .day = "29",
       .month = "02",
       .year = "2000"},
      {.what = "29.02.1900, a full century without a leap day",
       .day = "29",
       .month = "02",
       .year = "1900",
       .message = "Datumseingabe ist zu gross !"},
      {.what = "29.02.0004", .day = "29", .month = "02", .year = "0004"},
      {.what = "30.04.", .day = "30", .month = "04"},
      {.what = "31.04.", .day = "31", .month = "04", .message = "Datumseingabe ist zu gross !"},
      {.what = "31.06.", .day = "31", .month = "06", .message = "Datumseingabe ist zu gross !"},
      {.what = "31.09.", .day = "31", .month = "09", .message = "Datumseingabe ist zu gross !"},
      {.what = "31.11.", .day = "31", .month = "11", .message = "Datumseingabe ist zu gross !"},
      {.what = "31.07.", .day = "31", .month = "07"},
      {.what = "31.08.", .day = "31", .month = "08"},
      {.what = "31.12.", .day = "31", .month = "12"},
      {.what = "31.01.", .day = "31", .month = "01"},
      {.what = "31. \" 4\": the month with a leading blank is April",
       .day = "31",
       .month = " 4",
       .message = "Datumseingabe ist zu gross !"},
      {.what = "\"+29\" in February of a common year",
       .day = "+29",
       .month = "02",
       .message = "Datumseingabe ist zu gross !"},
      {.what = "31.02. with the arrival hour not a number: the time's message wins",
       .day = "31",
       .month = "02",
       .arrival = "x8:00",
       .message = "Kommtzeit-Stunde ist falsch !"},

      // The year: four digits, not 0000.
      {.what = "year 0001", .year = "0001"},
      {.what = "year 9999", .year = "9999"},
      {.what = "year \"N 95\"", .year = "N 95", .message = "Jahreseingabe ist falsch !"},
      {.what = "year 0000", .year = "0000", .message = "Jahreseingabe ist falsch !"},
      {.what = "year of blanks", .year = "    ", .message = "Jahreseingabe ist falsch !"},
      {.what = "year \" 995\"", .year = " 995", .message = "Jahreseingabe ist falsch !"},
      {.what = "year \"995 \"", .year = "995 ", .message = "Jahreseingabe ist falsch !"},
      {.what = "year \"+995\"", .year = "+995", .message = "Jahreseingabe ist falsch !"},
      {.what = "year \"-995\"", .year = "-995", .message = "Jahreseingabe ist falsch !"},
      {.what = "year \"19 5\"", .year = "19 5", .message = "Jahreseingabe ist falsch !"},
      {.what = "year \"199\": three digits",
       .year = "199",
       .message = "Jahreseingabe ist falsch !"},
      {.what = "year \"19950\": five digits",
       .year = "19950",
       .message = "Jahreseingabe ist falsch !"},
      {.what = "empty year", .year = "", .message = "Jahreseingabe ist falsch !"},
      {.what = "status L wins over the year",
       .year = "N 95",
       .status = "L",
       .message = "Falsche Statuseingabe !"},

      // The times: hours are characters 1-2, minutes 4-5.
      {.what = "arrival 08:59 to leave 08:00: only the hours are compared",
       .arrival = "08:59",
       .leave = "08:00"},
      {.what = "24:59 to 24:59", .arrival = "24:59", .leave = "24:59"},
      {.what = "00:00 to 00:00", .arrival = "00:00", .leave = "00:00"},
      {.what = "leave 24:60", .leave = "24:60", .message = "Gehtzeit-Minute >59  !"},
      {.what = "arrival 07:60", .arrival = "07:60", .message = "Kommtzeit-Minute >59  !"},
      {.what = "leave 25:00",
       .arrival = "07:00",
       .leave = "25:00",
       .message = "Gehtzeit-Stunde >24  !"},
      {.what = "leave \"12X34\": character 3 is not looked at", .leave = "12X34"},
      {.what = "arrival \"07 00\": character 3 is not looked at", .arrival = "07 00"},
      {.what = "\"-1\" converts to -1 and passes", .arrival = "-1:-1", .leave = "-1:-1"},
      {.what = "arrival hour -1 before leave 08:00", .arrival = "-1:00", .leave = "08:00"},
      {.what = "hours with a leading blank", .arrival = " 7: 5", .leave = " 9:+5"},
      {.what = "arrival hour \"7 \" does not convert",
       .arrival = "7 :00",
       .message = "Kommtzeit-Stunde ist falsch !"},
      {.what = "leave hour \"1 \" does not convert",
       .leave = "1 :00",
       .message = "Gehtzeit-Stunde ist falsch !"},
      {.what = "leave hour of blanks does not convert",
       .leave = "  :00",
       .message = "Gehtzeit-Stunde ist falsch !"},
      {.what = "leave minute missing (a time of three characters)",
       .leave = "15:",
       .message = "Gehtzeit-Minute ist falsch !"},
      {.what = "arrival minute \"5x\"",
       .arrival = "07:5x",
       .message = "Kommtzeit-Minute ist falsch !"},

      // The status codes of a day and of a note.
      {.what = "status K for a day", .status = "K"},
      {.what = "status C for a day", .status = "C"},
      {.what = "status 9 for a day", .status = "9"},
      {.what = "status L", .status = "L", .message = "Falsche Statuseingabe !"},
      {.what = "status blank", .status = " ", .message = "Falsche Statuseingabe !"},
      {.what = "status small a", .status = "a", .message = "Falsche Statuseingabe !"},
      {.what = "empty status", .status = "", .message = "Falsche Statuseingabe !"},
      {.what = "status A for a note", .status = "A", .codes = kNoteStatusCodes},
      {.what = "status B for a note", .status = "B", .codes = kNoteStatusCodes},
      {.what = "status 0 for a note", .status = "0", .codes = kNoteStatusCodes},
      {.what = "status C for a note",
       .status = "C",
       .codes = kNoteStatusCodes,
       .message = "Falsche Statuseingabe !"},
      {.what = "status K for a note",
       .status = "K",
       .codes = kNoteStatusCodes,
       .message = "Falsche Statuseingabe !"},
  };
  // The rows do not depend on one another: each gets its own entry, and no result is carried over
  // to the next, so rows can be added or moved freely.
  for (const Case& c : cases) {
    // The entry is a temporary that is gone after this statement, while the message is used in the
    // next one. The result therefore must not refer to texts inside the entry.
    const auto message = RejectionMessage(EntryOf(c), c.codes);
    // EXPECT lets the loop go on after a mismatch, so one run reports all the rows that fail, with
    // the row's description behind each. A day wrongly accepted shows up as the word accepted
    // against a quoted message.
    EXPECT_EQ(Shown(message), Shown(c.message)) << c.what;
  }
}

}  // namespace
}  // namespace horalis
