// The rules of kommt and geht: the open arrival, the forgotten leave, the second stamp,
// times in the future, the status of the day, the password and the directory's lock.
#include <fcntl.h>
#include <sys/file.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "account/stamp_file.h"
#include "common/unique_fd.h"
#include "core/day_record.h"
#include "core/mask_entry.h"
#include "core/parameter_file.h"
#include "core/stored_day.h"
#include "stamp_directory.h"
#include "support/default_password.h"
#include "support/file_bytes.h"
#include "support/other_program_lock.h"

namespace horalis::testing {
namespace {

const CalendarDate kYesterday{2027, 1, 4};  // a Monday
const CalendarDate kTomorrow{2027, 1, 6};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::optional<OpenArrival> Open() {
  return ReadOpenArrival();
}

// The day's slot as the month file holds it, through the mask's own look-up.
struct Stored {
  // The texts are taken from the record as they are, with no blanks trimmed, so the tests compare
  // the start of a remark line rather than the whole of it. second is the second remark line.
  std::string mark, arrival, leave, status, remark, second;
};
// The date is written the way the mask's cells hold it, since the look-up takes texts: 5 January
// 2027 becomes "05", "01 " and "2027". An outcome other than kStored gives nullopt, so a caller
// has to assert the result before it reads a field.
std::optional<Stored> StoredDay(const CalendarDate& day) {
  MaskEntry entry;
  entry.dayText = (day.day < 10 ? "0" : "") + std::to_string(day.day);
  // The month cell is three characters wide, hence the blank behind the two digits; the note
  // entered further down has the same "01 ".
  entry.monthText = (day.month < 10 ? "0" : "") + std::to_string(day.month) + " ";
  entry.yearText = std::to_string(day.year);
  const LookUp found = LookUpEntry(entry);
  if (found.outcome != LookUpOutcome::kStored) return std::nullopt;
  const DayRecord& r = found.record;
  return Stored{r.Text(day_field::kDayMark),   r.Text(day_field::kArriveTime),
                r.Text(day_field::kLeaveTime), r.Text(day_field::kStatus),
                r.Text(day_field::kRemark[0]), r.Text(day_field::kRemark[1])};
}

// A day saved by kommt and geht, for the cases that find one.
void SaveToday(StampDirectory& d, const std::string& arrival, const std::string& leave) {
  // A failing ASSERT leaves only this function, not the test that called it; the caller then goes
  // on without the saved day. Afterwards the day is in the month file and no arrival is open,
  // because the leave has ended it.
  ASSERT_EQ(d.Arrive(arrival).exitCode, kStampDone);
  ASSERT_EQ(d.Leave(leave).exitCode, kStampDone);
}

// The clock stands at 18:00, that is 1080 minutes, and this is what a kommt without a time stores.
// A time equal to the clock is still accepted, and 18:01 is refused in the next test. On an
// earlier day 20:00 is fine, since the day is judged along with the time.
TEST(StampArrival, KeepsTheArrivalInItsOwnFileUntilTheLeave) {
  struct Case {
    const char* what = "";
    std::optional<std::string> time;
    std::optional<CalendarDate> day;
    OpenArrival open;
  } cases[] = {
      {"now", std::nullopt, std::nullopt, {kStampToday, kStampNow}},
      {"at the time given", "08:05", std::nullopt, {kStampToday, 8 * 60 + 5}},
      {"exactly now", "18:00", std::nullopt, {kStampToday, kStampNow}},
      {"an earlier day, later in the day than now", "20:00", kYesterday, {kYesterday, 20 * 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StampDirectory d;
    const StampResult result = d.Arrive(c.time, c.day);
    EXPECT_EQ(result.exitCode, kStampDone) << result.messages;
    EXPECT_EQ(Open(), c.open);
    // The permissions are compared for equality, so any right for the group or others fails, just
    // as a missing right of the owner does.
    EXPECT_EQ(std::filesystem::status("horalis.stm").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists("2027.01")) << "nothing half-made in a month file";
  }
}

// Each case sets up its directory, takes a snapshot, stamps and takes another. The exit code and
// the words show that the refusal came for the expected reason, the equal snapshots that nothing
// was written on the way to it.
TEST(StampArrival, RefusesWithoutChangingAnything) {
  struct Case {
    const char* what = "";
    // A plain function pointer is enough because the lambdas capture nothing. An ASSERT inside one
    // leaves only the lambda, and the test goes on to the stamp.
    void (*before)(StampDirectory&) = nullptr;
    std::optional<std::string> time;
    std::optional<CalendarDate> day;
    std::vector<std::string> said{};
    // Only the text that is no time at all expects another code, kStampUsage. It can reach the
    // command because the request is filled directly and does not pass the parser.
    int exitCode = kStampRefused;
  } cases[] = {
      {"a time later today", [](StampDirectory&) {}, "18:01", std::nullopt, {"18:01", "Zukunft"}},
      {"a later day", [](StampDirectory&) {}, "08:00", kTomorrow, {"06.01.2027", "Zukunft"}},
      {"no time of the day", [](StampDirectory&) {}, "8 Uhr", std::nullopt, {"8 Uhr"}, kStampUsage},
      {"a second kommt on the same day",
       [](StampDirectory& d) { ASSERT_EQ(d.Arrive("08:00").exitCode, kStampDone); },
       "09:00",
       std::nullopt,
       {"08:00", "schon gestempelt"}},
      {"a day already saved, named with its stored times",
       [](StampDirectory& d) { SaveToday(d, "08:00", "12:30"); },
       "13:00",
       std::nullopt,
       {"05.01.2027", "schon gespeichert", "08:00 bis 12:30"}},
      {"the forgotten leave of yesterday, without a terminal to ask on",
       [](StampDirectory& d) { ASSERT_EQ(d.Arrive("08:00", kYesterday).exitCode, kStampDone); },
       "07:55",
       std::nullopt,
       {"04.01.2027", "08:00", "horalis geht --tag 04.01.2027"}},
      {"an open arrival of a later day than the one stamped",
       [](StampDirectory& d) { ASSERT_EQ(d.Arrive("08:00").exitCode, kStampDone); },
       "08:00",
       kYesterday,
       {"05.01.2027", "horalis geht --tag 05.01.2027"}},
      {"a month file that does not read",
       [](StampDirectory&) { PutFile("2027.01", "kurz"); },
       "08:00",
       std::nullopt,
       {"2027.01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StampDirectory d;
    c.before(d);
    // Taken after the setup and before the stamp, so that the files the setup wrote belong to what
    // must stay.
    const auto files = d.Files();
    const StampResult result = d.Arrive(c.time, c.day);
    EXPECT_EQ(result.exitCode, c.exitCode);
    for (const std::string& part : c.said)
      EXPECT_TRUE(Contains(result.messages, part)) << result.messages;
    EXPECT_EQ(result.messages.back(), '\n');
    EXPECT_EQ(d.Files(), files);
  }
}

// A single kommt writes two things here: it saves yesterday with the time answered on the terminal
// and then opens today's arrival. The terminal is switched on only after the first stamp, so the
// one question noted comes from the second.
TEST(StampArrival, ClosesTheForgottenLeaveWithTheTimeAskedFor) {
  StampDirectory d;
  ASSERT_EQ(d.Arrive("08:00", kYesterday).exitCode, kStampDone);
  d.terminal = true;
  d.timeAnswer = "16:45";
  const StampResult result = d.Arrive("07:50");
  EXPECT_EQ(result.exitCode, kStampDone) << result.messages;
  ASSERT_EQ(d.questions.size(), 1u);
  EXPECT_TRUE(Contains(d.questions[0], "04.01.2027")) << d.questions[0];
  const auto yesterday = StoredDay(kYesterday);
  ASSERT_TRUE(yesterday);
  EXPECT_EQ(yesterday->arrival, "08:00");
  EXPECT_EQ(yesterday->leave, "16:45");
  // No status was given for the closed day, so it gets the default of its weekday; 4 January 2027
  // is a Monday, which gives "0".
  EXPECT_EQ(yesterday->status, "0");
  EXPECT_EQ(Open(), (OpenArrival{kStampToday, 7 * 60 + 50}));
  // The last times are those of the day just closed; the 07:50 of the new arrival is kept only as
  // the open arrival.
  EXPECT_EQ(BytesOf("horalis1.dat"), "08:00\r\n16:45\r\n");
}

TEST(StampArrival, AskedForTheForgottenLeaveKeepsEverythingOnAnAnswerThatDoesNotSave) {
  struct Case {
    const char* what = "";
    std::optional<std::string> answer;
    const char* said = "";
  } cases[] = {
      {"no answer", std::nullopt, "horalis geht --tag 04.01.2027"},
      {"no time", "halb fünf", "halb fünf"},
      {"a leave before the arrival, with the save's message", "07:30", "Kommtzeit > Gehtzeit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StampDirectory d;
    ASSERT_EQ(d.Arrive("08:00", kYesterday).exitCode, kStampDone);
    // With the terminal on, an unset answer stands for a question that was put and left without a
    // time, unlike the case without a terminal, where none is put.
    d.terminal = true;
    d.timeAnswer = c.answer;
    const auto files = d.Files();
    const StampResult result = d.Arrive("07:50");
    EXPECT_EQ(result.exitCode, kStampRefused);
    EXPECT_TRUE(Contains(result.messages, c.said)) << result.messages;
    // Neither half is kept: yesterday is not saved and 07:50 is not stamped. The old open arrival
    // remains, so the leave can still be given with the geht --tag command.
    EXPECT_EQ(d.Files(), files);
  }
}

TEST(StampLeave, SavesTheDayAndThenEndsTheOpenArrival) {
  StampDirectory d;
  ASSERT_EQ(d.Arrive("08:00").exitCode, kStampDone);
  const StampResult result = d.Leave("16:30");
  EXPECT_EQ(result.exitCode, kStampDone) << result.messages;
  EXPECT_TRUE(Contains(result.output, "08:00 bis 16:30")) << result.output;
  const auto today = StoredDay(kStampToday);
  ASSERT_TRUE(today);
  EXPECT_EQ(today->mark, "05");
  EXPECT_EQ(today->arrival, "08:00");
  EXPECT_EQ(today->leave, "16:30");
  EXPECT_FALSE(std::filesystem::exists("horalis.stm"));
  EXPECT_EQ(BytesOf("horalis1.dat"), "08:00\r\n16:30\r\n");
}

TEST(StampLeave, OnADayWithANoteKeepsTheNotesRemarkLines) {
  struct Case {
    const char* what = "";
    std::optional<std::string> remark;
    const char* first = "";
  } cases[] = {
      {"without --bemerkung", std::nullopt, "ZAHNARZT"},
      {"with --bemerkung for the first line", "Messe", "MESSE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StampDirectory d;
    MaskEntry note{"05", "01 ", "2027", "00:00", "00:00", "0", "     ", {}};
    // Each remark line is 52 characters long. The texts are put in with replace over just as many
    // blanks, 8 for ZAHNARZT and 5 for 14:00, so the lines keep that length.
    note.remarks.fill(std::string(52, ' '));
    note.remarks[0].replace(0, 8, "ZAHNARZT");
    note.remarks[1].replace(0, 5, "14:00");
    // The note is saved through the mask's own save function, and no rejection means that it was
    // stored.
    ASSERT_FALSE(SaveEntry(note, kDefaultPassword, DayKind::kNote).rejection);
    // A note does not count as a saved day: the arrival is accepted here, while on a day saved
    // with its times it is refused.
    ASSERT_EQ(d.Arrive("08:00").exitCode, kStampDone);
    StampRequest request;
    request.command = StampCommand::kLeave;
    request.time = "13:30";
    request.remark = c.remark;
    ASSERT_EQ(d.Run(request).exitCode, kStampDone);
    const auto today = StoredDay(kStampToday);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->mark, "05");
    // The remark is stored in capitals, Messe as MESSE. Only as many characters as the expected
    // text has are compared, so blanks behind it do not matter.
    EXPECT_EQ(today->remark.substr(0, std::string(c.first).size()), c.first);
    // The second line must survive in both cases, since a remark given with the leave replaces
    // only the first.
    EXPECT_EQ(today->second.substr(0, 5), "14:00");
  }
}

TEST(StampLeave, ClosesTheForgottenLeaveOfAnEarlierDayAtAnyTimeOfThatDay) {
  StampDirectory d;
  ASSERT_EQ(d.Arrive("22:00", kYesterday).exitCode, kStampDone);
  // Only the clock is moved; today stays 5 January. The leave at 23:30 is later than 01:00 on the
  // clock but belongs to the day before, so it must not be taken for a time in the future.
  d.now = 60;  // 01:00, after midnight
  const StampResult result = d.Leave("23:30", kYesterday);
  EXPECT_EQ(result.exitCode, kStampDone) << result.messages;
  const auto yesterday = StoredDay(kYesterday);
  ASSERT_TRUE(yesterday);
  EXPECT_EQ(yesterday->arrival, "22:00");
  EXPECT_EQ(yesterday->leave, "23:30");
  EXPECT_FALSE(std::filesystem::exists("horalis.stm"));
}

// Most cases open an arrival first, so that the refusal comes from the leave itself and not from a
// missing kommt. The 01:00 given without a day means today, 5 January, while the open arrival is
// of the 4th; the message has to name that day and the command that closes it.
TEST(StampLeave, RefusesWithoutChangingAnything) {
  struct Case {
    const char* what = "";
    void (*before)(StampDirectory&) = nullptr;
    std::optional<std::string> time;
    std::optional<CalendarDate> day;
    std::vector<std::string> said;
    // Unset leaves the choice to the default of the weekday, so only the last two cases can fail
    // on their status.
    std::optional<std::string> status = std::nullopt;
  } cases[] = {
      {"neither an arrival nor a saved day",
       [](StampDirectory&) {},
       "16:00",
       std::nullopt,
       {"05.01.2027", "horalis kommt"}},
      {"a time later today",
       [](StampDirectory& d) { ASSERT_EQ(d.Arrive("08:00").exitCode, kStampDone); },
       "18:30",
       std::nullopt,
       {"18:30", "Zukunft"}},
      {"a later day",
       [](StampDirectory& d) { ASSERT_EQ(d.Arrive("08:00").exitCode, kStampDone); },
       "08:30",
       kTomorrow,
       {"06.01.2027", "Zukunft"}},
      {"a leave before the arrival, with the save's message",
       [](StampDirectory& d) { ASSERT_EQ(d.Arrive("10:00").exitCode, kStampDone); },
       "09:00",
       std::nullopt,
       {"Kommtzeit > Gehtzeit  !"}},
      {"after midnight, the arrival of yesterday open",
       [](StampDirectory& d) { ASSERT_EQ(d.Arrive("22:00", kYesterday).exitCode, kStampDone); },
       "01:00",
       std::nullopt,
       {"04.01.2027", "22:00", "horalis geht --tag 04.01.2027"}},
      {"a status that is none of the table",
       [](StampDirectory& d) { ASSERT_EQ(d.Arrive("08:00").exitCode, kStampDone); },
       "16:00",
       std::nullopt,
       {"\"L\"", "Statustabelle"},
       "L"},
      {"status 8, whose hours only the mask's overtime cells take",
       [](StampDirectory& d) { ASSERT_EQ(d.Arrive("08:00").exitCode, kStampDone); },
       "16:00",
       std::nullopt,
       {"Status 8", "nur in der Maske"},
       "8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StampDirectory d;
    c.before(d);
    const auto files = d.Files();
    StampRequest request;
    request.command = StampCommand::kLeave;
    request.time = c.time;
    request.day = c.day;
    request.status = c.status;
    const StampResult result = d.Run(request);
    EXPECT_EQ(result.exitCode, kStampRefused);
    for (const std::string& part : c.said)
      EXPECT_TRUE(Contains(result.messages, part)) << result.messages;
    EXPECT_EQ(d.Files(), files);
  }
}

// The columns are the terminal, the answer on it, --ersetzen, and whether the new leave is
// expected in the file. Without a terminal the answer is never asked for, so its value there has
// no effect.
TEST(StampLeave, OnADaySavedBeforeSetsTheNewLeaveOnlyWhenAskedTo) {
  struct Case {
    const char* what;
    bool terminal;
    bool answer;
    bool replace;
    bool changed;
  } cases[] = {
      {"no terminal, no --ersetzen: refused", false, false, false, false},
      {"N on the terminal", true, false, false, false},
      {"J on the terminal", true, true, false, true},
      {"--ersetzen without a terminal", false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StampDirectory d;
    ASSERT_EQ(d.Arrive("08:00").exitCode, kStampDone);
    StampRequest first;
    first.command = StampCommand::kLeave;
    first.time = "12:00";
    // Status and remark are given only with the first leave. The second gives neither, so "4" and
    // the remark found afterwards must come from the saved day; the default for this Tuesday would
    // be "0".
    first.status = "4";
    first.remark = "Frühschicht";
    ASSERT_EQ(d.Run(first).exitCode, kStampDone);
    d.terminal = c.terminal;
    d.confirmAnswer = c.answer;
    const auto files = d.Files();
    StampRequest again;
    again.command = StampCommand::kLeave;
    again.time = "17:15";
    again.replace = c.replace;
    const StampResult result = d.Run(again);
    EXPECT_EQ(result.exitCode, c.changed ? kStampDone : kStampRefused) << result.messages;
    // Where the old and the new time are named depends on the case: in the refusal, in the output
    // or in the question. Joined, one check serves all four; the question is added only if there
    // is one.
    const std::string said =
        result.messages + result.output + (d.questions.empty() ? "" : d.questions[0]);
    EXPECT_TRUE(Contains(said, "12:00")) << said;
    EXPECT_TRUE(Contains(said, "17:15")) << said;
    // The condition reads as (terminal and not replace): --ersetzen already answers the question,
    // so with it none may be asked.
    EXPECT_EQ(d.questions.size(), c.terminal && !c.replace ? 1u : 0u);
    if (!c.changed) {
      EXPECT_EQ(d.Files(), files);
      continue;
    }
    const auto today = StoredDay(kStampToday);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->arrival, "08:00");
    EXPECT_EQ(today->leave, "17:15");
    EXPECT_EQ(today->status, "4");
    // \x9A is the Ü of code page 437, a single byte, which makes the word 11 bytes long. The
    // escape ends before the H only because H is no hex digit; a letter from A to F behind it
    // would be read as part of the number.
    EXPECT_EQ(today->remark.substr(0, 11), "FR\x9AHSCHICHT");
  }
}

TEST(StampLeave, TakesAnOpenArrivalWhoseDayIsSavedAsDone) {
  // A geht ended between its save and the removal of horalis.stm leaves both.
  for (const bool arriving : {true, false}) {
    SCOPED_TRACE(arriving ? "kommt" : "geht");
    StampDirectory d;
    SaveToday(d, "08:00", "12:00");
    // The leave in SaveToday has already removed horalis.stm; writing it again by hand gives the
    // state of a geht that was cut off.
    WriteOpenArrival({kStampToday, 8 * 60});
    // Only the chosen side runs, and the lambda is called on the spot so that both sides yield a
    // StampResult. The geht needs replace because the day is already saved and there is no
    // terminal to confirm on.
    const StampResult result = arriving ? d.Arrive("13:00") : [&d] {
      StampRequest request;
      request.command = StampCommand::kLeave;
      request.time = "16:00";
      request.replace = true;
      return d.Run(request);
    }();
    // The leftover goes in both runs, even though the kommt is refused. This refusal thus does
    // change the directory, unlike those compared by snapshot above.
    EXPECT_FALSE(std::filesystem::exists("horalis.stm"));
    const auto today = StoredDay(kStampToday);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->arrival, "08:00");
    if (arriving) {
      EXPECT_EQ(result.exitCode, kStampRefused);
      EXPECT_TRUE(Contains(result.messages, "08:00 bis 12:00")) << result.messages;
    } else {
      EXPECT_EQ(result.exitCode, kStampDone) << result.messages;
      EXPECT_EQ(today->leave, "16:00");
    }
  }
}

// Any code of the table but 8, whose hours only the mask takes (refused with the others).
TEST(StampStatus, DefaultsByTheWeekdayAndTakesTheCodesOfTheTable) {
  // All the days lie before the clock's 5 January, so none is refused as future. The default goes
  // by the weekday alone: 1 January 2027 is a Friday and gets "0" although it is New Year's Day. A
  // code that is given wins over the default, as K does on the Sunday that would otherwise get
  // "9".
  struct Case {
    CalendarDate day;
    std::optional<std::string> status;
    const char* stored = "";
  } cases[] = {
      {{2026, 12, 28}, std::nullopt, "0"},  // Monday
      {{2026, 12, 30}, std::nullopt, "0"},  // Wednesday
      {{2027, 1, 1}, std::nullopt, "0"},    // Friday
      {{2027, 1, 2}, std::nullopt, "7"},    // Saturday
      {{2027, 1, 3}, std::nullopt, "9"},    // Sunday
      {{2027, 1, 3}, "K", "K"},
      {{2027, 1, 4}, "B", "B"},
      {{2027, 1, 4}, "A", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(IsoText(c.day) + " " + c.status.value_or("-"));
    StampDirectory d;
    ASSERT_EQ(d.Arrive("08:00", c.day).exitCode, kStampDone);
    StampRequest request;
    request.command = StampCommand::kLeave;
    request.time = "16:00";
    request.day = c.day;
    request.status = c.status;
    const StampResult result = d.Run(request);
    ASSERT_EQ(result.exitCode, kStampDone) << result.messages;
    const auto stored = StoredDay(c.day);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->status, c.stored);
  }
  // None of these is a single character from 0 to 9 or A to K. The empty text is a status that was
  // given, not a missing one, so no default steps in. The small a is refused because the request
  // does not pass the parser, which is where a small letter is turned into a capital.
  for (const char* wrong : {"", "L", "a", "00", "Ä"}) {
    SCOPED_TRACE(std::string("refused: \"") + wrong + "\"");
    StampDirectory d;
    ASSERT_EQ(d.Arrive("08:00").exitCode, kStampDone);
    StampRequest request;
    request.command = StampCommand::kLeave;
    request.time = "16:00";
    request.status = wrong;
    EXPECT_EQ(d.Run(request).exitCode, kStampRefused);
    // The arrival must stay open after the refusal, so that the leave can be repeated with another
    // status.
    EXPECT_TRUE(Open());
    EXPECT_FALSE(std::filesystem::exists("2027.01"));
  }
}

// What is refused before any rule is looked at: no password, a wrong one, no horalis.par,
// the directory in use by a running HORALIS.
TEST(StampAccess, RefusesWithoutWritingAnything) {
  struct Case {
    const char* what;
    void (*prepare)(StampDirectory&);
    const char* said;
  } cases[] = {
      {"a wrong password", [](StampDirectory& d) { d.password = DefaultPasswordOneKeyOff(); },
       "Passwort"},
      {"no password entered", [](StampDirectory& d) { d.cancelPassword = true; }, "kein Passwort"},
      {"no horalis.par", [](StampDirectory&) { std::filesystem::remove("horalis.par"); },
       "HORALIS zuerst einmal starten"},
  };
  for (const Case& c : cases) {
    for (const bool arriving : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (arriving ? ", kommt" : ", geht"));
      StampDirectory d;
      // The leave needs an open arrival, or it would be refused for lacking one. The kommt must
      // find none, or it would be refused as a second stamp.
      if (!arriving) {
        ASSERT_EQ(d.Arrive("08:00").exitCode, kStampDone);
      }
      // This comes after the arrival, which itself needs the right password and horalis.par, and
      // before the snapshot, so that the removed file is already missing from it.
      c.prepare(d);
      const auto files = d.Files();
      const StampResult result = arriving ? d.Arrive("09:00") : d.Leave("16:00");
      EXPECT_EQ(result.exitCode, kStampRefused);
      EXPECT_TRUE(Contains(result.messages, c.said)) << result.messages;
      EXPECT_EQ(d.Files(), files);
    }
  }
}

TEST(StampAccess, RefusesWhileHoralisRunsInTheDirectory) {
  for (const bool arriving : {true, false}) {
    SCOPED_TRACE(arriving ? "kommt" : "geht");
    StampDirectory d;
    if (!arriving) {
      ASSERT_EQ(d.Arrive("08:00").exitCode, kStampDone);
    }
    // The other program starts only after the arrival, which has to be able to lock the directory
    // itself.
    OtherProgram program(d.Path().string());
    const auto files = d.Files();
    const StampResult result = arriving ? d.Arrive("09:00") : d.Leave("16:00");
    EXPECT_EQ(result.exitCode, kStampRefused);
    EXPECT_TRUE(Contains(result.messages, "HORALIS läuft in diesem Verzeichnis"))
        << result.messages;
    EXPECT_EQ(d.Files(), files);
    program.End();
    // The same command succeeds once the other program has ended, which shows that the lock was
    // the only reason for the refusal.
    EXPECT_EQ((arriving ? d.Arrive("09:00") : d.Leave("16:00")).exitCode, kStampDone);
  }
}

TEST(StampAccess, RefusesAMonthFileThatLinksWhereHoralisRuns) {
  StampDirectory d;
  ASSERT_EQ(d.Arrive("08:00").exitCode, kStampDone);
  std::filesystem::create_directory("disk");
  // The link points into disk, where no month file exists yet. The day would be written there, so
  // that directory's lock counts as well.
  std::filesystem::create_symlink("disk/2027.01", "2027.01");
  // Only disk is in use; the data directory itself is free. The refusal can therefore come only
  // from following the link.
  OtherProgram program((d.Path() / "disk").string());
  const auto files = d.Files();
  const StampResult result = d.Leave("16:00");
  EXPECT_EQ(result.exitCode, kStampRefused);
  EXPECT_TRUE(Contains(result.messages, "dort läuft HORALIS")) << result.messages;
  EXPECT_EQ(d.Files(), files);
  EXPECT_TRUE(Open());
}

TEST(StampAccess, HoldsTheLockWhileItReadsAndWrites) {
  StampDirectory d;
  StampEnvironment environment;
  environment.today = kStampToday;
  environment.now = kStampNow;
  // It starts as false so that the test also fails if the command never asks for the password.
  bool lockedMeanwhile = false;
  // The password is asked for in the middle of the command, which lets the test look at the lock
  // from inside. RunStamp is called directly because d.Run would put in its own password function.
  environment.password = [&] {
    // A HORALIS started while the command runs finds the directory locked.
    const UniqueFd other(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A flock lock belongs to the opened description, not to the process, so a second open of the
    // directory collides with it even from within the same process. LOCK_NB makes the call fail at
    // once; without it the call would wait for a lock that is released only after this function
    // returns.
    lockedMeanwhile = ::flock(other.Get(), LOCK_EX | LOCK_NB) != 0;
    return std::optional<std::string>(kDefaultPassword);
  };
  StampRequest request;
  request.command = StampCommand::kArrive;
  EXPECT_EQ(RunStamp(request, environment).exitCode, kStampDone);
  EXPECT_TRUE(lockedMeanwhile);
}

}  // namespace
}  // namespace horalis::testing
