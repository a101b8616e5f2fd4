// Number texts: the decimal separator, the fixed texts made from it, the value cell in which the
// engine keeps its operands, and the conversions between display text and double.
//
// Every function takes the separator explicitly (UTF-8, possibly several bytes, such as the
// Arabic decimal separator U+066B), so nothing here depends on the C library's current locale;
// the engine looks the separator up from its source each time it needs one.

#ifndef QUIVOLEX_ENGINE_NUMBER_TEXT_H_
#define QUIVOLEX_ENGINE_NUMBER_TEXT_H_

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace quivolex {

// Where the user locale's decimal separator comes from; called each time one is needed.
using SeparatorSource = std::function<std::string()>;

// The separator of the user locale as the C++ library reports it (std::locale("")).
std::string SystemDecimalSeparator();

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

// The separator text to use for the separator a source gave.
std::string DecimalSeparatorText(const SeparatorSource& source);

// "0" followed by the separator:   ZeroText(".") -> "0.",   ZeroText(",") -> "0,".
std::string ZeroText(std::string_view separator);

// "-0" followed by the separator:  NegativeZeroText(".") -> "-0.".
std::string NegativeZeroText(std::string_view separator);

// Reads a display text as a number.
double TextToNumber(std::string_view text, std::string_view separator);

// Writes a number for the display.
std::string NumberToText(double value, std::string_view separator);

// The engine's value cell: nothing, a number, or a display text captured as it stood.
class CalcValue {
 public:
  CalcValue() = default;
  static CalcValue Number(double value);
  static CalcValue Text(std::string text);

  bool IsNothing() const;
  bool IsNumber() const;
  bool IsText() const;
  double number() const;             // requires IsNumber()
  const std::string& text() const;   // requires IsText()

  friend bool operator==(const CalcValue&, const CalcValue&) = default;

 private:
  std::variant<std::monostate, double, std::string> cell_;
};

double ValueToNumber(const CalcValue& value, std::string_view separator);
std::string ValueToText(const CalcValue& value, std::string_view separator);
bool IsZero(const CalcValue& value, std::string_view separator);

}  // namespace quivolex

#endif  // QUIVOLEX_ENGINE_NUMBER_TEXT_H_
