/*
 * Checks that EnterDirectory changes the working directory and returns nothing on success, and on
 * failure returns a message with the path and the system's reason.
 */
#include "common/enter_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temporary_directory.h"

namespace horalis {
namespace {

TEST(EnterDirectory, ARelativePathIsTakenFromTheCurrentDirectory) {
  testing::TemporaryDirectory directory;
  std::filesystem::create_directories("data/1995");
  EXPECT_EQ(EnterDirectory("data/1995"), std::nullopt);
  EXPECT_EQ(std::filesystem::current_path(), directory.Path() / "data/1995");
  // Taken from data/1995, where the first call left the process, so it leads to data.
  EXPECT_EQ(EnterDirectory(".."), std::nullopt);
  EXPECT_EQ(std::filesystem::current_path(), directory.Path() / "data");
}

TEST(EnterDirectory, WhatCannotBeEnteredIsNamedAndTheDirectoryStays) {
  testing::TemporaryDirectory directory;
  std::ofstream("horalis.par") << "x";
  struct Case {
    const char* path;
    const char* message;
  };
  // An empty path is an error too, not another name for the current directory.
  const Case cases[] = {
      {"/nonexistent/data",
       "In das Verzeichnis \"/nonexistent/data\" kann nicht gewechselt werden (No such file or "
       "directory)."},
      {"horalis.par",
       "In das Verzeichnis \"horalis.par\" kann nicht gewechselt werden (Not a directory)."},
      {"", "In das Verzeichnis \"\" kann nicht gewechselt werden (No such file or directory)."},
  };
  // The relative name "horalis.par" is found only because the failed call before it left the
  // directory unchanged.
  for (const Case& c : cases) {
    EXPECT_EQ(EnterDirectory(c.path), c.message) << c.path;
    EXPECT_EQ(std::filesystem::current_path(), directory.Path()) << c.path;
  }
}

}  // namespace
}  // namespace horalis
