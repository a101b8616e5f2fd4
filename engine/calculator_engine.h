// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The keypad logic of the calculator, free of any window.
//
// The display text is the entry buffer: digit keys edit it character by character, and a number
// is read back out of it only when an operator or percent needs one. Operators apply strictly
// left to right, with no precedence; the minus key also serves as the sign of the next number.
// The window calls one Press... operation per key click and then shows DisplayText(). The
// engine's two outside services are given to it when it is made: a message box (used to refuse a
// division by zero or a number too large) and the source of the user locale's decimal separator,
// asked afresh each time a separator is needed.
//
// The engine never throws to its window for any key sequence: a text that holds no number (the
// lone sign "-") counts as zero when it is read, a number beyond the double range is refused with
// the message kNumberTooLargeMessage, and OperandCount() never passes 2. Only a caption that is
// no key is a programming error (std::invalid_argument, the state unchanged).
//
// Examples, in a "." locale, each from a new engine (the display after the last key):
//   1, 2                      -> "12."
//   12, +, 3, =               -> "15"
//   2, +, 3, X, 4, =          -> "20"    strictly left to right
//   5, X, -, 3, =             -> "-15"   the minus after an operator is a sign
//   5, /, 0, =                -> "5."    after the message "Can't divide by zero"
//   50, +, 10, %              -> "0.1";  a following "=" gives "5"

#ifndef QUIVOLEX_ENGINE_CALCULATOR_ENGINE_H_
#define QUIVOLEX_ENGINE_CALCULATOR_ENGINE_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/number_text.h"

namespace quivolex {

// The texts the engine hands to its message service.
inline constexpr const char* kDivideByZeroMessage = "Can't divide by zero";
inline constexpr const char* kNumberTooLargeMessage = "Number too large";
inline constexpr const char* kMessageTitle = "Calculator";

// What kind of key was pressed last. Only NUMS (a number is being keyed) and NEG (the minus was
// taken as the sign of the next number) change what later keys do.
enum class LastInputKind { NONE, NUMS, NEG, OPS, CE };

class CalculatorEngine {
 public:
  // Shows a modal message (text, title) and returns once the user has closed it.
  using MessageService = std::function<void(const std::string& text, const std::string& title)>;

  // Makes an engine in the start state (see Reset). Either service may be empty: no message is
  // then shown, and the separator is ".".
  explicit CalculatorEngine(MessageService show_message, SeparatorSource separator);

  // The start state: display ZeroText, count 0, LastInput NONE, PendingOperator " ", no decimal
  // entered. Accumulator and Operand keep their values.
  void Reset();

  // A digit key, "0" to "9". A digit after anything but a digit or the decimal key starts a new
  // entry; while the whole part is keyed the display ends with the separator; leading zeros stay.
  //   1, 2 -> "12."      0, 5 -> "05."      -, 5 -> "-5."      2, +, 3, =, 3 -> "3."
  void PressDigit(std::string_view digit);

  // The decimal key: starts the fraction part, or a new entry "0." ("-0." after a sign). A
  // second decimal key in the same entry changes nothing.
  //   1, decimal, 5 -> "1.5"      decimal, 5 -> "0.5"      5, decimal, 3, decimal, 4 -> "5.34"
  void PressDecimal();

  // CE: clears the entry only, and forgets a minus taken as a sign.
  //   5, CE -> "0."      5, +, 3, CE, 4, = -> "9"      5, +, -, CE, 3, = -> "8"
  void PressCancelEntry();

  // C: clears everything; Accumulator and Operand become the number 0.
  //   2, +, 3, =, C -> "0.", count 0, PendingOperator " "
  void PressCancel();

  // An operator key, "+", "-", "X", "/" or "=". Takes the display as an operand; when a second
  // operand has arrived, applies the pending operator and shows the result. The minus is a sign
  // at the start, right after another operator (not "="), and after a percent that left one
  // operand. A division by a zero operand, and a number beyond the double range (read from the
  // display or made by the arithmetic), are refused: the message is shown while the display
  // still stands, then the display shows the unchanged Accumulator (the number 0 if it held
  // nothing), the count is 1 and op is pending.
  //   2, +, 3, + -> "5"      9, = -> "9."      5, -, -, 3, = -> "8"      5, /, 0, +, 1, = -> "6"
  //   5, %, 400 nines, = -> "0" after the message "Number too large"
  void PressOperator(std::string_view op);

  // "%": turns the display into hundredths, counts it as an operand and makes "%" (which
  // multiplies) the pending operator. Percent of an entry beyond the double range is refused
  // with the message and changes nothing.
  //   200, % -> "2"      -, 5, % -> "-0.05"      50, +, %, = -> "25"
  void PressPercent();

  const std::string& DisplayText() const { return display_text_; }
  bool DecimalEntered() const { return decimal_entered_; }
  std::int16_t OperandCount() const { return operand_count_; }
  LastInputKind LastInput() const { return last_input_; }
  const std::string& PendingOperator() const { return pending_operator_; }
  const CalcValue& Accumulator() const { return accumulator_; }
  const CalcValue& Operand() const { return operand_; }

  // The user locale's separator, looked up now: the caption of the decimal key.
  std::string DecimalSeparatorText() const;

 private:
  // ValueToNumber, with a text that holds no number counting as zero; may throw OverflowError.
  double ReadNumber(const CalcValue& value, std::string_view separator) const;
  // Takes the display, as it still stands, as Operand and applies the pending operator to
  // Accumulator and Operand; then shows Accumulator, with the count back at 1.
  void Evaluate(std::string_view separator);
  void RaiseOperandCount();
  void ShowMessage(const char* text) const;

  MessageService show_message_;
  SeparatorSource separator_;

  std::string display_text_;
  bool decimal_entered_ = false;
  std::int16_t operand_count_ = 0;
  LastInputKind last_input_ = LastInputKind::NONE;
  std::string pending_operator_ = " ";
  CalcValue accumulator_;
  CalcValue operand_;
};

}  // namespace quivolex

#endif  // QUIVOLEX_ENGINE_CALCULATOR_ENGINE_H_
