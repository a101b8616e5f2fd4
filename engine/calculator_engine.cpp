// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "engine/calculator_engine.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace quivolex {
namespace {

bool IsDigitKey(std::string_view key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

bool IsOperatorKey(std::string_view key) {
  return key == "+" || key == "-" || key == "X" || key == "/" || key == "=";
}

double Finite(double result) {
  if (!std::isfinite(result)) throw OverflowError("the result is beyond the double range");
  return result;
}

}  // namespace

CalculatorEngine::CalculatorEngine(MessageService show_message, SeparatorSource separator)
    : show_message_(std::move(show_message)), separator_(std::move(separator)) {
  Reset();
}

std::string CalculatorEngine::DecimalSeparatorText() const {
  return quivolex::DecimalSeparatorText(separator_);
}

void CalculatorEngine::Reset() {
  decimal_entered_ = false;
  operand_count_ = 0;
  last_input_ = LastInputKind::NONE;
  pending_operator_.assign(1, ' ');
  display_text_ = ZeroText(DecimalSeparatorText());
}

void CalculatorEngine::PressDigit(std::string_view digit) {
  if (!IsDigitKey(digit)) throw std::invalid_argument("not a digit key: " + std::string(digit));
  const std::string separator = DecimalSeparatorText();
  if (last_input_ != LastInputKind::NUMS) {
    display_text_ = separator;
    decimal_entered_ = false;
  }
  if (decimal_entered_) {
    display_text_ += digit;
  } else {
    // The digit goes just before the first separator, and the display ends with it. Should the
    // separator have changed since the entry began, the whole display is the head.
    const std::size_t head = display_text_.find(separator);
    if (head == std::string::npos) {
      display_text_ += digit;
      display_text_ += separator;
    } else {
      display_text_.erase(head + separator.size());
      display_text_.insert(head, 1, digit[0]);
    }
  }
  if (last_input_ == LastInputKind::NEG) display_text_.insert(0, 1, '-');
  last_input_ = LastInputKind::NUMS;
}

void CalculatorEngine::PressDecimal() {
  if (last_input_ == LastInputKind::NEG) {
    display_text_ = NegativeZeroText(DecimalSeparatorText());
  } else if (last_input_ != LastInputKind::NUMS) {
    display_text_ = ZeroText(DecimalSeparatorText());
  }
  decimal_entered_ = true;
  last_input_ = LastInputKind::NUMS;
}

void CalculatorEngine::PressCancelEntry() {
  display_text_ = ZeroText(DecimalSeparatorText());
  decimal_entered_ = false;
  last_input_ = LastInputKind::CE;
}

void CalculatorEngine::PressCancel() {
  accumulator_ = CalcValue::Number(0);
  operand_ = CalcValue::Number(0);
  Reset();
}

void CalculatorEngine::PressOperator(std::string_view op) {
  if (!IsOperatorKey(op)) throw std::invalid_argument("not an operator key: " + std::string(op));
  if (last_input_ == LastInputKind::NUMS) RaiseOperandCount();
  switch (operand_count_) {
    case 0:
      if (op == "-" && last_input_ != LastInputKind::NEG) {
        display_text_.insert(0, 1, '-');
        last_input_ = LastInputKind::NEG;
      }
      break;
    case 1:
      accumulator_ = CalcValue::Text(display_text_);
      if (op == "-" && last_input_ != LastInputKind::NUMS && pending_operator_ != "=") {
        display_text_.assign(1, '-');
        last_input_ = LastInputKind::NEG;
      }
      break;
    case 2:
      Evaluate(DecimalSeparatorText());
      break;
  }
  if (last_input_ != LastInputKind::NEG) {
    last_input_ = LastInputKind::OPS;
    pending_operator_ = op;
  }
}

void CalculatorEngine::PressPercent() {
  const std::string separator = DecimalSeparatorText();
  double number;
  try {
    number = ReadNumber(CalcValue::Text(display_text_), separator);
  } catch (const OverflowError&) {
    ShowMessage(kNumberTooLargeMessage);
    return;
  }
  display_text_ = NumberToText(number / 100, separator);
  last_input_ = LastInputKind::OPS;
  pending_operator_.assign(1, '%');
  RaiseOperandCount();
}

double CalculatorEngine::ReadNumber(const CalcValue& value, std::string_view separator) const {
  try {
    return ValueToNumber(value, separator);
  } catch (const ConversionError&) {
    return 0;  // the lone sign, or a text kept from another separator, counts as zero
  }
}

void CalculatorEngine::Evaluate(std::string_view separator) {
  operand_ = CalcValue::Text(display_text_);
  const std::string& op = pending_operator_;
  try {
    if (op == "/") {
      const double divisor = ReadNumber(operand_, separator);
      if (divisor == 0) {
        ShowMessage(kDivideByZeroMessage);
      } else {
        accumulator_ = CalcValue::Number(Finite(ReadNumber(accumulator_, separator) / divisor));
      }
    } else if (op == "=") {
      accumulator_ = CalcValue::Number(ReadNumber(operand_, separator));
    } else if (op == "+" || op == "-" || op == "X" || op == "%") {
      const double a = ReadNumber(accumulator_, separator);
      const double b = ReadNumber(operand_, separator);
      const double result = op == "+" ? a + b : op == "-" ? a - b : a * b;
      accumulator_ = CalcValue::Number(Finite(result));
    }
  } catch (const OverflowError&) {
    ShowMessage(kNumberTooLargeMessage);
  }
  if (accumulator_.IsNothing()) accumulator_ = CalcValue::Number(0);
  display_text_ = ValueToText(accumulator_, separator);
  operand_count_ = 1;
}

void CalculatorEngine::RaiseOperandCount() {
  if (operand_count_ < 2) ++operand_count_;
}

void CalculatorEngine::ShowMessage(const char* text) const {
  if (show_message_) show_message_(text, kMessageTitle);
}

}  // namespace quivolex
