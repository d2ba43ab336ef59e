#include "common/numbers.h"

#include <gtest/gtest.h>

#include <optional>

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
      {"7.20", 7.2},          {"0.75", 0.75},       {"060.32", 60.32},     {" 030", 30.0},
      {"-3", -3.0},           {"+1.5", 1.5},        {"1E2", 100.0},        {"2.5e-1", 0.25},
      {"7.2 ", std::nullopt}, {".5", std::nullopt}, {"5.", std::nullopt},  {"", std::nullopt},
      {"1,5", std::nullopt},  {"1E", std::nullopt}, {"abc", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(DecimalOrZero("7.2x"), 0.0);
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

TEST(Numbers, IntegersAndTwoDigits) {
  EXPECT_EQ(FormatInteger(1995), "1995");
  EXPECT_EQ(FormatInteger(-4), "-4");
  EXPECT_EQ(TwoDigits(5), "05");
  EXPECT_EQ(TwoDigits(12), "12");
}

}  // namespace
}  // namespace horalis
