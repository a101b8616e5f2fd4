// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "tests/fuzz/engine_invariants.h"

#include <bit>
#include <cstdint>
#include <exception>

namespace quivolex::testing {
namespace {

bool IsOperatorKey(std::string_view key) {
  return key == "+" || key == "-" || key == "X" || key == "/" || key == "=";
}

// Whether an evaluation would take the display text as a zero operand: a text that holds no
// number counts as zero, a text beyond the double range is no zero.
bool ReadsAsZero(const std::string& text, std::string_view separator) {
  try {
    return TextToNumber(text, separator) == 0;
  } catch (const ConversionError&) {
    return true;
  } catch (const OverflowError&) {
    return false;
  }
}

// A number cell holding +0 (a cell holding -0 compares equal to one holding 0).
bool IsPositiveZero(const CalcValue& value) {
  return value.IsNumber() && std::bit_cast<std::uint64_t>(value.number()) == 0;
}

}  // namespace

void PressKey(CalculatorEngine& engine, std::string_view key) {
  if (key == ".") {
    engine.PressDecimal();
  } else if (key == "%") {
    engine.PressPercent();
  } else if (key == "C") {
    engine.PressCancel();
  } else if (key == "CE") {
    engine.PressCancelEntry();
  } else if (IsOperatorKey(key)) {
    engine.PressOperator(key);
  } else {
    engine.PressDigit(key);
  }
}

CalculatorEngine::MessageService MessageLog::Service() {
  return [this](const std::string& text, const std::string& title) {
    messages.emplace_back(text, title);
  };
}

std::string PressAndCheck(CalculatorEngine& engine, MessageLog& log, std::string_view key,
                          bool display_may_be_stale) {
  const std::string separator = engine.DecimalSeparatorText();
  // An operator key evaluates when it finds two operands, or brings the count to two with a
  // number just keyed.
  const bool evaluates =
      IsOperatorKey(key) &&
      (engine.OperandCount() == 2 ||
       (engine.OperandCount() == 1 && engine.LastInput() == LastInputKind::NUMS));
  const bool divides_by_zero =
      evaluates && engine.PendingOperator() == "/" && ReadsAsZero(engine.DisplayText(), separator);

  log.messages.clear();
  try {
    PressKey(engine, key);
  } catch (const std::exception& e) {
    return "the key threw: " + std::string(e.what());
  } catch (...) {
    return "the key threw";
  }

  if (engine.OperandCount() < 0 || engine.OperandCount() > 2) {
    return "the operand count is " + std::to_string(engine.OperandCount());
  }
  const std::string& display = engine.DisplayText();
  if (display.empty()) return "the display is empty";
  if (!display_may_be_stale && display != "-") {
    try {
      TextToNumber(display, separator);
    } catch (const ConversionError&) {
      return "the display \"" + display + "\" holds no number";
    } catch (const OverflowError&) {
    }
  }
  if (key == "C") {
    const bool start_state = display == ZeroText(separator) && engine.OperandCount() == 0 &&
                             engine.LastInput() == LastInputKind::NONE &&
                             engine.PendingOperator() == " " && !engine.DecimalEntered() &&
                             IsPositiveZero(engine.Accumulator()) &&
                             IsPositiveZero(engine.Operand());
    if (!start_state) return "C did not give the start state";
  }

  int divide_messages = 0;
  for (const auto& [text, title] : log.messages) {
    if (title != kMessageTitle) return "a message has the title \"" + title + "\"";
    if (text == kDivideByZeroMessage) {
      ++divide_messages;
    } else if (text == kNumberTooLargeMessage) {
      if (!IsOperatorKey(key) && key != "%")
        return "\"Number too large\" on a key " + std::string(key);
    } else {
      return "an unknown message \"" + text + "\"";
    }
  }
  if (log.messages.size() > 1) return "more than one message for one key";
  if (divide_messages != (divides_by_zero ? 1 : 0)) {
    return divides_by_zero ? "no \"Can't divide by zero\" for a division by a zero operand"
                           : "\"Can't divide by zero\" without a division by a zero operand";
  }
  return {};
}

}  // namespace quivolex::testing
