// The keypad logic of the calculator, free of any window.
//
// The display text is the entry buffer: digit keys edit it character by character, and a number
// is read back out of it only when an operator or percent needs one. Operators apply strictly
// left to right. The window calls one Press... operation per key click and then shows
// DisplayText(). The engine's two outside services are given to it when it is made: a message
// box (used to refuse a division by zero or a number too large) and the source of the user
// locale's decimal separator.

#ifndef QUIVOLEX_ENGINE_CALCULATOR_ENGINE_H_
#define QUIVOLEX_ENGINE_CALCULATOR_ENGINE_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/number_text.h"

namespace quivolex {

// What kind of key was pressed last. Only NUMS and NEG change what later keys do.
enum class LastInputKind { NONE, NUMS, NEG, OPS, CE };

class CalculatorEngine {
 public:
  // Shows a modal message (text, title) and returns once the user has closed it.
  using MessageService = std::function<void(const std::string& text, const std::string& title)>;

  explicit CalculatorEngine(MessageService show_message,
                            SeparatorSource separator = SystemDecimalSeparator);

  void Reset();
  void PressDigit(std::string_view digit);   // "0" to "9"
  void PressDecimal();
  void PressCancelEntry();                   // CE
  void PressCancel();                        // C
  void PressOperator(std::string_view op);   // "+", "-", "X", "/" or "="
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
