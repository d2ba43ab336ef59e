// The settings file horalis.cfg: values read and set around the lines a user wrote by
// hand, and the lapse of the carried-over vacation read from it.
#include "account/settings_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar_date_printer.h"
#include "core/core_files.h"
#include "support/temporary_directory.h"

namespace horalis {
namespace {

const std::string kFile =
    "# Einstellungen des Kontos\r\n"         // 1
    "#resturlaub_verfall=01.01.\r\n"         // 2: a comment, not the value
    "farbe = blau\r\n"                       // 3: a key this program does not know
    "\r\n"                                   // 4
    "  resturlaub_verfall =  30.04. \t\r\n"  // 5
    "kaputt\r\n"                             // 6
    "resturlaub_verfall=keiner\r\n";         // 7: the first line of a key counts

TEST(SettingsFile, ValuesOfTheirFirstLine) {
  const SettingsFile file = SettingsFile::Decode(kFile);
  EXPECT_EQ(file.Value("resturlaub_verfall"), "30.04.");
  EXPECT_EQ(file.LineOf("resturlaub_verfall"), 5);
  EXPECT_EQ(file.Value("farbe"), "blau");
  EXPECT_EQ(file.Value("kaputt"), std::nullopt);
  EXPECT_EQ(file.LineOf("fehlt"), 0);
  EXPECT_EQ(file.Encode(), kFile);
  const std::vector<DamagedLine> damaged = file.Damaged();
  ASSERT_EQ(damaged.size(), 1u);
  EXPECT_EQ(damaged[0].file, "horalis.cfg");
  EXPECT_EQ(damaged[0].number, 6);
  EXPECT_EQ(damaged[0].text, "kaputt\r");
  // An empty value is a value.
  EXPECT_EQ(SettingsFile::Decode("a=\n").Value("a"), "");
}

TEST(SettingsFile, SetChangesOnlyTheKeysLine) {
  SettingsFile file = SettingsFile::Decode(kFile);
  file.Set("resturlaub_verfall", "31.03.");
  std::string expected = kFile;
  expected.replace(expected.find("  resturlaub_verfall =  30.04. \t"), 32,
                   "resturlaub_verfall=31.03.");
  EXPECT_EQ(file.Encode(), expected);
  // A key not there yet gets a line at the end, ended with CR LF like the file's lines.
  file.Set("neu", "1");
  EXPECT_EQ(file.Encode(), expected + "neu=1\r\n");
  EXPECT_EQ(SettingsFile::Decode("").Encode(), "");
  SettingsFile empty = SettingsFile::Decode("");
  empty.Set("a", "b");
  EXPECT_EQ(empty.Encode(), "a=b\n");
}

TEST(SettingsFile, WriteSettingOnDisk) {
  testing::TemporaryDirectory directory;
  EXPECT_EQ(ReadSettingsFile().Value(kVacationLapseKey), std::nullopt);
  WriteSetting(kVacationLapseKey, "keiner");
  EXPECT_EQ(testing::BytesOf(std::string(kSettingsFileName)), "resturlaub_verfall=keiner\n");
  struct stat info {};
  ASSERT_EQ(::stat(std::string(kSettingsFileName).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);

  testing::PutFile(std::string(kSettingsFileName), kFile);
  WriteSetting(kVacationLapseKey, "15.05.");
  std::string expected = kFile;
  expected.replace(expected.find("  resturlaub_verfall =  30.04. \t"), 32,
                   "resturlaub_verfall=15.05.");
  EXPECT_EQ(testing::BytesOf(std::string(kSettingsFileName)), expected);
  EXPECT_EQ(ReadSettingsFile().Value(kVacationLapseKey), "15.05.");
}

TEST(VacationLapse, ReadFromTheSettings) {
  const struct {
    std::string file;
    std::optional<DayOfYear> day;
  } cases[] = {
      {"", DayOfYear{31, 3}},  // no setting: the default
      {"# resturlaub_verfall=keiner\n", DayOfYear{31, 3}},
      {"resturlaub_verfall=31.03.\n", DayOfYear{31, 3}},
      {"resturlaub_verfall=31.03\n", DayOfYear{31, 3}},
      {"resturlaub_verfall = 30.06.\r\n", DayOfYear{30, 6}},
      {"resturlaub_verfall=01.01.\n", DayOfYear{1, 1}},
      {"resturlaub_verfall=31.12.\n", DayOfYear{31, 12}},
      {"resturlaub_verfall=29.02.\n", DayOfYear{29, 2}},
      {"resturlaub_verfall=keiner\n", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const VacationLapse lapse = ReadVacationLapse(SettingsFile::Decode(c.file));
    EXPECT_EQ(lapse.day, c.day);
    EXPECT_FALSE(lapse.problem.has_value());
  }
}

TEST(VacationLapse, ValuesThatDoNotReadAreShownWithTheDefault) {
  for (const std::string value :
       {"31.04.", "32.01.", "00.03.",  "31.13.", "31.00.", "1.3.",   "1.03.",
        "01.3.",  "31-03.", "31.03..", "3103",   "Keiner", "KEINER", "nie",
        "",       "+1.03.", "-1.03.",  "1 .03.", "01. 3.", "01.+3",  "x1.03."}) {
    SCOPED_TRACE("\"" + value + "\"");
    const VacationLapse lapse =
        ReadVacationLapse(SettingsFile::Decode("# Konto\nresturlaub_verfall=" + value + "\n"));
    EXPECT_EQ(lapse.day, kDefaultVacationLapse);
    ASSERT_TRUE(lapse.problem.has_value());
    EXPECT_EQ(lapse.problem->line, 2);
    EXPECT_EQ(lapse.problem->text, "resturlaub_verfall=" + value);
    EXPECT_EQ(lapse.problem->defaultText, "31.03.");
  }
  // The line is shown as it stands, blanks round the "=" and all.
  const VacationLapse spaced =
      ReadVacationLapse(SettingsFile::Decode(" resturlaub_verfall = nie\r\n"));
  ASSERT_TRUE(spaced.problem.has_value());
  EXPECT_EQ(spaced.problem->text, " resturlaub_verfall = nie");
}

TEST(VacationLapse, TheDayInAYear) {
  const VacationLapse february{DayOfYear{29, 2}, std::nullopt};
  EXPECT_EQ(february.In(2024), (CalendarDate{2024, 2, 29}));
  EXPECT_EQ(february.In(2025), (CalendarDate{2025, 2, 28}));  // a year without the 29th
  EXPECT_EQ(february.In(1900), (CalendarDate{1900, 2, 28}));
  EXPECT_EQ(february.In(2000), (CalendarDate{2000, 2, 29}));
  EXPECT_EQ((VacationLapse{DayOfYear{31, 3}, std::nullopt}.In(2025)), (CalendarDate{2025, 3, 31}));
  EXPECT_EQ((VacationLapse{std::nullopt, std::nullopt}.In(2025)), std::nullopt);
  // What the screen writes back reads as it was.
  for (const std::optional<DayOfYear> day :
       {std::optional<DayOfYear>(), std::optional<DayOfYear>(DayOfYear{5, 1})}) {
    const std::string text = VacationLapseText(day);
    const std::optional<std::optional<DayOfYear>> parsed = ParseVacationLapse(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(*parsed, day) << text;
  }
  EXPECT_EQ(VacationLapseText(DayOfYear{5, 1}), "05.01.");
  EXPECT_EQ(VacationLapseText(std::nullopt), "keiner");
}

}  // namespace
}  // namespace horalis
