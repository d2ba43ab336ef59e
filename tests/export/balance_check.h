// The page's overtime balance compared point by point with the one worked out by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "export/page_data.h"

namespace horalis::testing {

inline void ExpectBalance(const std::vector<BalancePoint>& balance,
                          const std::vector<BalancePoint>& expected) {
  ASSERT_EQ(balance.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(balance[i].dayOfYear, expected[i].dayOfYear) << i;
    EXPECT_EQ(balance[i].date, expected[i].date) << i;
    EXPECT_NEAR(balance[i].balance, expected[i].balance, 1e-9) << i;
  }
}

}  // namespace horalis::testing
