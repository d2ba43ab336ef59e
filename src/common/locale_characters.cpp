/*
 * Asks the C library how the current locale encodes characters, for KeyDecoder to read typed
 * bytes; setlocale must have run before, or the "C" locale answers.
 */
#include "common/locale_characters.h"

#include <langinfo.h>

#include <cstddef>
#include <cstring>
#include <cwchar>

namespace horalis {

CharacterSet LocaleCharacterSet() {
  CharacterSet characters;
  const char* const codeset = nl_langinfo(CODESET);
  characters.utf8 =
      std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0;
  if (characters.utf8) return characters;
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const std::wint_t wide = btowc(byte);
    // The decoder drops a byte whose entry is 0, as it does any value below 80h.
    characters.upperHalf[static_cast<std::size_t>(byte - 0x80)] =
        wide == WEOF ? 0 : static_cast<char32_t>(wide);
  }
  return characters;
}

}  // namespace horalis
