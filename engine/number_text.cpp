// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

namespace quivolex {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A display text checked against the forms the display can hold, rewritten with "." as the
// separator for std::from_chars.
struct ScannedText {
  std::string ascii;
  bool negative = false;
  // Whether the magnitude is at least 1: a value out of range is then an overflow, otherwise an
  // underflow.
  bool at_least_one = false;
};

// Accepts   -? digit+ (sep digit*)?                    (an entry, or a result in plain form)
// and       -? [1-9] (sep digit+)? E [+-] digit{2,3}   (a result in exponent form).
std::optional<ScannedText> Scan(std::string_view text, std::string_view separator) {
  ScannedText out;
  out.ascii.reserve(text.size() + 1);
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    out.negative = true;
    out.ascii += '-';
    ++i;
  }
  const std::size_t whole_begin = i;
  bool whole_nonzero = false;
  while (i < text.size() && IsDigit(text[i])) whole_nonzero |= text[i++] != '0';
  const std::size_t whole_digits = i - whole_begin;
  if (whole_digits == 0) return std::nullopt;
  out.ascii.append(text.substr(whole_begin, whole_digits));

  bool has_separator = false;
  std::size_t fraction_digits = 0;
  if (!separator.empty() && text.substr(i).starts_with(separator)) {
    has_separator = true;
    i += separator.size();
    const std::size_t fraction_begin = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    fraction_digits = i - fraction_begin;
    out.ascii += '.';
    out.ascii.append(text.substr(fraction_begin, fraction_digits));
  }
  if (i == text.size()) {
    out.at_least_one = whole_nonzero;
    return out;
  }

  const std::string_view exponent = text.substr(i);
  if (whole_digits != 1 || !whole_nonzero || (has_separator && fraction_digits == 0)) {
    return std::nullopt;
  }
  if (exponent.size() < 4 || exponent.size() > 5 || exponent[0] != 'E' ||
      (exponent[1] != '+' && exponent[1] != '-')) {
    return std::nullopt;
  }
  for (char c : exponent.substr(2)) {
    if (!IsDigit(c)) return std::nullopt;
  }
  out.ascii.append(exponent);
  out.at_least_one = exponent[1] == '+';
  return out;
}

}  // namespace

std::string DecimalSeparatorText(const SeparatorSource& source) {
  std::string separator = source ? source() : std::string();
  if (separator.empty() || separator.find_first_of("0123456789-+E") != std::string::npos) {
    return ".";
  }
  return separator;
}

std::string ZeroText(std::string_view separator) {
  std::string text = "0";
  text += separator;
  return text;
}

std::string NegativeZeroText(std::string_view separator) {
  std::string text = "-0";
  text += separator;
  return text;
}

double TextToNumber(std::string_view text, std::string_view separator) {
  const std::optional<ScannedText> scanned = Scan(text, separator);
  if (!scanned) throw ConversionError("the text holds no number");
  const char* first = scanned->ascii.data();
  const char* last = first + scanned->ascii.size();
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc::result_out_of_range) {
    // std::from_chars reports a value that rounds to zero as out of range too; IEEE arithmetic
    // gives a zero of the text's sign for it.
    if (scanned->at_least_one) throw OverflowError("the number is beyond the double range");
    return scanned->negative ? -0.0 : 0.0;
  }
  if (error != std::errc() || end != last) throw ConversionError("the text holds no number");
  return value;
}

std::string NumberToText(double value, std::string_view separator) {
  if (!std::isfinite(value)) throw OverflowError("the number is beyond the double range");
  if (value == 0) return "0";
  // Like printf's "%.15G", but never affected by the C library's locale.
  char buffer[32];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text;
  text.reserve(static_cast<std::size_t>(end - buffer) + separator.size());
  for (const char* p = buffer; p != end; ++p) {
    if (*p == '.') {
      text += separator;
    } else if (*p == 'e') {
      text += 'E';
    } else {
      text += *p;
    }
  }
  return text;
}

CalcValue CalcValue::Number(double value) {
  CalcValue cell;
  cell.cell_ = value;
  return cell;
}

CalcValue CalcValue::Text(std::string text) {
  CalcValue cell;
  cell.cell_ = std::move(text);
  return cell;
}

bool CalcValue::IsNothing() const { return std::holds_alternative<std::monostate>(cell_); }
bool CalcValue::IsNumber() const { return std::holds_alternative<double>(cell_); }
bool CalcValue::IsText() const { return std::holds_alternative<std::string>(cell_); }
double CalcValue::number() const { return std::get<double>(cell_); }
const std::string& CalcValue::text() const { return std::get<std::string>(cell_); }

double ValueToNumber(const CalcValue& value, std::string_view separator) {
  if (value.IsNumber()) return value.number();
  if (value.IsText()) return TextToNumber(value.text(), separator);
  return 0;
}

std::string ValueToText(const CalcValue& value, std::string_view separator) {
  if (value.IsNumber()) return NumberToText(value.number(), separator);
  if (value.IsText()) return value.text();
  return {};
}

bool IsZero(const CalcValue& value, std::string_view separator) {
  return ValueToNumber(value, separator) == 0;
}

std::string CopiedText(std::string_view display_text, std::string_view separator) {
  if (display_text == "-") return "0";
  if (display_text.size() > separator.size() && display_text.ends_with(separator)) {
    display_text.remove_suffix(separator.size());
  }
  return std::string(display_text);
}

}  // namespace quivolex
