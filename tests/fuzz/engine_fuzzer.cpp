// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Turns bytes into keys and checks the engine's invariants after every key.
//
// The key characters stand for themselves, so that seeds can be written as text: "0" to "9",
// "." (decimal), "+", "-", "X", "/", "=", "%", "C", "E" (CE) and "S", which switches the source's
// separator to the next one in kSeparators (some of them unusable, so the engine falls back to
// "."). Any other byte picks one of these twenty by its value.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/calculator_engine.h"
#include "tests/fuzz/engine_invariants.h"

namespace {

constexpr std::string_view kKeyCharacters = "0123456789.+-X/=%CES";
constexpr std::string_view kSeparators[] = {".", ",", "\u066B", "'", "", "5", "::"};

std::string_view KeyFor(std::uint8_t byte, std::size_t* switch_separator) {
  std::size_t index = kKeyCharacters.find(static_cast<char>(byte));
  if (index == std::string_view::npos) index = byte % kKeyCharacters.size();
  *switch_separator = index == kKeyCharacters.size() - 1;
  if (*switch_separator) return {};
  const std::string_view key = kKeyCharacters.substr(index, 1);
  return key == "E" ? std::string_view("CE") : key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t separator_index = 0;
  quivolex::testing::MessageLog log;
  quivolex::CalculatorEngine engine(
      log.Service(), [&separator_index] { return std::string(kSeparators[separator_index]); });
  // After a separator switch the display and the captured operands may hold the old one, until
  // C clears them.
  bool stale = false;
  for (std::size_t i = 0; i < size; ++i) {
    std::size_t switch_separator = 0;
    const std::string_view key = KeyFor(data[i], &switch_separator);
    if (switch_separator) {
      separator_index = (separator_index + 1) % std::size(kSeparators);
      stale = true;
      continue;
    }
    const std::string broken = quivolex::testing::PressAndCheck(engine, log, key, stale);
    if (!broken.empty()) {
      std::fprintf(stderr, "invariant broken at byte %zu (key %.*s): %s\n", i,
                   static_cast<int>(key.size()), key.data(), broken.c_str());
      std::abort();
    }
    if (key == "C") stale = false;
  }
  return 0;
}
