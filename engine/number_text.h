// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Number texts: the decimal separator, the fixed texts made from it, the value cell in which the
// engine keeps its operands, and the conversions between display text and double.
//
// The calculator's numbers live as display texts most of the time: the keys edit the text, and a
// number is read out of it only when an operator or percent needs one. This module reads and
// writes those texts. Every function takes the separator explicitly (UTF-8, possibly several
// bytes, such as the Arabic decimal separator U+066B), so nothing here depends on the C
// library's current locale; the engine looks the separator up from its source each time it needs
// one. A separator passed here is one DecimalSeparatorText gives: not empty, and free of digits,
// "-", "+" and "E".

#ifndef QUIVOLEX_ENGINE_NUMBER_TEXT_H_
#define QUIVOLEX_ENGINE_NUMBER_TEXT_H_

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace quivolex {

// Where the user locale's decimal separator comes from, in UTF-8: given by the engine's caller
// (the window asks its toolkit's locale), and called each time a separator is needed.
using SeparatorSource = std::function<std::string()>;

// A text that holds no number, such as "-" or "".
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number beyond the double range (magnitude above about 1.8E+308).
class OverflowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The separator text to use for the separator a source gave: the source's text, or "." when the
// source is empty or gives a text that could not be told apart from a number (empty, or holding
// a digit, "-", "+" or "E").
//   source gives ","       -> ","
//   source gives "\u066B"  -> "\u066B"
//   source gives "" or "5" -> "."
std::string DecimalSeparatorText(const SeparatorSource& source);

// "0" followed by the separator:   ZeroText(".") -> "0.",   ZeroText(",") -> "0,".
std::string ZeroText(std::string_view separator);

// "-0" followed by the separator:  NegativeZeroText(".") -> "-0.".
std::string NegativeZeroText(std::string_view separator);

// Reads a display text as a number. Accepts exactly what the display can hold: an optional "-",
// one or more digits, then optionally the separator with or without digits after it; or the
// exponent form NumberToText writes (an optional "-", one digit 1 to 9, optionally the separator
// and digits, "E", a sign and two or three digits). A value below the smallest double is no
// error: it reads as IEEE rounding gives it, a subnormal number or a zero of the text's sign.
// Throws ConversionError for any other text (the lone "-", "", "+5", " 5", ".5") and
// OverflowError for a value beyond the double range.
//   TextToNumber("05.", ".")                   -> 5
//   TextToNumber("12,5", ",")                  -> 12.5
//   TextToNumber("-2.5E+100", ".")             -> -2.5e100
//   TextToNumber("4.94065645841247E-324", ".") -> 4.9406564584124654e-324 (the least subnormal)
//   TextToNumber("-", ".")                     -> throws ConversionError
//   TextToNumber(400 nines + ".", ".")         -> throws OverflowError
double TextToNumber(std::string_view text, std::string_view separator);

// Writes a number for the display as printf's "%.15G" would, whatever the C library's locale:
// at most 15 significant digits, exact ties rounded to even; no trailing zeros after the
// separator, and no separator for a whole number; exponent form ("E", a sign, at least two
// digits) when the decimal exponent is below -4 or at least 15. A zero of either sign is "0".
// Throws OverflowError for an infinity or a NaN.
//   NumberToText(8, ".")       -> "8"
//   NumberToText(2.0/3, ".")   -> "0.666666666666667"
//   NumberToText(0.5, ",")     -> "0,5"
//   NumberToText(1e15, ".")    -> "1E+15"
//   NumberToText(1.5e-7, ".")  -> "1.5E-07"
//   NumberToText(-0.0, ".")    -> "0"
std::string NumberToText(double value, std::string_view separator);

// The text a display text is copied to the clipboard as, for other programs to read as a number:
// the display text itself, without the separator that ends a whole number while it is keyed; the
// lone sign, which counts as zero, copies as "0".
//   CopiedText("12.", ".")     -> "12"
//   CopiedText("-12.", ".")    -> "-12"
//   CopiedText("-", ".")       -> "0"
//   CopiedText("1,5", ",")     -> "1,5"
//   CopiedText("1.5E-07", ".") -> "1.5E-07"
std::string CopiedText(std::string_view display_text, std::string_view separator);

// The engine's value cell: nothing, a number, or a display text captured as it stood (not
// converted until a number is needed or the cell is shown).
class CalcValue {
 public:
  CalcValue() = default;
  static CalcValue Number(double value);
  static CalcValue Text(std::string text);

  bool IsNothing() const;
  bool IsNumber() const;
  bool IsText() const;
  double number() const;            // requires IsNumber()
  const std::string& text() const;  // requires IsText()

  friend bool operator==(const CalcValue&, const CalcValue&) = default;

 private:
  std::variant<std::monostate, double, std::string> cell_;
};

// Nothing gives 0, a number itself, a text TextToNumber of it (throwing as that does).
//   ValueToNumber(CalcValue(), ".")               -> 0
//   ValueToNumber(CalcValue::Text("-0.5"), ".")   -> -0.5
double ValueToNumber(const CalcValue& value, std::string_view separator);

// Nothing gives "", a number NumberToText of it, a text the text itself, unchanged.
//   ValueToText(CalcValue::Text("5."), ".")  -> "5."
//   ValueToText(CalcValue::Number(5), ".")   -> "5"
std::string ValueToText(const CalcValue& value, std::string_view separator);

// Whether ValueToNumber of the cell is 0 (throwing as that does).
//   IsZero(CalcValue::Text("-0.000"), ".") -> true
//   IsZero(CalcValue(), ".")               -> true
//   IsZero(CalcValue::Text("0.01"), ".")   -> false
bool IsZero(const CalcValue& value, std::string_view separator);

}  // namespace quivolex

#endif  // QUIVOLEX_ENGINE_NUMBER_TEXT_H_
