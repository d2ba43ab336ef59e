// What the reliability tests share: the files of a directory as they are on the disk, the
// comparison that says which of them changed, a full disk, and the save paths (every way
// the program writes a file) as key scripts that a test or the driver executable plays.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/scripted/scripted_platform.h"
#include "support/file_size_limit.h"
#include "support/scenario.h"

namespace horalis::testing {

inline const CalendarDate kReliabilityToday{1995, 3, 5};  // the mask shows 05.03.1995
inline constexpr char kMonthName[] = "1995.03";

// The entries of a directory: the bytes of each regular file; a directory, a link or
// anything else by a mark in angle brackets, so that a changed kind shows as a change.
using DirectoryContent = std::map<std::string, std::string>;
DirectoryContent ContentOf(const std::filesystem::path& directory);

// ".horalis-<name>.XXXXXX": what a replacement leaves behind when it is not cleaned up.
bool IsTemporaryName(const std::string& name);

// Whether such a file is anywhere below the directory.
bool HasTemporaryFile(const std::filesystem::path& directory);

// What differs between two contents, one line an entry (empty when nothing does). A
// changed file is named with the first byte that differs and its 451-byte record.
std::string Differences(const DirectoryContent& expected, const DirectoryContent& actual);

// A pause in the script: no key for this long (the reports read their files while they
// poll the keyboard, and a used-up script would end them before).
struct Pause {
  long milliseconds;
};
using Step = std::variant<std::string, Key, Pause>;

// One way the program writes files, from its start in a directory prepared with the files
// that are there before.
struct SavePath {
  std::string name;  // a word for test and file names
  std::string what;  // what the user does
  bool startFiles;   // horalis.par and horalis1.dat of an earlier run are there
  bool monthFile;    // and the month file 1995.03 with some days
  std::vector<Step> keys;
  std::vector<std::string> writes;  // the files a run without a fault writes, in order
  bool history = false;             // and a parameter history of two entries
  // The files the path changes as one: all of them new, or all as they were.
  std::vector<std::string> together = {};
};

// The latest entry of the parameter history in `content` is the record the parameter file
// holds (both there), or neither file is there; what differs otherwise.
std::string HistoryDisagreement(const DirectoryContent& content);

const std::vector<SavePath>& SavePaths();
const SavePath& SavePathNamed(const std::string& name);

// Writes the files of the path into the current directory.
void PrepareFiles(const SavePath& path);
// Adds the keys of the path to a script; `afterEach`, when given, runs whenever the program
// waits after a step.
void AddKeys(ScriptedPlatform& platform, const std::vector<Step>& keys,
             const std::function<void()>& afterEach = {});

}  // namespace horalis::testing
