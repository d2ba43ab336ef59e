// The program's one rule for turning text into numbers and its one fixed-point output.
// Every conversion and every figure written anywhere goes through these functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace horalis {

// Integer form: leading blanks skipped, an optional "+" or "-", then only decimal digits
// up to the end of the text. Anything else (empty, a trailing blank, a letter) does not
// convert.
std::optional<long> ParseInteger(std::string_view text);

// Decimal form: leading blanks skipped, an optional sign, digits, optionally a point
// followed by digits; nothing may follow. Digits are needed on both sides of a point
// (".5" and "5." do not convert), and an exponent (1E2), "inf", "nan" or a hex form (0x1A)
// does not convert either, nor does a number beyond the range of a double.
std::optional<double> ParseDecimal(std::string_view text);

// The same rules where a text that does not convert counts as 0, without a message.
long IntegerOrZero(std::string_view text);
double DecimalOrZero(std::string_view text);

// The characters `first` to `first + count - 1` (counted from 1) of a text as a decimal
// number, for values kept at fixed positions ("7.20", "060.32", "012:5"); a piece that does
// not convert, or lies beyond the text, counts as 0.
double NumberAt(std::string_view text, std::size_t first, std::size_t count);

// Output w:d: rounded to `decimals` places, at least one digit before the point, padded
// on the left with blanks to `width`, longer when the value does not fit, a leading minus
// for negative values. A value that rounds to zero is written without a sign.
std::string FormatFixed(double value, int width, int decimals);

// Output w:d in a column of a table: as FormatFixed, right-aligned in `width` cells with a
// blank at least before the figure, so that it never runs into the column before it; a
// figure that needs more is `width` stars, so that the columns and the frame around them
// hold.
std::string FormatColumn(double value, int width, int decimals);

// True when FormatFixed with `decimals` places writes the value as 0 ("0.000"). A figure
// that is shown, or left out when it is 0, is judged by what is shown: sums of hours leave
// residues such as -8.9e-16 that are no overtime.
bool ShowsAsZero(double value, int decimals);

// An integer written without padding.
std::string FormatInteger(long value);

// A number of at most two digits with a leading zero ("05").
std::string TwoDigits(int value);

}  // namespace horalis
