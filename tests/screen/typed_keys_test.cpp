#include "screen/typed_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scripted/scripted_platform.h"

namespace horalis {
namespace {

TEST(ReadKeyPress, TheKeyboardsCodesReadOnceIntoOneKey) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> codes;
    bool glyph;  // the first code comes from a typed glyph
    KeyPress key;
  } cases[] = {
      {"a character", {'a'}, false, KeyPress::Character('a')},
      {"Enter", {kEnter}, false, kEnterKey},
      {"an extended key, 0 and its scan code",
       {0, scan::kUp},
       false,
       KeyPress::Extended(scan::kUp)},
      {"an extended key whose scan code is that of Esc",
       {0, kEsc},
       false,
       KeyPress::Extended(kEsc)},
      {"the character with the scan code's value", {scan::kUp}, false, KeyPress::Character('H')},
      {"a glyph with the byte of Enter", {kEnter}, true, KeyPress::Character(kEnter, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPlatform platform{{1995, 3, 5}, {9, 0, 0, 0}};
    for (std::size_t i = 0; i < c.codes.size(); ++i)
      platform.AddKey(c.codes[i], c.glyph && i == 0);
    platform.AddKey('z');
    const KeyPress key = ReadKeyPress(platform);
    EXPECT_EQ(key, c.key);
    // The codes of the key are what the keyboard gave for it, and nothing further was read.
    ASSERT_EQ(key.CodeCount(), static_cast<int>(c.codes.size()));
    for (int i = 0; i < key.CodeCount(); ++i)
      EXPECT_EQ(key.CodeAt(i), c.codes[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(ReadKeyPress(platform), KeyPress::Character('z'));
  }
}

TEST(KeyPress, ACharacterAndAnExtendedKeyAreNeverTakenForOneAnother) {
  const KeyPress up = KeyPress::Extended(scan::kUp);
  EXPECT_TRUE(up.IsScanCode(scan::kUp));
  EXPECT_FALSE(up.IsCharacter('H'));
  EXPECT_FALSE(KeyPress::Character('H').IsScanCode(scan::kUp));
  EXPECT_FALSE(KeyPress::Extended(kEsc).IsControl(kEsc));
  EXPECT_NE(KeyPress::Extended(kEnter), kEnterKey);
}

TEST(KeyPress, AGlyphIsTheCharacterButNeverTheControlKey) {
  const KeyPress note = KeyPress::Character(kEnter, true);  // "♪"
  EXPECT_TRUE(note.IsCharacter(kEnter));
  EXPECT_FALSE(note.IsControl(kEnter));
  EXPECT_TRUE(kEnterKey.IsControl(kEnter));
  EXPECT_FALSE(KeyPress::Character(kEsc, true).IsControl(kEsc));  // "←"
}

TEST(KeyPress, UpCasedChangesOnlySmallLetters) {
  EXPECT_EQ(KeyPress::Character('a').UpCased(), KeyPress::Character('A'));
  EXPECT_EQ(KeyPress::Character('1').UpCased(), KeyPress::Character('1'));
  EXPECT_EQ(KeyPress::Character(kEnter, true).UpCased(), KeyPress::Character(kEnter, true));
  // A scan code with the value of a small letter is no letter.
  EXPECT_EQ(KeyPress::Extended('j').UpCased(), KeyPress::Extended('j'));
}

}  // namespace
}  // namespace horalis
