/*
 * Builds terminal profiles in which the encoder's strings and the model's behaviour come from one
 * terminfo entry. ProfileNames fixes the list and its order, ProfileOfTerminfo fills a profile
 * from one entry, and EncoderProfiles does so for the list on first use and keeps the result.
 * Entries the system lacks are dropped, so a caller that needs them all has to compare the two
 * sizes.
 */
#include "support/terminal_profiles.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "common/cp437.h"
#include "common/unique_fd.h"
#include "platform/terminal/terminal_description.h"
#include "platform/terminal/terminal_strings.h"

namespace horalis::testing {

namespace {

// What a byte's glyph is written as and shown as in a character set.
void FillGlyphs(TerminalProfile& profile) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto index = static_cast<std::size_t>(byte);
    const char32_t glyph = Cp437Glyph(static_cast<std::uint8_t>(byte));
    // Byte 0xC9 is U+2554 and becomes "?" in both small sets; byte 0x84 is U+00E4, kept in Latin-1
    // but "?" in ASCII. What remains fits in one byte, which the cast below relies on.
    char32_t shown = glyph;
    if (profile.glyphSet == GlyphSet::kLatin1 && glyph > 0xFF) shown = U'?';
    if (profile.glyphSet == GlyphSet::kAscii && glyph > 0x7F) shown = U'?';
    profile.shownGlyphs[index] = shown;
    profile.glyphs[index] = profile.glyphSet == GlyphSet::kUtf8
                                ? Cp437ToUtf8(std::string(1, static_cast<char>(byte)))
                                : std::string(1, static_cast<char>(shown));
  }
}

}  // namespace

std::optional<TerminalProfile> ProfileOfTerminfo(const std::string& name, GlyphSet glyphSet) {
  const UniqueFd nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
  // Optional, so that only the construction sits in the try while the description lives until the
  // function returns; the reading calls below take no description and depend on the one loaded
  // here.
  std::optional<TerminalDescription> description;
  try {
    description.emplace(nowhere.Get(), name.c_str());
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  TerminalProfile profile;
  profile.name = name;
  profile.glyphSet = glyphSet;
  // What the backend reads of the entry, through the backend's own reading.
  profile.strings = ReadTerminalStrings();
  profile.colours = DetectColours();
  profile.hideCursor = StringCapability("civis");
  profile.showCursor = StringCapability("cnorm");
  profile.traits.backColourErase = profile.strings.backColourErase;
  profile.traits.eatNewlineGlitch = profile.strings.eatNewlineGlitch;
  // A negative count becomes 0, with which the model ignores colour codes.
  profile.traits.colours = std::clamp(NumberCapability("colors"), 0, 256);
  profile.traits.utf8 = glyphSet == GlyphSet::kUtf8;
  FillGlyphs(profile);
  return profile;
}

const std::vector<ProfileName>& ProfileNames() {
  static const std::vector<ProfileName> kNames = {
      {"xterm-256color", GlyphSet::kUtf8}, {"screen", GlyphSet::kUtf8},
      {"tmux-256color", GlyphSet::kUtf8},  {"linux", GlyphSet::kUtf8},
      {"vt100", GlyphSet::kAscii},         {"vt220", GlyphSet::kLatin1},
      {"xterm-mono", GlyphSet::kUtf8},     {"xterm-256color", GlyphSet::kUtf8, true},
  };
  return kNames;
}

const std::vector<TerminalProfile>& EncoderProfiles() {
  static const std::vector<TerminalProfile> kProfiles = [] {
    std::vector<TerminalProfile> profiles;
    for (const ProfileName& entry : ProfileNames()) {
      auto profile = ProfileOfTerminfo(entry.name, entry.glyphSet);
      if (!profile) continue;
      if (entry.withoutNewlineGlitch) {
        profile->name += " without xenl";
        // Both change together: the encoder goes by the strings, the model by the traits, and they
        // have to agree on when the cursor wraps.
        profile->strings.eatNewlineGlitch = profile->traits.eatNewlineGlitch = false;
      }
      profiles.push_back(std::move(*profile));
    }
    return profiles;
  }();
  return kProfiles;
}

}  // namespace horalis::testing
