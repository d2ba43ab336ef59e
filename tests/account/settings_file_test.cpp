// The settings file horalis.cfg: values read and set around the lines a user wrote by
// hand, and what is read from it: the lapse of the carried-over vacation, the holidays'
// state and municipality, the minimum rest.
#include "account/settings_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/calendar_date_printer.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

namespace horalis {

// A region in the messages of failed tests: "BY Augsburg katholisch ja".
inline void PrintTo(const HolidayRegion& region, std::ostream* out) {
  *out << StateCode(region.state) << (region.augsburg ? " Augsburg" : "") << " katholisch "
       << (region.catholicMunicipality ? (*region.catholicMunicipality ? "ja" : "nein")
                                       : "wie das Land");
}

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

// A file whose last line has no line end, as some editors leave it: a value set elsewhere
// leaves it so; a line added behind it needs a line end before it.
TEST(SettingsFile, AFileEndingWithoutALineEndEndsSoAfterASet) {
  const struct {
    const char* what;
    std::string content;
    std::string key;
    std::string expected;
  } cases[] = {
      {"a line before the last", "bundesland=BY\n# Ende", "bundesland", "bundesland=NW\n# Ende"},
      {"the last line", "# Kopf\nbundesland=BY", "bundesland", "# Kopf\nbundesland=NW"},
      {"the last line, with CR", "# Kopf\r\nbundesland=BY\r", "bundesland",
       "# Kopf\r\nbundesland=NW\r"},
      {"a line added", "# Kopf\nfarbe=blau", "bundesland", "# Kopf\nfarbe=blau\nbundesland=NW\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SettingsFile file = SettingsFile::Decode(c.content);
    EXPECT_EQ(file.Encode(), c.content);
    file.Set(c.key, "NW");
    EXPECT_EQ(file.Encode(), c.expected);
  }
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

// The README's example, with comments behind the values, written with CR LF.
const std::string kCommentedFile =
    "# Feiertage\r\n"
    "bundesland=BY              # BW BY BE BB HB HH HE MV NI NW RP SL SN ST SH TH; empty: none\r\n"
    "augsburg=nein              # ja: the Augsburger Hohes Friedensfest, 8 August\r\n"
    "katholische_gemeinde=ja    # Mari\xC3\xA4 Himmelfahrt in Bavaria (default ja there),\r\n"
    "                           # Fronleichnam in Saxony and Thuringia (default nein there)\r\n"
    "mindestruhezeit=10         # 10 for the sectors of \xC2\xA7"
    "5 (2) ArbZG\r\n"
    "resturlaub_verfall=30.06.\t# a tab before the comment\r\n";

TEST(SettingsFile, ACommentBehindAValueIsNoPartOfIt) {
  const struct {
    std::string line;
    std::optional<std::string> value;  // of the key "k"
    bool damaged;
  } cases[] = {
      {"k=BY # Bayern\n", "BY", false},
      {"k=BY# ohne Blank\n", "BY", false},
      {"k=BY\t# mit Tab\n", "BY", false},
      {"k=BY \t  # Blanks und Tab\r\n", "BY", false},
      {" k = BY #\n", "BY", false},
      {"k=BY#\r\n", "BY", false},
      {"k=BY # zwei # im Kommentar\n", "BY", false},
      {"k=# nichts davor\n", "", false},
      {"k=   # Blanks davor\r\n", "", false},
      {"k # das = steht im Kommentar\n", std::nullopt, true},
      {"kaputt # mit Kommentar\n", std::nullopt, true},
      {"# k=BY\n", std::nullopt, false},
      {"  \t# k=BY\r\n", std::nullopt, false},
      {"#\n", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const SettingsFile file = SettingsFile::Decode(c.line);
    EXPECT_EQ(file.Value("k"), c.value);
    EXPECT_EQ(file.LineOf("k"), c.value ? 1 : 0);
    EXPECT_EQ(file.Damaged().size(), c.damaged ? 1u : 0u);
    // The line is kept as it stands, comment and all.
    EXPECT_EQ(file.Encode(), c.line);
  }
}

TEST(SettingsFile, TheSettingsWithCommentsBehindTheirValuesRead) {
  const SettingsFile file = SettingsFile::Decode(kCommentedFile);
  EXPECT_EQ(file.Encode(), kCommentedFile);
  EXPECT_TRUE(file.Damaged().empty());
  const HolidaySetting holidays = ReadHolidaySetting(file);
  EXPECT_EQ(holidays.region, (HolidayRegion{State::BY, false, true}));
  EXPECT_TRUE(holidays.problems.empty());
  const MinimumRestSetting rest = ReadMinimumRest(file);
  EXPECT_EQ(rest.hours, 10);
  EXPECT_FALSE(rest.problem.has_value());
  const VacationLapse lapse = ReadVacationLapse(file);
  EXPECT_EQ(lapse.day, (DayOfYear{30, 6}));
  EXPECT_FALSE(lapse.problem.has_value());
  // A value that does not read is shown with its line as it stands, the comment with it.
  const HolidaySetting unknown =
      ReadHolidaySetting(SettingsFile::Decode("bundesland=Bayern # falsch\r\n"));
  ASSERT_EQ(unknown.problems.size(), 1u);
  EXPECT_EQ(unknown.problems[0].text, "bundesland=Bayern # falsch");
}

TEST(SettingsFile, SetKeepsTheCommentBehindTheValue) {
  const struct {
    std::string before;
    std::string value;
    std::string after;
  } cases[] = {
      {"k=BY  # Bayern\n", "HE", "k=HE  # Bayern\n"},
      {"k=BY# ohne Blank\n", "HE", "k=HE# ohne Blank\n"},
      {"k=BY\t# mit Tab\r\n", "HE", "k=HE\t# mit Tab\r\n"},
      {"k=BY \t # gemischt\n", "HE", "k=HE \t # gemischt\n"},
      {"k=BY # a # b\n", "HE", "k=HE # a # b\n"},
      // The blanks round the "=" go, as in a line without a comment.
      {"  k =  BY   # Bayern\n", "HE", "k=HE   # Bayern\n"},
      {"k=   # keines\n", "BY", "k=BY   # keines\n"},
      {"k=BY # Bayern\r\n", "", "k= # Bayern\r\n"},
      {"k=BY#\n", "keiner", "k=keiner#\n"},
      {"k = BY \t\n", "HE", "k=HE\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    SettingsFile file = SettingsFile::Decode(c.before);
    file.Set("k", c.value);
    EXPECT_EQ(file.Encode(), c.after);
    EXPECT_EQ(SettingsFile::Decode(file.Encode()).Value("k"), c.value);
  }
}

TEST(SettingsFile, WriteSettingKeepsTheCommentsOnDisk) {
  testing::TemporaryDirectory directory;
  testing::PutFile(std::string(kSettingsFileName), kCommentedFile);
  WriteSetting(kStateKey, "HE");
  WriteSetting(kMinimumRestKey, "11");
  WriteSetting(kVacationLapseKey, "keiner");
  std::string expected = kCommentedFile;
  expected.replace(expected.find("bundesland=BY"), 13, "bundesland=HE");
  expected.replace(expected.find("mindestruhezeit=10"), 18, "mindestruhezeit=11");
  expected.replace(expected.find("resturlaub_verfall=30.06."), 25, "resturlaub_verfall=keiner");
  EXPECT_EQ(testing::BytesOf(std::string(kSettingsFileName)), expected);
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

TEST(HolidaySetting, ReadFromTheSettings) {
  const struct {
    std::string file;
    std::optional<HolidayRegion> region;
  } cases[] = {
      {"", std::nullopt},  // no state: no holidays, as before
      {"bundesland=\n", std::nullopt},
      {"bundesland=  \r\n", std::nullopt},
      {"# bundesland=BY\n", std::nullopt},
      {"augsburg=ja\nkatholische_gemeinde=ja\n", std::nullopt},
      {"bundesland=BY\n", HolidayRegion{State::BY, false, std::nullopt}},
      {"bundesland = by \r\n", HolidayRegion{State::BY, false, std::nullopt}},
      {"bundesland=TH\r\nbundesland=BY\r\n", HolidayRegion{State::TH, false, std::nullopt}},
      {"bundesland=BY\naugsburg=ja\n", HolidayRegion{State::BY, true, std::nullopt}},
      {"augsburg=JA\nbundesland=BY\n", HolidayRegion{State::BY, true, std::nullopt}},
      {"bundesland=BY\naugsburg=Nein\n", HolidayRegion{State::BY, false, std::nullopt}},
      {"bundesland=BY\naugsburg=\n", HolidayRegion{State::BY, false, std::nullopt}},
      {"bundesland=BY\nkatholische_gemeinde=NEIN\n", HolidayRegion{State::BY, false, false}},
      {"bundesland=SN\nkatholische_gemeinde = ja\n", HolidayRegion{State::SN, false, true}},
      {"bundesland=TH\nkatholische_gemeinde=\n", HolidayRegion{State::TH, false, std::nullopt}},
      {"bundesland=HE\naugsburg=ja\nkatholische_gemeinde=nein\n",
       HolidayRegion{State::HE, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const HolidaySetting setting = ReadHolidaySetting(SettingsFile::Decode(c.file));
    EXPECT_EQ(setting.region, c.region);
    EXPECT_TRUE(setting.problems.empty());
  }
  // Every code the screen offers reads.
  for (const std::string_view code : {"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV", "NI", "NW",
                                      "RP", "SL", "SN", "ST", "SH", "TH"}) {
    const HolidaySetting setting =
        ReadHolidaySetting(SettingsFile::Decode("bundesland=" + std::string(code) + "\n"));
    ASSERT_TRUE(setting.region.has_value()) << code;
    EXPECT_EQ(StateCode(setting.region->state), code);
  }
}

TEST(HolidaySetting, ValuesThatDoNotReadAreShownWithTheDefault) {
  // A state that does not read is no state.
  for (const std::string value : {"XX", "Bayern", "B Y", "BYY", "B", "DE", "by."}) {
    SCOPED_TRACE(value);
    const HolidaySetting setting =
        ReadHolidaySetting(SettingsFile::Decode("# Feiertage\nbundesland=" + value + "\n"));
    EXPECT_EQ(setting.region, std::nullopt);
    ASSERT_EQ(setting.problems.size(), 1u);
    EXPECT_EQ(setting.problems[0].line, 2);
    EXPECT_EQ(setting.problems[0].text, "bundesland=" + value);
    EXPECT_EQ(setting.problems[0].defaultText, "keiner");
  }
  // ja and nein only; the default is used, shown as it is for the state.
  const struct {
    std::string file;
    HolidayRegion region;
    std::string defaultText;
  } yesNo[] = {
      {"bundesland=BY\naugsburg=vielleicht\n", {State::BY, false, std::nullopt}, "nein"},
      {"bundesland=BY\naugsburg=j\n", {State::BY, false, std::nullopt}, "nein"},
      {"bundesland=BY\nkatholische_gemeinde=1\n", {State::BY, false, std::nullopt}, "ja"},
      {"bundesland=SN\nkatholische_gemeinde=jein\n", {State::SN, false, std::nullopt}, "nein"},
      {"bundesland=TH\nkatholische_gemeinde=ja ja\n", {State::TH, false, std::nullopt}, "nein"},
  };
  for (const auto& c : yesNo) {
    SCOPED_TRACE(c.file);
    const SettingsFile file = SettingsFile::Decode(c.file);
    const HolidaySetting setting = ReadHolidaySetting(file);
    EXPECT_EQ(setting.region, c.region);
    ASSERT_EQ(setting.problems.size(), 1u);
    EXPECT_EQ(setting.problems[0].line, 2);
    EXPECT_EQ(setting.problems[0].text, file.Line(2));
    EXPECT_EQ(setting.problems[0].defaultText, c.defaultText);
  }
  // Without a state the days of the municipalities hold nowhere; their lines still show.
  const HolidaySetting unknown = ReadHolidaySetting(SettingsFile::Decode(
      "bundesland=Sachsen\r\n augsburg = ok\r\nkatholische_gemeinde=wohl\r\n"));
  EXPECT_EQ(unknown.region, std::nullopt);
  ASSERT_EQ(unknown.problems.size(), 3u);
  EXPECT_EQ(unknown.problems[0].line, 1);
  EXPECT_EQ(unknown.problems[0].text, "bundesland=Sachsen");
  EXPECT_EQ(unknown.problems[0].defaultText, "keiner");
  EXPECT_EQ(unknown.problems[1].line, 2);
  EXPECT_EQ(unknown.problems[1].text, " augsburg = ok");
  EXPECT_EQ(unknown.problems[1].defaultText, "nein");
  EXPECT_EQ(unknown.problems[2].line, 3);
  EXPECT_EQ(unknown.problems[2].text, "katholische_gemeinde=wohl");
  EXPECT_EQ(unknown.problems[2].defaultText, "nein");
}

TEST(MinimumRest, ReadFromTheSettings) {
  const struct {
    std::string file;
    int hours;
  } cases[] = {
      {"", 11},
      {"mindestruhezeit=11\n", 11},
      {"mindestruhezeit=10\n", 10},
      {" mindestruhezeit = 10 \r\n", 10},
      {"mindestruhezeit=\n", 11},
      {"# mindestruhezeit=10\n", 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const MinimumRestSetting setting = ReadMinimumRest(SettingsFile::Decode(c.file));
    EXPECT_EQ(setting.hours, c.hours);
    EXPECT_FALSE(setting.problem.has_value());
  }
  // Only the two values the law knows.
  for (const std::string value :
       {"9", "12", "8", "010", "10.0", "10,0", "+10", "1 0", "11h", "zehn", "-11", "0x0A"}) {
    SCOPED_TRACE(value);
    const MinimumRestSetting setting =
        ReadMinimumRest(SettingsFile::Decode("bundesland=BY\nmindestruhezeit=" + value + "\n"));
    EXPECT_EQ(setting.hours, 11);
    ASSERT_TRUE(setting.problem.has_value());
    EXPECT_EQ(setting.problem->line, 2);
    EXPECT_EQ(setting.problem->text, "mindestruhezeit=" + value);
    EXPECT_EQ(setting.problem->defaultText, "11");
  }
}

}  // namespace
}  // namespace horalis
