// The month files the tests of the HTML page read, with the figures worked out by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/parameter_file.h"
#include "support/month_file_fixture.h"
#include "support/temporary_directory.h"

namespace horalis::testing {

// A remark that would be markup if it were not escaped.
inline const std::string kMarkupRemark = "<script>&\"'";

// March 1995 (the 1st a Wednesday) under the default parameters: 7.20 hours a day, 0.75
// lunch and 0.25 coffee break, minute-exact. Per day: hours, overtime, balance after it.
//   1 Wed  0 07:00-16:00   8.00   0.80   0.80
//   2 Thu  4 07:00-15:00   7.25   0.05   0.85   (no coffee break)
//   3 Fri  1 vacation      7.20   0      0.85
//   4 Sat  7 08:00-12:30   3.50   3.50   4.35
//   5 Sun  nothing saved
//   6 Mon  2 07:00-11:00   3.00   0      4.35   (half day of vacation)
//   7 Tue  3 sick          7.20   0      4.35
//   8 Wed  note "Zahnarzt"
//   9 Thu  under another password, remark "GEHEIM"
//  10 Fri  0 07:00-15:00   7.00  -0.20   4.15   remark kMarkupRemark
//  12 Sun  9 09:00-11:00   1.00   1.00   5.15
//  13 Mon  8 overtime 2.5  2.50   2.50   7.65
//  14 Tue  B holiday       7.20   0      7.65
//  15 Wed  "Z", no code    0      0      7.65
// Hours 53.85; working days 9 (all but the vacation and the sick day, and not the day
// under another password), so the target is 9 x 7.2 = 64.8; vacation taken 1.5.
std::vector<StoredDay> MarchOfEveryKind();

// A fresh directory with the default parameter file and MarchOfEveryKind in 1995.03.
class MarchOfEveryKindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteParameterFile(DefaultParameters());
    WriteMonthFile("1995.03", MarchOfEveryKind());
  }
  TemporaryDirectory directory_;
};

// Every date of `year` (four digits) saved, in twelve month files: Monday to Friday
// 07:00-16:00 with five full remark lines each, the Saturdays worked 08:00-12:00, a
// vacation day on every 10th. The most a year's page can hold.
void WriteFullYear(const std::string& year);

// A full month as a user prints it: every day of March 1995 saved (Monday to Friday 07:00-16:00,
// Saturdays 08:00-12:00 as status 7, Sundays as status 9), each with a remark line, every
// Wednesday a half day of vacation without a break ("C", the longest status text).
std::vector<StoredDay> FullMarchWithRemarks();

}  // namespace horalis::testing
