#include "common/numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace horalis {
namespace {

TEST(Numbers, IntegerForm) {
  struct Case {
    const char* text;
    std::optional<long> value;
  } cases[] = {
      {"05", 5},
      {" 5", 5},
      {"  -1", -1},
      {"+7", 7},
      {"5 ", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"-", std::nullopt},
      {"1a", std::nullopt},
      {"0x1", std::nullopt},
      {"- 1", std::nullopt},
      {"1.0", std::nullopt},
      {"00", 0},
      {"99999", 99999},
      {"99999999999999999999999", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(IntegerOrZero("x"), 0);
}

TEST(Numbers, DecimalForm) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      // Digits with at most one decimal point, digits on both sides of it.
      {"7.20", 7.2},
      {"0.75", 0.75},
      {"060.32", 60.32},
      {" 030", 30.0},
      {"-3", -3.0},
      {"+1.5", 1.5},
      {"-0.5", -0.5},
      {"008095", 8095.0},
      {"7.2 ", std::nullopt},
      {".5", std::nullopt},
      {"5.", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"-.5", std::nullopt},
      {"+-5", std::nullopt},
      {"--5", std::nullopt},
      {"- 5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"", std::nullopt},
      {"1,5", std::nullopt},
      {"abc", std::nullopt},
      // Exponents are no part of a number here: 9E+307 would make a salary of 300 digits.
      {"1E2", std::nullopt},
      {"2.5e-1", std::nullopt},
      {"9E+307", std::nullopt},
      {"1E+300", std::nullopt},
      {"9E9", std::nullopt},
      {"1E", std::nullopt},
      // Nor are the other forms a C library would read.
      {"inf", std::nullopt},
      {"-INF", std::nullopt},
      {"infinity", std::nullopt},
      {"nan", std::nullopt},
      {"NAN(1)", std::nullopt},
      {"0x1A", std::nullopt},
      {"0X1p3", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
  // Too large for a double: no number either, rather than an infinity.
  EXPECT_EQ(ParseDecimal(std::string(400, '9')), std::nullopt);
  EXPECT_EQ(DecimalOrZero("7.2x"), 0.0);
  EXPECT_EQ(DecimalOrZero("9E+307"), 0.0);
  // A piece of a fixed form: "9E9" of an overtime 9E9:9 counts as 0, its tenths as 0.9.
  EXPECT_EQ(NumberAt("9E9:9", 1, 3), 0.0);
  EXPECT_EQ(NumberAt("9E9:9", 5, 1), 9.0);
}

TEST(Numbers, FixedPointOutput) {
  struct Case {
    double value;
    int width;
    int decimals;
    const char* text;
  } cases[] = {
      {160.5, 6, 3, "160.500"},  // longer than the width when it does not fit
      {7.2, 6, 3, " 7.200"},      {0.5, 3, 1, "0.5"},           {2.5, 4, 1, " 2.5"},
      {30, 4, 1, "30.0"},         {-3, 4, 1, "-3.0"},           {0.0004, 5, 3, "0.000"},
      {-0.0004, 6, 3, " 0.000"},  {1234.567, 8, 2, " 1234.57"}, {0.125, 4, 2, "0.12"},
      {-12.25, 8, 2, "  -12.25"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text)
        << c.value << ":" << c.width << ":" << c.decimals;
  }
}

TEST(Numbers, AFigureInItsColumnOrStars) {
  struct Case {
    double value;
    int width;
    int decimals;
    const char* text;
  } cases[] = {
      {7.2, 10, 3, "     7.200"},
      {-9999.99, 10, 3, " -9999.990"},    // the bound of a booking fits with its blank
      {99999.999, 10, 3, " 99999.999"},   // nine characters: the most that fits
      {-99999.999, 10, 3, "**********"},  // ten leave no blank before the figure
      {123456.789, 10, 3, "**********"},
      {3999999.96, 10, 3, "**********"},  // the figure that ran into its neighbour
      {289999710, 10, 3, "**********"},
      {99999.9996, 10, 3, "**********"},  // rounds to ten characters
      {-0.0004, 10, 3, "     0.000"},
      {9999999.999, 11, 3, "***********"},
      {999999.999, 11, 3, " 999999.999"},
      {-999.5, 7, 1, " -999.5"},
      {-1000.0, 7, 1, "*******"},
      {1e300, 10, 3, "**********"},
      {std::numeric_limits<double>::infinity(), 10, 3, "**********"},
      {std::numeric_limits<double>::quiet_NaN(), 10, 3, "**********"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatColumn(c.value, c.width, c.decimals), c.text)
        << c.value << ":" << c.width << ":" << c.decimals;
  }
}

TEST(Numbers, ZeroAsShown) {
  struct Case {
    double value;
    int decimals;
    bool zero;
  } cases[] = {
      {0.0, 3, true},
      {-0.0, 3, true},
      {15.2 - 7.0 - 0.75 - 0.25 - 7.2, 3, true},  // a day exactly on its target: -8.9e-16
      {0.0004, 3, true},
      {-0.0004, 3, true},
      {0.0006, 3, false},
      {-0.0006, 3, false},
      {0.04, 1, true},
      {0.06, 1, false},
      {0.25, 3, false},
      {-12.5, 3, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShowsAsZero(c.value, c.decimals), c.zero) << c.value << ":" << c.decimals;
  }
}

TEST(Numbers, IntegersAndTwoDigits) {
  EXPECT_EQ(FormatInteger(1995), "1995");
  EXPECT_EQ(FormatInteger(-4), "-4");
  EXPECT_EQ(TwoDigits(5), "05");
  EXPECT_EQ(TwoDigits(12), "12");
}

}  // namespace
}  // namespace horalis
