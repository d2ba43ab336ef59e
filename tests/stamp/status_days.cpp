/*
 * Supplies the table of example days that the status tests share, and the means to run them. Each
 * case pairs a function that writes files into the current directory with a request and the two
 * answers expected from it, a German paragraph and a JSON object on one line. A test makes a fresh
 * directory, calls the case's function there and hands the request to RunStatus, which fixes the
 * clock and fails the test on a prompt; Squeezed then folds the JSON for comparison. The expected
 * times rest on one hour of breaks and a daily target of 7:12.
 */
#include "status_days.h"

#include <gtest/gtest.h>

#include <fstream>

#include "account/stamp_file.h"
#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "support/month_file_fixture.h"

namespace horalis::testing {
namespace {

void WriteFile(const std::string& name, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // a case goes on; binary mode keeps each "\n" as it stands.
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

void Parameters() {
  WriteParameterFile(DefaultParameters());
}

// The arrival horalis kommt left open.
void Open(const CalendarDate& day, int minute) {
  WriteOpenArrival({day, minute});
}

// An account from Monday: 07:00 to 14:00 on Monday is 6 hours, 1.2 below the target.
void AccountOwingHours() {
  // Seven hours of presence less one of breaks make 6, against a target of 7.2. The account begins
  // on that same Monday, so it is the one day that counts up to yesterday.
  WriteFile("horalis.cfg", "konto_beginn=2027-01-04\narbeitstage=Mo-Fr\n");
  WriteMonthFile("2027.01", {Worked(4, "07:00", "14:00")});
}

StampRequest Status(bool json = false) {
  StampRequest request;
  request.command = StampCommand::kStatus;
  request.json = json;
  return request;
}

// Status() leaves the day unset, which stands for today; setting it is what --tag does.
StampRequest OnDay(const CalendarDate& day) {
  StampRequest request = Status();
  request.day = day;
  return request;
}

StampRequest WithStatus(const std::string& status) {
  StampRequest request = Status();
  request.status = status;
  return request;
}

// The day before kStatusToday: an arrival left open here is yesterday's.
constexpr CalendarDate kMonday{2027, 1, 4};

}  // namespace

// Built once, on the first call, and shared by reference, so tests copy a request before changing
// it. The file functions run only when a test calls them, in whatever directory is current then.
// The schema test looks up some cases by their exact title and pairs its texts with the table by
// index: rename a case there as well.
const std::vector<StatusCase>& StatusCases() {
  static const std::vector<StatusCase> cases = {
      {"no arrival, no account", Parameters, Status(), "Heute, 05.01.2027: noch nicht gekommen.\n",
       R"({"format": 1, "date": "2027-01-05", "state": "none", "status": "0", "arrival": null, )"
       R"("leave": null, "worked": null, "targetReachedAt": null, "openArrival": null, )"
       R"("account": false, "balance": null, "balancedAt": null})"},
      {"no arrival, with the account",
       [] {
         Parameters();
         AccountOwingHours();
       },
       Status(), "Heute, 05.01.2027: noch nicht gekommen. Saldo bis gestern -1.200.\n",
       R"({"format": 1, "date": "2027-01-05", "state": "none", "status": "0", "arrival": null, )"
       R"("leave": null, "worked": null, "targetReachedAt": null, "openArrival": null, )"
       R"("account": true, "balance": -1.200, "balancedAt": null})"},
      {"an open arrival, no account",
       [] {
         Parameters();
         // Minutes since midnight: 420 is 07:00. By 10:30 that is 3:30 of presence, 2:30 after the
         // breaks; the target falls at 07:00 + 1:00 + 7:12 = 15:12.
         Open(kStatusToday, 7 * 60);
       },
       Status(), "Heute, 05.01.2027: gekommen um 07:00, bisher 2:30, Soll erreicht um 15:12.\n",
       R"({"format": 1, "date": "2027-01-05", "state": "open", "status": "0", )"
       R"("arrival": "07:00", "leave": null, "worked": 2.500, "targetReachedAt": "15:12", )"
       R"("openArrival": {"date": "2027-01-05", "time": "07:00"}, "account": false, )"
       R"("balance": null, "balancedAt": null})"},
      {"an open arrival with an account that owes hours",
       [] {
         Parameters();
         AccountOwingHours();
         // The 1.2 hours owed are 1:12, so the account is level that much after the target: 15:12
         // + 1:12 = 16:24.
         Open(kStatusToday, 7 * 60);
       },
       Status(),
       "Heute, 05.01.2027: gekommen um 07:00, bisher 2:30, Soll erreicht um 15:12. Saldo bis "
       "gestern -1.200, Konto ausgeglichen um 16:24.\n",
       R"({"format": 1, "date": "2027-01-05", "state": "open", "status": "0", )"
       R"("arrival": "07:00", "leave": null, "worked": 2.500, "targetReachedAt": "15:12", )"
       R"("openArrival": {"date": "2027-01-05", "time": "07:00"}, "account": true, )"
       R"("balance": -1.200, "balancedAt": "16:24"})"},
      {"--status 7: every hour after the breaks is overtime",
       [] {
         Parameters();
         // With status 7 the day has no target to fill, so the time reached is the arrival plus
         // the hour of breaks, 08:00 in place of 15:12.
         Open(kStatusToday, 7 * 60);
       },
       WithStatus("7"),
       "Heute, 05.01.2027: gekommen um 07:00, bisher 2:30, Soll erreicht um 08:00.\n",
       R"({"format": 1, "date": "2027-01-05", "state": "open", "status": "7", )"
       R"("arrival": "07:00", "leave": null, "worked": 2.500, "targetReachedAt": "08:00", )"
       R"("openArrival": {"date": "2027-01-05", "time": "07:00"}, "account": false, )"
       R"("balance": null, "balancedAt": null})"},
      {"a saved day, no account",
       [] {
         Parameters();
         WriteMonthFile("2027.01", {Worked(5, "07:00", "16:00")});
       },
       Status(),
       "Heute, 05.01.2027: gespeichert von 07:00 bis 16:00, 8:00 Stunden, Soll erreicht um "
       "15:12.\n",
       R"({"format": 1, "date": "2027-01-05", "state": "saved", "status": "0", )"
       R"("arrival": "07:00", "leave": "16:00", "worked": 8.000, "targetReachedAt": "15:12", )"
       R"("openArrival": null, "account": false, "balance": null, "balancedAt": null})"},
      {"a saved day with the account: the balance up to yesterday leaves today out",
       [] {
         Parameters();
         WriteFile("horalis.cfg", "konto_beginn=2027-01-04\n");
         // Today's 9 hours are 1.8 above the target and would lift the balance to 0.600 if they
         // were counted; -1.200 shows that they are not. From 06:00 the target falls at 14:12, and
         // 1:12 later, at 15:24, the account is level.
         WriteMonthFile("2027.01", {Worked(4, "07:00", "14:00"), Worked(5, "06:00", "16:00")});
       },
       Status(),
       "Heute, 05.01.2027: gespeichert von 06:00 bis 16:00, 9:00 Stunden, Soll erreicht um "
       "14:12. Saldo bis gestern -1.200, Konto ausgeglichen um 15:24.\n",
       R"({"format": 1, "date": "2027-01-05", "state": "saved", "status": "0", )"
       R"("arrival": "06:00", "leave": "16:00", "worked": 9.000, "targetReachedAt": "14:12", )"
       R"("openArrival": null, "account": true, "balance": -1.200, "balancedAt": "15:24"})"},
      {"a saved day wins over an arrival a crash left open",
       [] {
         Parameters();
         WriteMonthFile("2027.01", {Worked(5, "07:00", "16:00")});
         // An hour later than the saved arrival, so the answer tells which source was used: state
         // and hours come from the saved 07:00, while the JSON still reports 08:00 under
         // openArrival.
         Open(kStatusToday, 8 * 60);
       },
       Status(),
       "Heute, 05.01.2027: gespeichert von 07:00 bis 16:00, 8:00 Stunden, Soll erreicht um "
       "15:12.\n",
       R"({"format": 1, "date": "2027-01-05", "state": "saved", "status": "0", )"
       R"("arrival": "07:00", "leave": "16:00", "worked": 8.000, "targetReachedAt": "15:12", )"
       R"("openArrival": {"date": "2027-01-05", "time": "08:00"}, "account": false, )"
       R"("balance": null, "balancedAt": null})"},
      {"a day under another password shows nothing of it",
       [] {
         Parameters();
         StoredDay day = Worked(5, "07:00", "16:00");
         // Changed after Worked has filled in the hours, so there is something to hold back. Even
         // the status is null here, where an empty day gives "0".
         day.password = "12345";
         WriteMonthFile("2027.01", {day});
       },
       Status(), "Heute, 05.01.2027: unter einem anderen Passwort gespeichert.\n",
       R"({"format": 1, "date": "2027-01-05", "state": "foreignPassword", "status": null, )"
       R"("arrival": null, "leave": null, "worked": null, "targetReachedAt": null, )"
       R"("openArrival": null, "account": false, "balance": null, "balancedAt": null})"},
      {"a note counts no hours",
       [] {
         Parameters();
         // The answers equal those of a day without any entry, so the note leaves no trace in
         // either form.
         WriteMonthFile("2027.01", {Note(5, {"Zahnarzt"})});
       },
       Status(), "Heute, 05.01.2027: noch nicht gekommen.\n",
       R"({"format": 1, "date": "2027-01-05", "state": "none", "status": "0", "arrival": null, )"
       R"("leave": null, "worked": null, "targetReachedAt": null, "openArrival": null, )"
       R"("account": false, "balance": null, "balancedAt": null})"},
      {"an arrival of yesterday still open, shown for today",
       [] {
         Parameters();
         // State and arrival describe today and stay empty; the open Monday shows only in
         // openArrival and in the hint on how to close it.
         Open(kMonday, 7 * 60);
       },
       Status(),
       "Heute, 05.01.2027: noch nicht gekommen. Offen seit 04.01.2027 07:00: horalis geht --tag "
       "04.01.2027 HH:MM.\n",
       R"({"format": 1, "date": "2027-01-05", "state": "none", "status": "0", "arrival": null, )"
       R"("leave": null, "worked": null, "targetReachedAt": null, )"
       R"("openArrival": {"date": "2027-01-04", "time": "07:00"}, "account": false, )"
       R"("balance": null, "balancedAt": null})"},
      {"--tag on yesterday's open arrival: no hours across midnight",
       [] {
         Parameters();
         // Same files as the case before, now asked for Monday itself. The hours stay null because
         // the clock at 10:30 belongs to another day, but the target time needs just the arrival
         // and is still given.
         Open(kMonday, 7 * 60);
       },
       OnDay(kMonday),
       "04.01.2027: gekommen um 07:00, nicht gegangen (horalis geht --tag 04.01.2027 HH:MM), "
       "Soll erreicht um 15:12.\n",
       R"({"format": 1, "date": "2027-01-04", "state": "open", "status": "0", )"
       R"("arrival": "07:00", "leave": null, "worked": null, "targetReachedAt": "15:12", )"
       R"("openArrival": {"date": "2027-01-04", "time": "07:00"}, "account": false, )"
       R"("balance": null, "balancedAt": null})"},
      {"--tag on a Sunday: its stamp's status, the balance up to the day before",
       [] {
         Parameters();
         // Sunday lies before konto_beginn, so the balance up to 2 January is 0.000 and Monday's
         // -1.2 stays out. Status 9 comes from the day, as the request names none.
         AccountOwingHours();
       },
       OnDay({2027, 1, 3}), "03.01.2027: noch nicht gekommen. Saldo bis 02.01.2027 0.000.\n",
       R"({"format": 1, "date": "2027-01-03", "state": "none", "status": "9", "arrival": null, )"
       R"("leave": null, "worked": null, "targetReachedAt": null, "openArrival": null, )"
       R"("account": true, "balance": 0.000, "balancedAt": null})"},
  };
  return cases;
}

StampResult RunStatus(const StampRequest& request) {
  StampEnvironment environment;
  environment.today = kStatusToday;
  environment.now = kStatusNow;
  // ADD_FAILURE marks the test as failed and lets the run go on to its result; FAIL would not
  // compile in a function that returns a value.
  environment.password = []() -> std::optional<std::string> {
    ADD_FAILURE() << "status asked for the password";
    return std::nullopt;
  };
  environment.confirm = [](const std::string&) -> std::optional<bool> {
    ADD_FAILURE() << "status asked a question";
    return std::nullopt;
  };
  environment.askTime = [](const std::string&) -> std::optional<std::string> {
    ADD_FAILURE() << "status asked for a time";
    return std::nullopt;
  };
  // Exceptions pass through to the caller; the test of an unreadable stamp file relies on it.
  return RunStamp(request, environment);
}

// Only line breaks and the indent after them are folded, so blanks inside a line survive: "{\n
// \"format\": 1,\n  \"date\": null\n}\n" becomes {"format": 1, "date": null}.
std::string Squeezed(const std::string& json) {
  std::string line;
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (json[i] != '\n') {
      line += json[i];
      continue;
    }
    // A member's line break and indent become one blank, the last one none.
    while (i + 1 < json.size() && json[i + 1] == ' ')
      ++i;
    // No blank after an opening brace, before a closing one or at the end of the text; the length
    // check also keeps the final newline from reading past it.
    if (!line.ends_with('{') && i + 1 < json.size() && json[i + 1] != '}') line += ' ';
  }
  return line;
}

}  // namespace horalis::testing
