#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace horalis {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view SkipLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// Length of the run of digits at the start of text.
std::size_t DigitRun(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n]))
    ++n;
  return n;
}

}  // namespace

std::optional<long> ParseInteger(std::string_view text) {
  text = SkipLeadingBlanks(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || DigitRun(text) != text.size()) return std::nullopt;
  long value = 0;
  for (const char c : text) {
    if (value > (std::numeric_limits<long>::max() - 9) / 10) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::optional<double> ParseDecimal(std::string_view text) {
  text = SkipLeadingBlanks(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  std::size_t pos = DigitRun(text);
  if (pos == 0) return std::nullopt;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t fractionDigits = DigitRun(text.substr(pos + 1));
    if (fractionDigits == 0) return std::nullopt;
    pos += 1 + fractionDigits;
  }
  // Digits and one point only: an exponent, "inf", "nan" or a hex form is no number here.
  if (pos != text.size()) return std::nullopt;
  // from_chars rounds exactly and, unlike strtod, does not depend on the locale's point.
  double value = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
  if (error != std::errc{} || end != last) return std::nullopt;
  return negative ? -value : value;
}

long IntegerOrZero(std::string_view text) {
  return ParseInteger(text).value_or(0);
}

double DecimalOrZero(std::string_view text) {
  return ParseDecimal(text).value_or(0.0);
}

double NumberAt(std::string_view text, std::size_t first, std::size_t count) {
  if (first < 1 || first > text.size()) return 0.0;
  return DecimalOrZero(text.substr(first - 1, count));
}

std::string FormatFixed(double value, int width, int decimals) {
  const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  std::string digits(static_cast<std::size_t>(length), '\0');
  std::snprintf(digits.data(), digits.size() + 1, "%.*f", decimals, value);
  if (digits[0] == '-' && digits.find_first_not_of("-0.") == std::string::npos) {
    digits.erase(0, 1);  // -0.000 reads as a debt where there is none
  }
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  }
  return digits;
}

std::string FormatColumn(double value, int width, int decimals) {
  std::string figure = FormatFixed(value, width, decimals);
  // An infinity or NaN ("inf", "nan") is no figure either.
  if (figure.front() != ' ' || !std::isfinite(value))
    figure.assign(static_cast<std::size_t>(std::max(width, 0)), '*');
  return figure;
}

bool ShowsAsZero(double value, int decimals) {
  return FormatFixed(value, 0, decimals).find_first_not_of("0.") == std::string::npos;
}

std::string FormatInteger(long value) {
  return std::to_string(value);
}

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

}  // namespace horalis
