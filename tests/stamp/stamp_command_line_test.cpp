// The command lines of kommt, geht and status as the parser reads them; the built program
// is run in stamp_process_test.cpp.
#include "stamp/stamp_command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace horalis {
namespace {

// The space goes in only once text holds something, so {"geht", "16:30"} gives "geht 16:30". An
// empty argument at the end shows just as a trailing blank, and with no arguments the result is
// "". The text serves to name the failing case and is compared with nothing.
std::string Joined(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments)
    text += (text.empty() ? "" : " ") + argument;
  return text;
}

// The index counts each argument, -C and its value included: {"-C", "daten", "status"} gives 2,
// {"-C", "a", "-C", "b", "kommt"} gives 4. The word behind -C is taken as its value even if it
// spells a command, and the names are matched with their case, so "Kommt" is none.
TEST(StampCommandLine, WhereTheArgumentsNameACommand) {
  struct Case {
    std::vector<std::string> arguments;
    // An index of 0 and nullopt are different results: 0 is a command right at the front, nullopt
    // is no command at all. A plain number could not tell them apart.
    std::optional<std::size_t> index;
  };
  const Case cases[] = {
      {{"kommt"}, 0},
      {{"geht", "16:30"}, 0},
      {{"status", "--json"}, 0},
      {{"-C", "daten", "status"}, 2},
      {{"-C", "a", "-C", "b", "kommt"}, 4},  // found here, refused by the parser
      {{}, std::nullopt},
      {{"-C", "daten"}, std::nullopt},
      {{"-C", "kommt"}, std::nullopt},  // a directory named kommt: the program starts there
      {{"--help", "kommt"}, std::nullopt},
      {{"Kommt"}, std::nullopt},
      {{"-C"}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StampCommandIndex(c.arguments), c.index) << Joined(c.arguments);
}

// Each case states the whole request it expects, and the loop compares it field by field. A field
// the case does not change is thereby checked to keep its default, so an option that also set
// something else would fail here.
TEST(StampCommandLine, GoodLines) {
  struct Case {
    std::vector<std::string> arguments;
    StampRequest request;
    // The members from here on have defaults, so a case can stop after its request. The cases fill
    // them by position: one that sets only passwordFile must write std::nullopt for directory
    // first, and a new member belongs at the end.
    std::optional<std::string> directory = std::nullopt;
    std::optional<std::string> passwordFile = std::nullopt;
    bool help = false;
  };
  const auto request = [](StampCommand command) {
    StampRequest r;
    r.command = command;
    return r;
  };
  const StampRequest arrive = request(StampCommand::kArrive);
  const StampRequest leave = request(StampCommand::kLeave);
  const StampRequest status = request(StampCommand::kStatus);
  // The request comes in by value, so change works on a copy and arrive, leave and status stay as
  // they are for the cases that follow. The parameter change is auto because each lambda has a
  // type of its own.
  const auto with = [](StampRequest r, auto change) {
    change(r);
    return r;
  };
  const Case cases[] = {
      {{"kommt"}, arrive},
      {{"kommt", "07:45"}, with(arrive, [](StampRequest& r) { r.time = "07:45"; })},
      {{"kommt", "7:45"}, with(arrive, [](StampRequest& r) { r.time = "07:45"; })},
      {{"kommt", "00:00"}, with(arrive, [](StampRequest& r) { r.time = "00:00"; })},
      {{"geht", "23:59"}, with(leave, [](StampRequest& r) { r.time = "23:59"; })},
      {{"geht", "--tag", "03.01.2027", "16:30"},
       with(leave,
            [](StampRequest& r) {
              // CalendarDate is filled as year, month, day. This case and the next must give the
              // same day and time: 03.01.2027 and 2027-01-03 are both taken, the option may stand
              // before or after the time, and its value may follow as an argument or behind "=".
              r.day = CalendarDate{2027, 1, 3};
              r.time = "16:30";
            })},
      {{"geht", "16:30", "--tag=2027-01-03"},
       with(leave,
            [](StampRequest& r) {
              r.day = CalendarDate{2027, 1, 3};
              r.time = "16:30";
            })},
      {{"geht", "--status", "7"}, with(leave, [](StampRequest& r) { r.status = "7"; })},
      {{"geht", "--status", "k"}, with(leave, [](StampRequest& r) { r.status = "K"; })},
      {{"geht", "--bemerkung", "Dienstreise Köln"},
       with(leave, [](StampRequest& r) { r.remark = "Dienstreise Köln"; })},
      {{"geht", "--bemerkung", ""}, with(leave, [](StampRequest& r) { r.remark = ""; })},
      {{"geht", "--ersetzen", "17:00"},
       with(leave,
            [](StampRequest& r) {
              r.replace = true;
              r.time = "17:00";
            })},
      {{"status"}, status},
      {{"status", "--json"}, with(status, [](StampRequest& r) { r.json = true; })},
      {{"status", "--tag", "29.02.2028"},
       with(status,
            [](StampRequest& r) {
              // 2028 is a leap year, so 29.02. exists and is accepted; 31.02.2027 among the wrong
              // lines is well-formed too, but no day of the calendar.
              r.day = CalendarDate{2028, 2, 29};
            })},
      {{"-C", "daten", "status"}, status, "daten"},
      {{"status", "-C", "~/arbeitszeit"}, status, "~/arbeitszeit"},
      {{"kommt", "--passwort-datei", "/home/u/.horalis-pw"},
       arrive,
       std::nullopt,
       "/home/u/.horalis-pw"},
      {{"kommt", "--passwort-datei=pw"}, arrive, std::nullopt, "pw"},
      {{"geht", "--help"}, leave, std::nullopt, std::nullopt, true},
      {{"status", "-h"}, status, std::nullopt, std::nullopt, true},
  };
  for (const Case& c : cases) {
    const StampCommandLine line = ParseStampCommandLine(c.arguments);
    const std::string what = Joined(c.arguments);
    // An accepted line has an empty wrong. As an EXPECT it does not stop the case, so a line
    // refused by mistake still shows which of its fields differ.
    EXPECT_EQ(line.wrong, "") << what;
    EXPECT_EQ(line.request.command, c.request.command) << what;
    EXPECT_EQ(line.request.time, c.request.time) << what;
    EXPECT_EQ(line.request.day, c.request.day) << what;
    EXPECT_EQ(line.request.status, c.request.status) << what;
    // An empty remark is not the same as none: --bemerkung with "" must give an engaged empty
    // string, while a plain geht leaves the field unset, and the two compare unequal.
    EXPECT_EQ(line.request.remark, c.request.remark) << what;
    EXPECT_EQ(line.request.replace, c.request.replace) << what;
    EXPECT_EQ(line.request.json, c.request.json) << what;
    EXPECT_EQ(line.directory, c.directory) << what;
    EXPECT_EQ(line.passwordFile, c.passwordFile) << what;
    EXPECT_EQ(line.help, c.help) << what;
  }
}

TEST(StampCommandLine, WrongLinesSayWhatIsWrongAndTheUsage) {
  struct Case {
    std::vector<std::string> arguments;
    std::string wrong;  // without the usage behind it
  };
  // Each line here needs a command among its arguments, since the loop looks it up to find the
  // usage text. The neighbours in GoodLines mark the borders: "7:45" is accepted as 07:45 while
  // "0830" is refused, and an empty --bemerkung is accepted while an empty --tag or
  // --passwort-datei counts as missing.
  const Case cases[] = {
      {{"kommt", "25:00"}, "Unbekannte Uhrzeit \"25:00\"; möglich ist HH:MM."},
      {{"kommt", "8.30"}, "Unbekannte Uhrzeit \"8.30\"; möglich ist HH:MM."},
      {{"kommt", "08:60"}, "Unbekannte Uhrzeit \"08:60\"; möglich ist HH:MM."},
      {{"kommt", "0830"}, "Unbekannte Uhrzeit \"0830\"; möglich ist HH:MM."},
      {{"kommt", ""}, "Unbekannte Uhrzeit \"\"; möglich ist HH:MM."},
      {{"geht", "16:30", "17:00"}, "Nur eine Uhrzeit ist möglich, nicht auch \"17:00\"."},
      {{"status", "12:00"}, "horalis status nimmt keine Uhrzeit, auch nicht \"12:00\"."},
      {{"geht", "--tag"}, "Nach --tag fehlt der Tag, etwa 03.01.2027."},
      {{"geht", "--tag", ""}, "Nach --tag fehlt der Tag, etwa 03.01.2027."},
      {{"geht", "--tag", "31.02.2027"},
       "Unbekannter Tag \"31.02.2027\"; möglich sind TT.MM.JJJJ und JJJJ-MM-TT."},
      {{"geht", "--tag", "3.1.2027"},
       "Unbekannter Tag \"3.1.2027\"; möglich sind TT.MM.JJJJ und JJJJ-MM-TT."},
      {{"geht", "--tag", "gestern"},
       "Unbekannter Tag \"gestern\"; möglich sind TT.MM.JJJJ und JJJJ-MM-TT."},
      {{"geht", "--tag", "03.01.2027", "--tag", "04.01.2027"}, "--tag ist nur einmal möglich."},
      {{"geht", "--status", "L"}, "Unbekannter Status \"L\"; möglich sind 0 bis 9 und A bis K."},
      {{"geht", "--status", "10"}, "Unbekannter Status \"10\"; möglich sind 0 bis 9 und A bis K."},
      {{"geht", "--status"}, "Nach --status fehlt der Status, 0 bis 9 oder A bis K."},
      {{"geht", "--bemerkung"}, "Nach --bemerkung fehlt der Text."},
      {{"geht", "--passwort-datei", ""}, "Nach --passwort-datei fehlt die Datei."},
      {{"kommt", "--json"}, "--json gehört nur zu horalis status."},
      {{"geht", "--json"}, "--json gehört nur zu horalis status."},
      {{"kommt", "--ersetzen"}, "--ersetzen gehört nur zu horalis geht."},
      {{"status", "--ersetzen"}, "--ersetzen gehört nur zu horalis geht."},
      {{"kommt", "--status", "0"}, "--status gehört nur zu horalis geht."},
      {{"status", "--bemerkung", "x"}, "--bemerkung gehört nur zu horalis geht."},
      {{"kommt", "--jetzt"}, "Unbekannte Option \"--jetzt\"."},
      {{"kommt", "-C", "a", "-C", "b"}, "-C ist nur einmal möglich."},
      {{"-C", "a", "-C", "b", "kommt"}, "-C ist nur einmal möglich."},
      {{"kommt", "-C"}, "Nach -C fehlt das Verzeichnis."},
  };
  for (const Case& c : cases) {
    const StampCommandLine line = ParseStampCommandLine(c.arguments);
    // Both results are dereferenced unchecked, which holds only as long as the case names a
    // command. For {"-C", "a", "-C", "b", "kommt"} the index is 4 and the argument there is
    // "kommt", although the parser refuses the line.
    const StampCommand command = *StampCommandNamed(c.arguments[*StampCommandIndex(c.arguments)]);
    // The whole text is compared: the message, one blank, then the usage of the very command on
    // the line, so a usage of another command fails too.
    EXPECT_EQ(line.wrong, c.wrong + " " + StampUsage(command)) << Joined(c.arguments);
  }
}

}  // namespace
}  // namespace horalis
