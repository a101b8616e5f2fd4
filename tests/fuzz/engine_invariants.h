// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Invariants that hold after every key of any key sequence, checked by the exhaustive key-sequence
// test and by the fuzz target. Plain C++, so that the fuzzer builds without Qt.

#ifndef QUIVOLEX_TESTS_FUZZ_ENGINE_INVARIANTS_H_
#define QUIVOLEX_TESTS_FUZZ_ENGINE_INVARIANTS_H_

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/calculator_engine.h"

namespace quivolex::testing {

// The nineteen keys of the keypad by their captions; "." stands for the decimal key.
inline constexpr std::array<std::string_view, 19> kKeys = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "+", "-", "X", "/", "=", "%", "C", "CE"};

// Presses one of kKeys.
void PressKey(CalculatorEngine& engine, std::string_view key);

// The messages an engine showed, as (text, title); an engine's message service appends to it.
struct MessageLog {
  std::vector<std::pair<std::string, std::string>> messages;
  CalculatorEngine::MessageService Service();
};

// Presses key and checks the invariants against the state before it: nothing escapes, the count
// stays within 0 to 2, the display is never empty and is the lone "-" or a text TextToNumber
// accepts (it may lie beyond the double range), C gives the start state, each message has the
// title "Calculator", "Can't divide by zero" appears exactly when an evaluation of "/" meets a
// zero operand, and "Number too large" only on an operator or percent key. When the display may
// hold a text made with an earlier separator (display_may_be_stale), its form is not checked.
// Returns a description of the first broken invariant, or "" when all hold.
std::string PressAndCheck(CalculatorEngine& engine, MessageLog& log, std::string_view key,
                          bool display_may_be_stale = false);

}  // namespace quivolex::testing

#endif  // QUIVOLEX_TESTS_FUZZ_ENGINE_INVARIANTS_H_
