// The terminal's description from the terminfo database: the strings, numbers and flags
// the backend reads, and the filling in of a string's parameters. This is the only part of
// the program that talks to terminfo; it sets up no screen of a curses library.
#pragma once

#include <string>

namespace horalis {

// Loads the description of the terminal type `type` (nullptr: the one TERM names) for
// the terminal on `descriptor`, for as long as it lives. Throws std::runtime_error (in
// German, for the user) when the database has no such type or the terminal cannot put the
// cursor at a cell, without which the screen cannot be drawn. Only one can live at a time.
class TerminalDescription {
 public:
  explicit TerminalDescription(int descriptor, const char* type = nullptr);
  ~TerminalDescription();
  TerminalDescription(const TerminalDescription&) = delete;
  TerminalDescription& operator=(const TerminalDescription&) = delete;
};

// A string capability of the loaded description, empty when the terminal lacks it.
std::string StringCapability(const char* name);
// A number capability, -1 when the terminal lacks it.
int NumberCapability(const char* name);
// A flag capability.
bool FlagCapability(const char* name);

// The string with its parameters filled in (as terminfo's tiparm does); nullptr when the
// string cannot be filled.
const char* FillParameters(const char* capability, int first, int second);

}  // namespace horalis
