// The character set in which the terminal sends its characters: the one of the locale.
#pragma once

#include "common/key_decoder.h"

namespace horalis {

// The character set of the calling thread's locale (LC_CTYPE). Plain ASCII, the C locale,
// counts as UTF-8: it names no character set at all, and terminals today speak UTF-8.
CharacterSet LocaleCharacterSet();

}  // namespace horalis
