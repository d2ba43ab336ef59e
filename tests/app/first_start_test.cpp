#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/parameter_record.h"
#include "screen/attributes.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

const CalendarDate kDate{1995, 3, 5};

std::string ExpectedParameterFile(const std::string& password) {
  ParameterRecord record = DefaultParameters();
  record[ParameterSlot::currentPassword] = password;
  const auto bytes = EncodeParameterRecord(record);
  const std::string one(bytes.begin(), bytes.end());
  return one + one + one;
}

// The offered default with its first cells overwritten by `typed`.
std::string DefaultBehind(const std::string& typed) {
  return typed + std::string(kDefaultPassword.substr(typed.size()));
}

unsigned Mode(const Scenario& s, const char* name) {
  struct stat info {};
  if (::stat(name, &info) != 0) return 0;
  (void)s;
  return info.st_mode & 0777;
}

TEST(FirstStart, WritesBothFilesWithTheirExactLayout) {
  Scenario s{kDate};
  s.StartFirstTime();
  EXPECT_EQ(s.Run(), std::nullopt);  // the script ends in the main mask
  const std::string parameters = s.FileBytes("horalis.par");
  EXPECT_EQ(parameters.size(), 6318u);
  EXPECT_EQ(parameters, ExpectedParameterFile(std::string(kDefaultPassword)));
  EXPECT_EQ(s.FileBytes("horalis1.dat"), "07:00\r\n15:12\r\n");
  EXPECT_EQ(Mode(s, "horalis.par"), 0600u);
  EXPECT_EQ(Mode(s, "horalis1.dat"), 0600u);
  EXPECT_EQ(s.FileNames(), (std::vector<std::string>{"horalis.par", "horalis1.dat"}));
  EXPECT_EQ(s.Text(9, 6, 25), "KOMMTZEIT   :  07:00");
  EXPECT_EQ(s.Text(10, 6, 25), "GEHTZEIT    :  15:12");
}

TEST(FirstStart, PromptLayout) {
  Scenario s{kDate};
  s.Snapshot();
  s.Run();
  ASSERT_EQ(s.Snapshots().size(), 1u);
  SCOPED_TRACE(s.Snapshots()[0]);
  EXPECT_EQ(s.Text(6, 10, 59),
            "Bitte erstellen Sie Ihr Passwort        :    " + std::string(kDefaultPassword));
  EXPECT_EQ(s.Text(8, 10, 41), "Es sind 5 Zeichen erforderlich !");
  EXPECT_EQ(s.Text(9, 10, 26), "Abbruch mit ESC .");
  EXPECT_EQ(s.Text(12, 10, 71), "Ohne diese Passwort können Sie dieses Programm nicht starten !");
  EXPECT_EQ(s.Text(13, 10, 57), "Dieses Passwort gut im Gedächtnis behalten !!!!!");
  EXPECT_EQ(s.Attribute(10, 12), kAttrNotice);
  EXPECT_EQ(s.Attribute(72, 12), kAttrNotice);
  EXPECT_EQ(s.Attribute(73, 12), kAttrNormal);
  EXPECT_EQ(s.Attribute(69, 13), kAttrNotice);
  EXPECT_EQ(s.Attribute(70, 13), kAttrNormal);
  for (int column = 55; column <= 59; ++column)
    EXPECT_EQ(s.Attribute(column, 6), kAttrHighlight);
  EXPECT_EQ(s.Attribute(54, 6), kAttrNormal);
  EXPECT_EQ(s.Attribute(60, 6), kAttrNormal);
  EXPECT_EQ(s.Platform().CursorColumn(), 55);
  EXPECT_EQ(s.Platform().CursorRow(), 6);
  EXPECT_TRUE(s.Platform().GetCursorShape().Visible());
  EXPECT_EQ(s.Text(2, 25, 37), "             ");  // no header, no frame
  EXPECT_EQ(s.Text(1, 1, 1), " ");
}

TEST(FirstStart, TypedPasswords) {
  struct Case {
    const char* what;
    std::vector<KeyStep> keys;
    std::string password;
  } cases[] = {
      {"Enter keeps the default", {Key::kEnter}, std::string(kDefaultPassword)},
      {"letters are upper-cased", {std::string("ab1"), Key::kEnter}, DefaultBehind("AB1")},
      {"more than five overwrite the fifth", {std::string("123456"), Key::kEnter}, "12346"},
      {"a blank is a character", {std::string(" "), Key::kEnter}, DefaultBehind(" ")},
      {"cursor keys move without writing",
       {Key::kRight, Key::kRight, std::string("9"), Key::kUp, Key::kDown, Key::kEnter},
       DefaultBehind(std::string(kDefaultPassword.substr(0, 2)) + "9")},
      {"the cursor stops at the first cell",
       {Key::kLeft, Key::kBackspace, std::string("x"), Key::kEnter},
       DefaultBehind("X")},
      {"backspace moves back without erasing",
       {std::string("12"), Key::kBackspace, std::string("9"), Key::kEnter},
       DefaultBehind("19")},
  };
  for (const Case& c : cases) {
    Scenario s{kDate};
    s.Play(c.keys).Run();
    EXPECT_EQ(s.State().settings.parameterRecord[ParameterSlot::currentPassword], c.password)
        << c.what;
    EXPECT_EQ(s.FileBytes("horalis.par"), ExpectedParameterFile(c.password)) << c.what;
  }
}

TEST(FirstStart, TheCreatedPasswordIsAskedForAtOnce) {
  Scenario s{kDate};
  s.Type("ab1").Press(Key::kEnter).Type("ab1" + std::string(kDefaultPassword.substr(3)));
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_TRUE(s.InMask());
  EXPECT_EQ(s.Text(5, 6, 22), "TAG         :  05");
}

TEST(FirstStart, EscWritesNothingAndEndsAtOnce) {
  Scenario s{kDate};
  s.Type("12").Press(Key::kEsc);
  EXPECT_EQ(s.Run(), 0);
  EXPECT_TRUE(s.FileNames().empty());
  // No dissolve, no clearing: the prompt stays on the screen.
  EXPECT_EQ(s.Text(6, 10, 59),
            "Bitte erstellen Sie Ihr Passwort        :    " + DefaultBehind("12"));
  EXPECT_EQ(s.Platform().ElapsedMilliseconds(), 0);
}

}  // namespace
}  // namespace horalis::testing
