// The password check of the start and of the export.
#pragma once

#include <string_view>

namespace horalis {

// Whether a typed entry (every key taken in capitals, see UpCase) opens the password kept
// in the parameter file. A password kept while only a-z were taken in capitals may hold ä,
// ö, ü or another letter beyond a-z in small: it counts in capitals, so that it is typed as
// before. A kept password with a small a-z can never be typed, as ever.
bool PasswordMatches(std::string_view typed, std::string_view kept);

}  // namespace horalis
