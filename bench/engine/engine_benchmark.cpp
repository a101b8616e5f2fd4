// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Time per key of the calculator engine: a mixed key sequence (with a one-byte and a two-byte
// separator), an evaluating operator key, and a 10,000-digit entry. Each benchmark is repeated
// and reported as mean, median and spread.
//
//   ./build/release/bench/engine_benchmark

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calculator_engine.h"

namespace {

using quivolex::CalculatorEngine;

enum class Key { kDigit, kDecimal, kOperator, kPercent, kCancelEntry, kCancel };

struct Press {
  Key key;
  std::string_view caption;
};

void Apply(CalculatorEngine& engine, const Press& press) {
  switch (press.key) {
    case Key::kDigit:
      engine.PressDigit(press.caption);
      break;
    case Key::kDecimal:
      engine.PressDecimal();
      break;
    case Key::kOperator:
      engine.PressOperator(press.caption);
      break;
    case Key::kPercent:
      engine.PressPercent();
      break;
    case Key::kCancelEntry:
      engine.PressCancelEntry();
      break;
    case Key::kCancel:
      engine.PressCancel();
      break;
  }
}

// The separator source a window passes: a cheap lookup that gives the locale's point.
std::string PointSeparator() { return "."; }

CalculatorEngine MakeEngine(quivolex::SeparatorSource separator = PointSeparator) {
  return CalculatorEngine([](const std::string&, const std::string&) {}, std::move(separator));
}

// A fixed pseudo-random sequence: about half digits, then operators, decimal, percent, CE, C.
std::vector<Press> MixedSequence() {
  static constexpr std::array<std::string_view, 10> kDigits = {"0", "1", "2", "3", "4",
                                                               "5", "6", "7", "8", "9"};
  static constexpr std::array<std::string_view, 5> kOperators = {"+", "-", "X", "/", "="};
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> percent(0, 99);
  std::vector<Press> sequence;
  for (int i = 0; i < 4096; ++i) {
    const int roll = percent(random);
    if (roll < 50) {
      sequence.push_back({Key::kDigit, kDigits[random() % kDigits.size()]});
    } else if (roll < 58) {
      sequence.push_back({Key::kDecimal, {}});
    } else if (roll < 83) {
      sequence.push_back({Key::kOperator, kOperators[random() % kOperators.size()]});
    } else if (roll < 90) {
      sequence.push_back({Key::kPercent, {}});
    } else if (roll < 95) {
      sequence.push_back({Key::kCancelEntry, {}});
    } else {
      sequence.push_back({Key::kCancel, {}});
    }
  }
  return sequence;
}

// One key per iteration, cycling through the mixed sequence.
void MixedKeys(benchmark::State& state, quivolex::SeparatorSource separator) {
  const std::vector<Press> sequence = MixedSequence();
  CalculatorEngine engine = MakeEngine(std::move(separator));
  std::size_t next = 0;
  for (auto _ : state) {
    Apply(engine, sequence[next]);
    benchmark::DoNotOptimize(engine.DisplayText().data());
    next = next + 1 == sequence.size() ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_MixedKeys(benchmark::State& state) { MixedKeys(state, PointSeparator); }

// The same with a separator of two UTF-8 bytes, the Arabic decimal separator U+066B.
void BM_MixedKeysMultiByteSeparator(benchmark::State& state) {
  MixedKeys(state, [] { return std::string("\u066B"); });
}

// An operator key that evaluates: each iteration keys the operand 3.25 (not timed) and then
// times the operator, cycling +, X, -, /. The time includes two clock reads.
void BM_EvaluatingOperatorKey(benchmark::State& state) {
  static constexpr std::array<std::string_view, 4> kOperators = {"+", "X", "-", "/"};
  CalculatorEngine engine = MakeEngine();
  engine.PressDigit("1");
  engine.PressDigit("2");
  engine.PressOperator("+");
  std::size_t next = 0;
  for (auto _ : state) {
    engine.PressDigit("3");
    engine.PressDecimal();
    engine.PressDigit("2");
    engine.PressDigit("5");
    const auto start = std::chrono::steady_clock::now();
    engine.PressOperator(kOperators[next]);
    benchmark::DoNotOptimize(engine.DisplayText().data());
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    next = (next + 1) % kOperators.size();
  }
  if (engine.OperandCount() != 1) state.SkipWithError("the operator keys did not evaluate");
}

// 10,000 digit keys into one entry, from C.
void BM_TenThousandDigitEntry(benchmark::State& state) {
  CalculatorEngine engine = MakeEngine();
  for (auto _ : state) {
    engine.PressCancel();
    for (int i = 0; i < 10000; ++i) engine.PressDigit("7");
    benchmark::DoNotOptimize(engine.DisplayText().data());
  }
  if (engine.DisplayText().size() != 10001) state.SkipWithError("the entry lost digits");
}

}  // namespace

BENCHMARK(BM_MixedKeys)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_MixedKeysMultiByteSeparator)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_EvaluatingOperatorKey)->UseManualTime()->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TenThousandDigitEntry)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
