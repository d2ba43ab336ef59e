/*
 * Plays keystrokes into the password question and checks whether the program opens its mask,
 * refuses with a notice, or ends quietly. StartWith does one complete run per case: it writes the
 * files with the wanted password, watches the delays to catch the notice while it is on the
 * screen, queues the keys, runs, and packs the result into an Outcome. The remaining tests use a
 * Scenario directly where they need the screen or the clock after the run.
 */
#include <gtest/gtest.h>

#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "screen/attributes.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

const CalendarDate kDate{1995, 3, 5};

// A directory of an earlier start, with the given password.
void PrepareFiles(const std::string& password) {
  // The password goes into the record byte for byte, so letters beyond ASCII must be given in code
  // page 437, as "\x9a" for Ü.
  ParameterRecord record = DefaultParameters();
  record[ParameterSlot::currentPassword] = password;
  WriteParameterFile(record);
  WriteLastTimesFile({"07:45", "16:30"});
}

// An empty exitCode means the keys ran out before the program ended. The notice is the text and
// the attributes of its two end cells, joined by "|", and stays empty if there was no wait of
// three seconds.
struct Outcome {
  std::optional<int> exitCode;
  bool accepted;
  std::string notice;  // the screen while the program waited three seconds
  bool scriptUsedUp;
};

Outcome StartWith(const std::string& password, const std::function<void(Scenario&)>& keys) {
  Scenario s{kDate};
  PrepareFiles(password);
  std::string notice;
  // The notice is gone from the screen by the end of the run, so it has to be read during the
  // delay. The observer must be set before Run.
  s.Platform().SetDelayObserver([&](int ms) {
    if (ms == 3000)
      notice = s.Text(10, 10, 39) + "|" + std::to_string(s.Attribute(10, 10)) + "|" +
               std::to_string(s.Attribute(39, 10));
  });
  keys(s);
  const auto exitCode = s.Run();
  // A missing exit code is not enough for acceptance: keys that run out in the middle of the
  // password leave it empty too. InMask tells the two apart.
  return {exitCode, !exitCode.has_value() && s.InMask(), notice, s.Platform().ScriptUsedUp()};
}

TEST(StartPassword, Outcomes) {
  // The 22 characters of the notice and 8 blanks fill the 30 columns from 10 to 39 that the
  // observer reads.
  const std::string refused = "PASSWORTSCHUTZ AKTIV !        |156|156";
  struct Case {
    const char* what;
    std::string password;
    std::function<void(Scenario&)> keys;
    bool accepted;
    std::string notice;
  } cases[] = {
      {"the fifth key ends the entry", "80736", [](Scenario& s) { s.Type("80736"); }, true, ""},
      {"small letters are accepted", "AB3CD", [](Scenario& s) { s.Type("ab3cd"); }, true, ""},
      {"a blank must be typed", " 0736", [](Scenario& s) { s.Type(" 0736"); }, true, ""},
      {"small umlauts are taken in capitals", "M\x9aLLE", [](Scenario& s) { s.Type("mülle"); },
       true, ""},
      {"a password kept with a small umlaut still opens", "M\x81LLE",
       [](Scenario& s) { s.Type("MÜLLE"); }, true, ""},
      {"Enter after four refuses", "80736", [](Scenario& s) { s.Type("8073").Press(Key::kEnter); },
       false, refused},
      {"a wrong key refuses", "80736", [](Scenario& s) { s.Type("80737"); }, false, refused},
      {"a cursor key counts twice", "80736",
       [](Scenario& s) { s.Type("807").Press(Key::kLeft).Type("36"); }, false, refused},
      {"Esc ends without a notice", "80736", [](Scenario& s) { s.Type("80").Press(Key::kEsc); },
       false, ""},
  };
  for (const Case& c : cases) {
    const Outcome outcome = StartWith(c.password, c.keys);
    EXPECT_EQ(outcome.accepted, c.accepted) << c.what;
    EXPECT_EQ(outcome.notice, c.notice) << c.what;
    // An accepted password leads into the mask, where the script runs out; a refusal ends.
    EXPECT_EQ(outcome.exitCode, c.accepted ? std::nullopt : std::optional<int>(0)) << c.what;
  }
}

TEST(StartPassword, TheEntryEndsAfterFiveKeystrokesWhateverFollows) {
  // Three digits and a cursor key that counts as two make 3 + 2 = 5, so the entry ends right after
  // the cursor key.
  const Outcome outcome =
      StartWith("80736", [](Scenario& s) { s.Type("807").Press(Key::kLeft).Type("36"); });
  EXPECT_FALSE(outcome.scriptUsedUp);  // "36" was never read
}

TEST(StartPassword, ScreenWhileTyping) {
  Scenario s{kDate};
  PrepareFiles("80736");
  s.Type("80");
  s.Run();  // the script runs out while the third key is awaited
  SCOPED_TRACE(s.Dump());
  // Columns 2 to 79 are 78 cells: 23 blanks, 13 for the title, 35 blanks and 7 for the version.
  EXPECT_EQ(s.Text(2, 2, 79),
            std::string(23, ' ') + "H O R A L I S" + std::string(35, ' ') + "V 1.3  ");
  EXPECT_EQ(s.Attribute(2, 2), kAttrHighlight);
  EXPECT_EQ(s.Text(1, 1, 2), "╔═");
  EXPECT_EQ(s.Text(23, 79, 80), "═╝");
  EXPECT_EQ(s.Text(6, 10, 32), "Passwort    :    **    ");  // the keys themselves never show
  EXPECT_EQ(s.Text(8, 10, 38), "5 Tastendrücke erforderlich !");
  EXPECT_EQ(s.Text(24, 1, 19), " Abbruch mit ESC . ");
  // The field is exactly five cells wide, one for each keystroke, and the cells on both sides at
  // 26 and 32 keep the normal attribute.
  for (int column = 27; column <= 31; ++column)
    EXPECT_EQ(s.Attribute(column, 6), kAttrHighlight);
  EXPECT_EQ(s.Attribute(26, 6), kAttrNormal);
  EXPECT_EQ(s.Attribute(32, 6), kAttrNormal);
  // The field begins at column 27 and two keys are in, so the cursor waits at 27 + 2 = 29.
  EXPECT_EQ(s.Platform().CursorColumn(), 29);
  EXPECT_EQ(s.Platform().CursorRow(), 6);
  EXPECT_TRUE(s.Platform().GetCursorShape().Visible());
}

TEST(StartPassword, ARefusalEndsThroughTheDissolve) {
  Scenario s{kDate};
  PrepareFiles("80736");
  // Five wrong keys are enough; no Enter is needed to get the refusal.
  s.Type("00000");
  EXPECT_EQ(s.Run(), 0);
  // Three seconds of notice, then the dissolve of about a second.
  EXPECT_EQ(s.Platform().ElapsedMilliseconds(), 3000 + 1000);
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(s.Text(row, 1, 80), std::string(80, ' '));
  EXPECT_EQ(s.Attribute(40, 12), kAttrNormal);
  EXPECT_TRUE(s.Platform().GetCursorShape().Visible());
}

}  // namespace
}  // namespace horalis::testing
