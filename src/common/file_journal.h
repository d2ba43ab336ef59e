// A change of several files that is all or nothing across a crash, as databases make it: the
// new content of every file is written beside it and flushed, then one journal holding all
// of them, horalis.jnl, is written and flushed (the commit), then the files are renamed into
// place, their directories flushed, and the journal removed. A crash or a failure before the
// commit leaves every file as it was; after it, the next start of either program completes
// the change from the journal, so that no start ever finds some of the files new and the
// others old.
//
// The journal is a text head, each file's name and length, its bytes, and a check sum:
//   HORALIS-JOURNAL 1\n
//   FILE horalis.par 6318\n <6318 bytes> \n
//   FILE horalis.hst 4232\n <4232 bytes> \n
//   END 0123456789abcdef\n
// The sum is FNV-1a (64 bits) over every byte before "END".
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_services.h"

namespace horalis {

inline constexpr std::string_view kJournalFileName = "horalis.jnl";

struct JournalFile {
  std::string name;  // a data file of the current directory, as ReplaceFile names it
  std::string bytes;
};

std::string EncodeJournal(const std::vector<JournalFile>& files);
// The files of a journal written by EncodeJournal; nothing when it is cut short, changed,
// or names anything but a data file of the current directory.
std::optional<std::vector<JournalFile>> DecodeJournal(std::string_view bytes);

// Replaces the files all or nothing (see above). A failure before the commit is an IoError
// and nothing has changed; after it, a CommittedChangeError, and the next start completes
// the change. The caller completes a change left by an earlier run
// (CompleteInterruptedChange) before it reads what it changes.
void ReplaceFilesTogether(std::initializer_list<FileContent> files);

// Completes the change whose journal a crash or a failure left behind, and removes the
// journal: each file that does not hold its new content yet is replaced crash-safely. To
// be called at the start, under the directory's lock, before any data file is read. False
// when there was no journal. A journal that does not read (damaged, cut short) is an
// IoError (EBADMSG) naming it: it is left for the user, never guessed at.
bool CompleteInterruptedChange();

// Whether a journal is there, so that a program that does not hold the directory's lock
// can tell that a change is under way or was interrupted. Never throws.
bool JournalIsThere();

}  // namespace horalis
