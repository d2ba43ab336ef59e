// What the year reports and the salary overview say where they met slots saved under
// another password: those slots are not counted, and these texts tell that they exist.
#pragma once

#include <string_view>

namespace horalis {

// An entry of the vacation list, or a row of the year table, with such a slot.
inline constexpr std::string_view kForeignPasswordMark = "PASSWORT !";

// The note of the salary overview and of the sick-day summary.
inline constexpr std::string_view kProtectionNote = "PASSWORTSCHUTZ WAR AKTIV !";

}  // namespace horalis
