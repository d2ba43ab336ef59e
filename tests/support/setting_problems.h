// The problems a settings reader gives for a one-line horalis.cfg, as its table tests expect
// them: none, or one of `key` on line 1 with its default.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "account/settings_file.h"

namespace horalis::testing {

// `key` nullptr: no problem at all.
inline void ExpectLineOneProblem(const std::vector<KeyedProblem>& problems, const char* key,
                                 const char* defaultText) {
  if (key == nullptr) {
    EXPECT_TRUE(problems.empty());
    return;
  }
  ASSERT_EQ(problems.size(), 1U);
  EXPECT_EQ(problems[0].key, key);
  EXPECT_EQ(problems[0].problem.line, 1);
  EXPECT_EQ(problems[0].problem.defaultText, defaultText);
}

}  // namespace horalis::testing
