// The pay settings as numbers and the income estimate, with the figures worked out by hand.
#include "core/pay.h"

#include <gtest/gtest.h>

#include <string>

namespace horalis {
namespace {

TEST(ReadPay, EachPartOfAFormOnItsOwn) {
  const struct {
    const char* what;
    std::string wage, salary, baseFactor, overtimeFactor, allowance;
    Pay pay;
  } cases[] = {
      // 060 + 32/100; 008095; 0 + 55/100; 0 + 50/100; 000350.
      {"the defaults", "060.32", "008095", "0.55", "0.50", "000350", {60.32, 8095, 0.55, 0.5, 350}},
      // "12." does not convert and there is nothing at the cents' place: 0.
      {"a wage out of its form",
       "12.5",
       "008095",
       "0.55",
       "0.50",
       "000350",
       {0, 8095, 0.55, 0.5, 350}},
      // 1 + "5"/100: the digit behind the point is hundredths.
      {"a factor with one decimal",
       "060.32",
       "008095",
       "1.5",
       "0.5",
       "000350",
       {60.32, 8095, 1.05, 0.05, 350}},
      {"amounts without their zeros",
       "060.32",
       "8095",
       "0.55",
       "0.50",
       "350",
       {60.32, 8095, 0.55, 0.5, 350}},
      {"texts that do not convert count 0", "abc.de", "abc", "x.yz", "", "-", {0, 0, 0, 0, 0}},
      // "7.5" is read as the first six characters: 7.5.
      {"an amount with a point",
       "060.32",
       "7.5",
       "0.55",
       "0.50",
       "000350",
       {60.32, 7.5, 0.55, 0.5, 350}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ParameterRecord parameters = DefaultParameters();
    parameters[ParameterSlot::hourlyWage] = c.wage;
    parameters[ParameterSlot::salary] = c.salary;
    parameters[ParameterSlot::baseFactor] = c.baseFactor;
    parameters[ParameterSlot::overtimeFactor] = c.overtimeFactor;
    parameters[ParameterSlot::allowance] = c.allowance;
    const Pay pay = ReadPay(parameters);
    EXPECT_NEAR(pay.hourlyWage, c.pay.hourlyWage, 1e-9);
    EXPECT_NEAR(pay.salary, c.pay.salary, 1e-9);
    EXPECT_NEAR(pay.baseFactor, c.pay.baseFactor, 1e-9);
    EXPECT_NEAR(pay.overtimeFactor, c.pay.overtimeFactor, 1e-9);
    EXPECT_NEAR(pay.allowance, c.pay.allowance, 1e-9);
  }
}

TEST(EstimateIncome, SalariedAndPaidByTheHour) {
  const Pay salaried{60.32, 8095, 0.55, 0.5, 350};
  Pay hourly = salaried;
  hourly.salary = 0;
  Pay negativeSalary = salaried;
  negativeSalary.salary = -100;
  const struct {
    const char* what;
    Pay pay;
    double hours, overtime;
    double income;
  } cases[] = {
      // (350 + 8095) x 0.55 = 4644.75; overtime pay 60.32 x 0.5 x 10 = 301.60.
      {"salaried with overtime", salaried, 160, 10, 4946.35},
      {"salaried without overtime", salaried, 150, 0, 4644.75},
      // -5 hours would pay -150.80: nothing is taken off a salary.
      {"salaried with hours missing", salaried, 140, -5, 4644.75},
      // ((160 - 10) x 60.32 + 350) x 0.55 = 9398 x 0.55 = 5168.90; + 10 x 60.32 x 0.5.
      {"by the hour with overtime", hourly, 160, 10, 5470.5},
      // ((150 + 8) x 60.32 + 350) x 0.55 = 9880.56 x 0.55 = 5434.308; - 8 x 60.32 x 0.5 =
      // - 241.28.
      {"by the hour with hours missing", hourly, 150, -8, 5193.028},
      {"a salary below 0 is pay by the hour", negativeSalary, 160, 10, 5470.5},
      // (0 x 60.32 + 350) x 0.55.
      {"by the hour, nothing worked", hourly, 0, 0, 192.5},
  };
  for (const auto& c : cases) {
    Totals totals;
    totals.totalHours = c.hours;
    totals.totalOvertime = c.overtime;
    EXPECT_NEAR(EstimateIncome(c.pay, totals), c.income, 1e-9) << c.what;
  }
}

}  // namespace
}  // namespace horalis
