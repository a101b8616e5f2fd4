// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The keypad logic: entry keys, operators, evaluation and the refusals, played as key sequences.
//
// A key sequence is written as the keys' captions separated by ", ", digits run together ("50"
// is the keys 5 and 0), "decimal" for the decimal key, and "d*n" for n presses of digit d. The
// token "sep=T" makes the separator source give T from then on.

#include <QtTest>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/calculator_engine.h"
#include "tests/exact_double.h"

using quivolex::CalculatorEngine;
using quivolex::CalcValue;
using quivolex::LastInputKind;

namespace {

constexpr const char* kArabicSeparator = "\u066B";
const QString kDivide = quivolex::kDivideByZeroMessage;
const QString kTooLarge = quivolex::kNumberTooLargeMessage;

std::string Std(const QString& text) { return text.toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

// "9*3" -> "999", in keys and in expected displays alike.
QString Expand(const QString& text) {
  static const QRegularExpression run(R"((\d)\*(\d+))");
  QString out = text;
  QRegularExpressionMatch match;
  while ((match = run.match(out)).hasMatch()) {
    out.replace(match.capturedStart(), match.capturedLength(),
                QString(match.captured(2).toInt(), match.captured(1).at(0)));
  }
  return out;
}

// An engine whose services record what it asked of them.
class Harness {
 public:
  explicit Harness(std::string separator)
      : separator_(std::move(separator)),
        engine_(
            [this](const std::string& text, const std::string& title) {
              messages_ << Q(text);
              titles_ << Q(title);
              displays_at_message_ << Q(engine_.DisplayText());
            },
            [this] { return separator_; }) {}
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  void Press(const QString& keys) {
    if (keys.isEmpty()) return;
    for (const QString& key : Expand(keys).split(", ")) {
      if (key.startsWith("sep=")) {
        separator_ = Std(key.mid(4));
      } else if (key == "decimal") {
        engine_.PressDecimal();
      } else if (key == "CE") {
        engine_.PressCancelEntry();
      } else if (key == "C") {
        engine_.PressCancel();
      } else if (key == "%") {
        engine_.PressPercent();
      } else if (QStringList{"+", "-", "X", "/", "="}.contains(key)) {
        engine_.PressOperator(Std(key));
      } else {
        for (const QChar digit : key) engine_.PressDigit(Std(QString(digit)));
      }
    }
  }

  CalculatorEngine& engine() { return engine_; }
  QString display() const { return Q(engine_.DisplayText()); }
  const QStringList& messages() const { return messages_; }
  const QStringList& titles() const { return titles_; }
  const QStringList& displaysAtMessage() const { return displays_at_message_; }

 private:
  std::string separator_;
  QStringList messages_;
  QStringList titles_;
  QStringList displays_at_message_;
  CalculatorEngine engine_;
};

QString Describe(const CalcValue& value) {
  if (value.IsNumber()) return "number " + quivolex::test::ExactText(value.number());
  if (value.IsText()) return "text " + Q(value.text());
  return "nothing";
}

QString Describe(LastInputKind kind) {
  switch (kind) {
    case LastInputKind::NONE:
      return "NONE";
    case LastInputKind::NUMS:
      return "NUMS";
    case LastInputKind::NEG:
      return "NEG";
    case LastInputKind::OPS:
      return "OPS";
    case LastInputKind::CE:
      return "CE";
  }
  return "?";
}

// The whole state, as one comparable text.
QString StateText(const QString& display, bool decimal, int count, const QString& last,
                  const QString& pending, const QString& accumulator, const QString& operand) {
  return QString("display %1 | decimal %2 | count %3 | last %4 | pending '%5' | acc %6 | op %7")
      .arg(display, decimal ? "true" : "false", QString::number(count), last, pending, accumulator,
           operand);
}

QString State(const CalculatorEngine& engine) {
  return StateText(Q(engine.DisplayText()), engine.DecimalEntered(), engine.OperandCount(),
                   Describe(engine.LastInput()), Q(engine.PendingOperator()),
                   Describe(engine.Accumulator()), Describe(engine.Operand()));
}

}  // namespace

class CalculatorEngineTest : public QObject {
  Q_OBJECT

 private slots:
  void keys_data();
  void keys();
  void state_data();
  void state();
  void messageBeforeDisplayChanges_data();
  void messageBeforeDisplayChanges();
  void invalidCaptionThrowsAndChangesNothing_data();
  void invalidCaptionThrowsAndChangesNothing();
  void separatorChangesBetweenKeys_data();
  void separatorChangesBetweenKeys();
  void separatorLookedUpEachTime();
  void emptyServices();
  void tenThousandDigitEntry();
};

void CalculatorEngineTest::keys_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QString>("display");
  QTest::addColumn<QStringList>("messages");

  struct Row {
    const char* keys;
    const char* display;  // with "." for the separator
    QStringList messages;
  };
  const Row rows[] = {
      // Entry keys.
      {"", "0.", {}},
      {"12", "12.", {}},
      {"123", "123.", {}},
      {"05", "05.", {}},
      {"1, decimal, 5", "1.5", {}},
      {"1, decimal, decimal, 5", "1.5", {}},
      {"5, decimal, 3, decimal, 4", "5.34", {}},
      {"0, decimal, 0", "0.0", {}},
      {"decimal, 5", "0.5", {}},
      {"-", "-0.", {}},
      {"-, 5", "-5.", {}},
      {"-, 53", "-53.", {}},
      {"-, decimal, 5", "-0.5", {}},
      {"5, CE", "0.", {}},
      {"5, CE, 7", "7.", {}},
      {"2, +, 3, =, 3", "3.", {}},
      {"2, +, 3, =, decimal", "0.", {}},
      {"2, +, 3, =, C", "0.", {}},
      // Operators and evaluation.
      {"12, +, 3, =", "15", {}},
      {"5, +", "5.", {}},
      {"2, +, 3, +", "5", {}},
      {"2, +, 3, +, 4, =", "9", {}},
      {"2, +, 3, X, 4, =", "20", {}},
      {"2, +, 3, =, 4, =", "4", {}},
      {"2, +, 3, =, +, 4, =", "9", {}},
      {"2, +, 3, =, -, 1, =", "4", {}},
      {"2, +, 3, =, -, -, 4, =", "9", {}},
      {"9, =", "9.", {}},
      {"=, =", "0.", {}},
      {"+, 5, =", "5.", {}},
      {"-, -", "-0.", {}},
      {"+, -", "-0.", {}},
      {"-, +, 5", "-5.", {}},         // an operator after the sign keeps it
      {"5, CE, -, 3, =", "-3.", {}},  // minus after CE with no operand is a sign
      {"5, X, -", "-", {}},
      {"5, X, -, 3, =", "-15", {}},
      {"5, -, -, 3, =", "8", {}},
      {"5, +, X, 3, =", "15", {}},
      {"1, /, 3, =", "0.333333333333333", {}},
      {"1, /, 3, X, 3, =", "1", {}},
      {"1, /, 3, =, X, 3, =", "0.999999999999999", {}},
      {"5, /, 0, =", "5.", {kDivide}},
      {"5, /, -, 0, =", "5.", {kDivide}},
      {"5, /, 0, decimal, 0*5, =", "5.", {kDivide}},
      {"2, +, 3, =, /, 0, =", "5", {kDivide}},
      {"5, /, 0, =, 2, =", "2", {kDivide}},
      {"5, /, 0, +, 1, =", "6", {kDivide}},
      {"200, %", "2", {}},
      {"-, 5, %", "-0.05", {}},
      {"50, +, 10, %", "0.1", {}},
      {"50, +, 10, %, =", "5", {}},
      {"5, +, 3, %, =", "0.15", {}},
      {"50, +, %, =", "25", {}},
      {"2, +, 3, =, %, =", "0.25", {}},
      {"5, %, 3, =", "0", {}},
      {"5, %, -", "-", {}},
      {"5, %, -, 3, =", "-0.15", {}},
      {"2, +, 3, %, -", "0.06", {}},
      {"5, +, 3, CE, 4, =", "9", {}},
      {"12, +, 3, CE, =", "0.", {}},
      {"5, +, CE, X, 3, =", "0", {}},
      {"5, +, CE, -, 3, =", "-3", {}},
      {"5, +, -, CE, 3, =", "8", {}},
      {"5, CE, +, 3, =", "3.", {}},
      // The count never passes 2: the pending "%" multiplies the accumulator.
      {"2, +, 3, =, 5, %, 3, =", "15", {}},
      {"50, +, 10, %, %, =", "0.05", {}},
      {"50, +, 10, %, %, 2, =", "100", {}},
      // A text that holds no number (the lone sign) reads as zero.
      {"5, X, -, +, 3, =", "0", {}},
      {"5, /, -, +, 3, =", "0", {}},
      {"5, X, -, %", "0", {}},
      {"5, X, -, %, =", "0", {}},
      // Beyond the double range: refused like a division by zero.
      {"9*400, +, 1, =", "9*400.", {kTooLarge}},
      {"1, +, 9*400, =", "1.", {kTooLarge}},
      {"1, +, 9*400, =, 2, =", "2", {kTooLarge}},
      {"1, +, 9*400, +, 2, =", "3", {kTooLarge}},
      {"2, +, 3, =, 9*400, =", "5", {kTooLarge}},
      {"9*400, %", "9*400.", {kTooLarge}},
      {"9*400, %, CE, 4, +, 1, =", "5", {kTooLarge}},
      {"5, %, 9*400, =", "0", {kTooLarge}},
      {"9*308, +, 9*308, =", "9*308.", {kTooLarge}},
      {"5, X, 1, 0*200, X, 1, 0*200, X", "5E+200", {kTooLarge}},
      {"5, X, 1, 0*200, =, X, 1, 0*200, =", "5E+200", {kTooLarge}},
      {"-, 1, 0*300, /, 0, decimal, 0*10, 1, =",
       "-1"
       "0*300.",
       {kTooLarge}},
      {"5, /, 9*400, =", "5.", {kTooLarge}},
      // The zero divisor is found before the accumulator, itself too large, is read.
      {"9*400, /, 0, =", "9*400.", {kDivide}},
      {"1, 0*308, X, 1, =", "1E+308", {}},
      // Below the smallest double: what IEEE arithmetic gives, read back from the display.
      {"decimal, 0*299, 1, /, 1, 0*23, =", "9.88131291682493E-324", {}},
      {"decimal, 0*299, 1, /, 1, 0*23, =, /, 2, =", "4.94065645841247E-324", {}},
      {"decimal, 0*299, 1, /, 1, 0*23, =, /, 4, =", "0", {}},
      {"decimal, 0*322, 5, %", "0", {}},
      {"decimal, 0*400, 1, X, 2, =", "0", {}},
  };
  for (const QString& separator : {QString("."), QString(","), QString(kArabicSeparator)}) {
    for (const Row& row : rows) {
      QTest::addRow("%s [%s]", *row.keys ? row.keys : "no key", qPrintable(separator))
          << row.keys << separator << Expand(row.display).replace(".", separator) << row.messages;
    }
  }
}

void CalculatorEngineTest::keys() {
  QFETCH(QString, keys);
  QFETCH(QString, separator);
  QFETCH(QString, display);
  QFETCH(QStringList, messages);
  Harness harness(Std(separator));
  harness.Press(keys);
  QCOMPARE(harness.display(), display);
  QCOMPARE(harness.messages(), messages);
  for (const QString& title : harness.titles()) QCOMPARE(title, "Calculator");
}

void CalculatorEngineTest::state_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("state");

  struct Row {
    const char* name;
    const char* keys;
    const char* display;
    bool decimal;
    int count;
    const char* last;
    const char* pending;
    const char* accumulator;
    const char* operand;
  };
  const Row rows[] = {
      {"start", "", "0.", false, 0, "NONE", " ", "nothing", "nothing"},
      {"a digit", "5", "5.", false, 0, "NUMS", " ", "nothing", "nothing"},
      {"the decimal key", "1, decimal", "1.", true, 0, "NUMS", " ", "nothing", "nothing"},
      {"the first operand is kept as a text", "5, +", "5.", false, 1, "OPS", "+", "text 5.",
       "nothing"},
      {"minus at the start is a sign", "-", "-0.", false, 0, "NEG", " ", "nothing", "nothing"},
      {"minus after an operator is a sign and keeps the operator", "5, X, -", "-", false, 1, "NEG",
       "X", "text 5.", "nothing"},
      {"an evaluation stores a number", "2, +, 3, +", "5", false, 1, "OPS", "+", "number 5",
       "text 3."},
      {"equals stores the operand as a number", "2, +, 3, =, 4, =", "4", false, 1, "OPS", "=",
       "number 4", "text 4."},
      {"CE clears the entry only", "5, +, 3, CE", "0.", false, 1, "CE", "+", "text 5.", "nothing"},
      {"CE ends a fraction", "1, decimal, 5, CE", "0.", false, 0, "CE", " ", "nothing", "nothing"},
      {"C clears everything", "2, +, 3, =, C", "0.", false, 0, "NONE", " ", "number 0", "number 0"},
      {"percent counts an operand", "5, %", "0.05", false, 1, "OPS", "%", "nothing", "nothing"},
      {"the count stops at 2", "2, +, 3, =, 5, %, %", "0.0005", false, 2, "OPS", "%", "number 5",
       "text 3."},
      {"a refused division keeps the accumulator", "5, /, 0, =", "5.", false, 1, "OPS", "=",
       "text 5.", "text 0."},
      {"a refused evaluation makes an empty accumulator zero", "5, %, 9*400, X", "0", false, 1,
       "OPS", "X", "number 0", "text 9*400."},
      {"a refused percent changes nothing", "9*400, %", "9*400.", false, 0, "NUMS", " ", "nothing",
       "nothing"},
  };
  for (const Row& row : rows) {
    QTest::newRow(row.name) << row.keys
                            << Expand(StateText(row.display, row.decimal, row.count, row.last,
                                                row.pending, row.accumulator, row.operand));
  }
}

void CalculatorEngineTest::state() {
  QFETCH(QString, keys);
  QFETCH(QString, state);
  Harness harness(".");
  harness.Press(keys);
  QCOMPARE(State(harness.engine()), state);
}

void CalculatorEngineTest::messageBeforeDisplayChanges_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("displayAtMessage");
  QTest::addColumn<QString>("displayAfter");
  QTest::newRow("division by zero") << "5, /, 0, ="
                                    << "0."
                                    << "5.";
  QTest::newRow("division by signed zero") << "5, /, -, 0, ="
                                           << "-0."
                                           << "5.";
  QTest::newRow("result too large")
      << "5, X, 1, 0*200, =, X, 1, 0*200, +" << Expand("10*200.") << "5E+200";
}

void CalculatorEngineTest::messageBeforeDisplayChanges() {
  QFETCH(QString, keys);
  QFETCH(QString, displayAtMessage);
  QFETCH(QString, displayAfter);
  Harness harness(".");
  harness.Press(keys);
  QCOMPARE(harness.displaysAtMessage(), QStringList{displayAtMessage});
  QCOMPARE(harness.display(), displayAfter);
}

void CalculatorEngineTest::invalidCaptionThrowsAndChangesNothing_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<bool>("digit");
  QTest::addColumn<QString>("caption");
  for (const char* keys : {"", "5, X, -", "2, +, 3, =", "1, decimal"}) {
    for (const char* caption : {"x", "10", "", " 1", "a"}) {
      QTest::addRow("digit '%s' after '%s'", caption, keys) << keys << true << caption;
    }
    for (const char* caption : {"*", "x", "", "++", "%", "C", "+ "}) {
      QTest::addRow("operator '%s' after '%s'", caption, keys) << keys << false << caption;
    }
  }
  QTest::newRow("Arabic-Indic digit one") << "" << true << QString(QChar(0x0661));
}

void CalculatorEngineTest::invalidCaptionThrowsAndChangesNothing() {
  QFETCH(QString, keys);
  QFETCH(bool, digit);
  QFETCH(QString, caption);
  Harness harness(".");
  harness.Press(keys);
  const QString before = State(harness.engine());
  const std::string text = Std(caption);
  if (digit) {
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, harness.engine().PressDigit(text));
  } else {
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, harness.engine().PressOperator(text));
  }
  QCOMPARE(State(harness.engine()), before);
}

// The separator is asked for each time, so it may change between keys; nothing breaks then, and
// C starts afresh with the new one.
void CalculatorEngineTest::separatorChangesBetweenKeys_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("display");
  QTest::newRow("digits after a change: the whole display is the head") << "sep=,, 12, sep=., 3"
                                                                        << "12,3.";
  QTest::newRow("digits after the fraction began") << "sep=,, 1, decimal, sep=., 5"
                                                   << "1,5";
  QTest::newRow("operands in the old separator read as zero")
      << "sep=,, 1, decimal, 5, +, 2, sep=., ="
      << "0";
  QTest::newRow("a result kept as a number shows in the new separator")
      << "2, +, 3, +, sep=,, 1, decimal, 5, ="
      << "6,5";
  QTest::newRow("C starts afresh") << "sep=,, 12, +, 3, sep=" + QString(kArabicSeparator) + ", C"
                                   << "0" + QString(kArabicSeparator);
  QTest::newRow("an unusable separator falls back to the point")
      << "sep=,, 1, decimal, 5, sep=, +, 1, decimal, 5, ="
      << "1.5";
  QTest::newRow("a separator holding a digit falls back to the point")
      << "sep=7, 1, decimal, 5, X, 2, ="
      << "3";
}

void CalculatorEngineTest::separatorChangesBetweenKeys() {
  QFETCH(QString, keys);
  QFETCH(QString, display);
  Harness harness(".");
  harness.Press(keys);
  QCOMPARE(harness.display(), display);
}

void CalculatorEngineTest::separatorLookedUpEachTime() {
  int lookups = 0;
  CalculatorEngine engine(nullptr, [&] {
    ++lookups;
    return std::string(",");
  });
  const int after_construction = lookups;
  engine.PressDecimal();
  QCOMPARE(Q(engine.DecimalSeparatorText()), ",");
  QVERIFY(lookups >= after_construction + 2);
}

void CalculatorEngineTest::emptyServices() {
  CalculatorEngine engine(nullptr, nullptr);
  QCOMPARE(Q(engine.DisplayText()), "0.");
  engine.PressDigit("5");
  engine.PressOperator("/");
  engine.PressDigit("0");
  engine.PressOperator("=");
  QCOMPARE(Q(engine.DisplayText()), "5.");
}

// The engine sets no limit on the number of digits and keeps them all.
void CalculatorEngineTest::tenThousandDigitEntry() {
  for (const char* separator : {".", kArabicSeparator}) {
    Harness harness(separator);
    harness.Press("1, 2*9999");
    QCOMPARE(harness.display(), "1" + QString(9999, '2') + separator);
    harness.Press("decimal, 3*10000");
    QCOMPARE(harness.display(), "1" + QString(9999, '2') + separator + QString(10000, '3'));
  }
}

QTEST_APPLESS_MAIN(CalculatorEngineTest)
#include "calculator_engine_test.moc"
