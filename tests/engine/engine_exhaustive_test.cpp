// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Plays every key sequence of up to five keys over all nineteen keys (2,613,659 key presses) and
// checks the engine's invariants after every key.

#include <QtTest>

#include <string>
#include <string_view>
#include <vector>

#include "engine/calculator_engine.h"
#include "tests/fuzz/engine_invariants.h"

namespace {

constexpr int kLongestSequence = 5;

class Walk {
 public:
  explicit Walk(std::string separator)
      : separator_(std::move(separator)), start_(log_.Service(), [this] { return separator_; }) {}
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  // Returns the first broken invariant with the keys that led to it, or "".
  std::string Run() {
    Visit(start_);
    return broken_;
  }
  long presses() const { return presses_; }

 private:
  // Depth first: each key is pressed on a copy of the engine as it stood after the path so far.
  void Visit(const quivolex::CalculatorEngine& engine) {
    for (const std::string_view key : quivolex::testing::kKeys) {
      quivolex::CalculatorEngine next = engine;
      path_.push_back(key);
      ++presses_;
      const std::string broken = quivolex::testing::PressAndCheck(next, log_, key);
      if (!broken.empty()) {
        broken_ = broken + " after the keys";
        for (const std::string_view k : path_) {
          broken_ += ' ';
          broken_ += k;
        }
      } else if (path_.size() < kLongestSequence) {
        Visit(next);
      }
      path_.pop_back();
      if (!broken_.empty()) return;
    }
  }

  std::string separator_;
  quivolex::testing::MessageLog log_;
  quivolex::CalculatorEngine start_;
  std::vector<std::string_view> path_;
  std::string broken_;
  long presses_ = 0;
};

}  // namespace

class EngineExhaustiveTest : public QObject {
  Q_OBJECT

 private slots:
  void everySequenceUpToFiveKeys_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("multi-byte separator") << "\u066B";
  }

  void everySequenceUpToFiveKeys() {
    QFETCH(QString, separator);
    Walk walk(separator.toStdString());
    const std::string broken = walk.Run();
    QVERIFY2(broken.empty(), broken.c_str());
    QCOMPARE(walk.presses(),
             19L + 19 * 19 + 19 * 19 * 19 + 19 * 19 * 19 * 19 + 19L * 19 * 19 * 19 * 19);
  }
};

QTEST_APPLESS_MAIN(EngineExhaustiveTest)
#include "engine_exhaustive_test.moc"
