// Which files are the program's own data: the parameter file, the last-times file and the
// month files, all in the current directory. Something that only appends to a file it is
// given (the printer) asks here first, so that it never writes into one of them.
#pragma once

#include <string_view>

namespace horalis {

// The disk name (the last part of a path, in UTF-8) of a data file: "horalis.par",
// "horalis1.dat", the account's "horalis.hst", "horalis.kto" and "horalis.cfg", the journal
// "horalis.jnl", or a month file's name, four characters, a full stop and two characters.
bool IsDataFileName(std::string_view diskName);

// True when the open file is one of the data files in the current directory, by whatever
// path, symbolic link or second name it was opened (the same device and inode).
bool IsDataFile(int descriptor);

}  // namespace horalis
