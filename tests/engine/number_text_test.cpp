// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The number texts: separator, fixed texts, conversions and the value cell.

#include <QtTest>

#include <clocale>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/number_text.h"
#include "tests/exact_double.h"

using quivolex::CalcValue;
using quivolex::test::Exact;

namespace {

constexpr const char* kArabicSeparator = "\u066B";

std::string Std(const QString& text) { return text.toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Repeat(char c, int times) { return QString(times, QChar(c)); }

// The same text with "." replaced by the separator.
QString InLocale(QString text, const QString& separator) { return text.replace(".", separator); }

enum class Failure { kNone, kConversion, kOverflow };

// The glibc locales this suite sets the C library to, compiled once for the whole test run by the
// test compile_test_locales, which ctest runs first; given to glibc through LOCPATH.
constexpr const char* kCompiledLocales = QUIVOLEX_TEST_LOCALE_DIR;

// The name of the compiled locale `locale`.UTF-8, or "" when the test run did not compile it.
QString CompiledLocale(const QString& locale) {
  const QString name = locale + ".UTF-8";
  return QFileInfo(QDir(kCompiledLocales).filePath(name)).isDir() ? name : QString();
}

QByteArray NotCompiled(const QString& locale) {
  return QString("%1.UTF-8 is not compiled in %2 (the test compile_test_locales makes it)")
      .arg(locale, kCompiledLocales)
      .toLocal8Bit();
}

}  // namespace

Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(quivolex::CalcValue)

class NumberTextTest : public QObject {
  Q_OBJECT

 private slots:
  void textToNumber_data();
  void textToNumber();
  void textToNumberRejects_data();
  void textToNumberRejects();
  void numberToText_data();
  void numberToText();
  void numberToTextRefusesNonFinite();
  void numberToTextReadsBack_data();
  void numberToTextReadsBack();
  void fixedTexts();
  void decimalSeparatorText_data();
  void decimalSeparatorText();
  void decimalSeparatorTextOfNoSource();
  void conversionsIgnoreTheCLibraryLocale();
  void valueCell();
  void valueConversionFails();
  void valueToNumberAndText_data();
  void valueToNumberAndText();
};

void NumberTextTest::textToNumber_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<double>("number");

  // The expected numbers are the compiler's reading of the same digits.
  const double least = std::numeric_limits<double>::denorm_min();
  struct Row {
    const char* name;
    QString text;
    double number;
  };
  const Row rows[] = {
      {"trailing separator", "5.", 5},
      {"leading zero", "05.", 5},
      {"zeros after the separator", "0.0", 0},
      {"signed zero", "-0.", -0.0},
      {"negative fraction", "-0.5", -0.5},
      {"whole number without separator", "123", 123},
      {"many zeros after the separator", "2.50000", 2.5},
      {"exponent form, large", "-2.5E+100", -2.5e100},
      {"exponent form, small", "1.5E-07", 1.5e-7},
      {"exponent form without fraction", "1E+15", 1e15},
      {"largest double in display form", "1.7976931348623E+308", 1.7976931348623e308},
      {"subnormal just below the least normal", "2.2250738585072E-308", 2.2250738585072e-308},
      {"negative subnormal as displayed", "-9.99999999999997E-311", -9.99999999999997e-311},
      {"long entry reads as a subnormal", "0." + Repeat('0', 315) + "3", 3e-316},
      {"least subnormal as displayed", "4.94065645841247E-324", least},
      {"nearest is the least subnormal", "2.5E-324", least},
      {"long entry reads as the least subnormal", "0." + Repeat('0', 323) + "5", least},
      {"underflow to zero", "1E-400", 0},
      {"underflow to negative zero", "-2.4E-324", -0.0},
      {"long entry underflows to zero", "0." + Repeat('0', 400) + "1", 0},
      {"309 whole digits within range", "1" + Repeat('0', 308) + ".", 1e308},
  };
  for (const QString& separator : {QString("."), QString(","), QString(kArabicSeparator)}) {
    for (const Row& row : rows) {
      QTest::addRow("%s [%s]", row.name, qPrintable(separator))
          << InLocale(row.text, separator) << separator << row.number;
    }
  }
  QTest::newRow("twelve comma five") << "12,5"
                                     << "," << 12.5;
}

void NumberTextTest::textToNumber() {
  QFETCH(QString, text);
  QFETCH(QString, separator);
  QFETCH(double, number);
  QCOMPARE(Exact(quivolex::TextToNumber(Std(text), Std(separator))), Exact(number));
}

void NumberTextTest::textToNumberRejects_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<Failure>("failure");

  const QString dot = ".";
  QTest::newRow("lone sign") << "-" << dot << Failure::kConversion;
  QTest::newRow("empty") << "" << dot << Failure::kConversion;
  QTest::newRow("separator alone") << "." << dot << Failure::kConversion;
  QTest::newRow("no digit before the separator") << ".5" << dot << Failure::kConversion;
  QTest::newRow("leading plus") << "+5" << dot << Failure::kConversion;
  QTest::newRow("leading blank") << " 5" << dot << Failure::kConversion;
  QTest::newRow("trailing blank") << "5 " << dot << Failure::kConversion;
  QTest::newRow("two separators") << "5.." << dot << Failure::kConversion;
  QTest::newRow("double sign") << "--5" << dot << Failure::kConversion;
  QTest::newRow("other locale's separator") << "1,5" << dot << Failure::kConversion;
  QTest::newRow("dot in a comma locale") << "1.5"
                                         << "," << Failure::kConversion;
  QTest::newRow("half of a multi-byte separator")
      << QString("1") + QChar(0x066C) + "5" << kArabicSeparator << Failure::kConversion;
  QTest::newRow("thousands separator") << "1'000" << dot << Failure::kConversion;
  QTest::newRow("lower-case exponent") << "1e+15" << dot << Failure::kConversion;
  QTest::newRow("exponent without sign") << "1E15" << dot << Failure::kConversion;
  QTest::newRow("one exponent digit") << "1E+5" << dot << Failure::kConversion;
  QTest::newRow("four exponent digits") << "1E+1000" << dot << Failure::kConversion;
  QTest::newRow("two digits before an exponent") << "12E+15" << dot << Failure::kConversion;
  QTest::newRow("zero before an exponent") << "0E+00" << dot << Failure::kConversion;
  QTest::newRow("separator without digits before an exponent")
      << "1.E+15" << dot << Failure::kConversion;
  QTest::newRow("infinity") << "inf" << dot << Failure::kConversion;
  QTest::newRow("not a number") << "nan" << dot << Failure::kConversion;
  QTest::newRow("hexadecimal") << "0x10" << dot << Failure::kConversion;
  QTest::newRow("other digits") << QString(QChar(0x0661)) << dot << Failure::kConversion;
  QTest::newRow("400 nines") << Repeat('9', 400) + "." << dot << Failure::kOverflow;
  QTest::newRow("negative 400 nines") << "-" + Repeat('9', 400) << dot << Failure::kOverflow;
  QTest::newRow("just beyond the largest double, as displayed")
      << "1.79769313486232E+308" << dot << Failure::kOverflow;
  QTest::newRow("exponent beyond the range") << "1E+309" << dot << Failure::kOverflow;
}

void NumberTextTest::textToNumberRejects() {
  QFETCH(QString, text);
  QFETCH(QString, separator);
  QFETCH(Failure, failure);
  Failure got = Failure::kNone;
  try {
    quivolex::TextToNumber(Std(text), Std(separator));
  } catch (const quivolex::ConversionError&) {
    got = Failure::kConversion;
  } catch (const quivolex::OverflowError&) {
    got = Failure::kOverflow;
  }
  QCOMPARE(got, failure);
}

void NumberTextTest::numberToText_data() {
  QTest::addColumn<double>("number");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QString>("text");

  struct Row {
    const char* name;
    double number;
    const char* text;
  };
  const Row rows[] = {
      {"whole number has no separator", 8, "8"},
      {"negative whole number", -15, "-15"},
      {"one tenth", 0.1, "0.1"},
      {"one third, 15 digits", 1.0 / 3, "0.333333333333333"},
      {"two thirds, rounded at the 15th digit", 2.0 / 3, "0.666666666666667"},
      {"one half", 0.5, "0.5"},
      {"no trailing zeros", 2.5, "2.5"},
      {"negative zero", -0.0, "0"},
      {"zero", 0.0, "0"},
      {"largest plain number", 999999999999999, "999999999999999"},
      {"exponent form from 1E+15", 1e15, "1E+15"},
      {"tie rounded to even, down", 1000000000000005, "1E+15"},
      {"tie rounded to even, up", 1000000000000015, "1.00000000000002E+15"},
      {"plain tie rounded to even", 123456789012344.5, "123456789012344"},
      {"plain tie rounded to even, up", 123456789012345.5, "123456789012346"},
      {"smallest plain magnitude", 0.0001, "0.0001"},
      {"exponent form below 1E-04", 0.00001, "1E-05"},
      {"two exponent digits", 1.5e-7, "1.5E-07"},
      {"three exponent digits", -2.5e100, "-2.5E+100"},
      {"largest double", std::numeric_limits<double>::max(), "1.79769313486232E+308"},
      {"subnormal, 15 digits of its exact value", 1e-310, "9.99999999999997E-311"},
      {"least subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
  };
  for (const QString& separator : {QString("."), QString(","), QString(kArabicSeparator)}) {
    for (const Row& row : rows) {
      QTest::addRow("%s [%s]", row.name, qPrintable(separator))
          << row.number << separator << InLocale(row.text, separator);
    }
  }
}

void NumberTextTest::numberToText() {
  QFETCH(double, number);
  QFETCH(QString, separator);
  QFETCH(QString, text);
  QCOMPARE(QString::fromStdString(quivolex::NumberToText(number, Std(separator))), text);
}

void NumberTextTest::numberToTextRefusesNonFinite() {
  QVERIFY_THROWS_EXCEPTION(quivolex::OverflowError,
                           quivolex::NumberToText(std::numeric_limits<double>::infinity(), "."));
  QVERIFY_THROWS_EXCEPTION(quivolex::OverflowError,
                           quivolex::NumberToText(std::numeric_limits<double>::quiet_NaN(), "."));
}

// Every text NumberToText writes is one TextToNumber reads, as the double nearest to its 15
// digits, which NumberToText writes as the same text again.
void NumberTextTest::numberToTextReadsBack_data() {
  QTest::addColumn<double>("number");
  QTest::addColumn<double>("read");
  QTest::addColumn<QString>("separator");
  const struct {
    double number;
    double read;
  } rows[] = {
      {1.0 / 3, 0.333333333333333},
      {-1e-300, -1e-300},
      {6.02214076e23, 6.02214076e23},
      {123.456, 123.456},
      {1e-5, 1e-5},
      {-9.99e99, -9.99e99},
      {std::numeric_limits<double>::min(), 2.2250738585072e-308},  // read as a subnormal
      {-3e-316, -3e-316},
      {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::denorm_min()},
  };
  for (const auto& row : rows) {
    for (const QString& separator : {QString("."), QString(kArabicSeparator)}) {
      QTest::addRow("%g [%s]", row.number, qPrintable(separator))
          << row.number << row.read << separator;
    }
  }
}

void NumberTextTest::numberToTextReadsBack() {
  QFETCH(double, number);
  QFETCH(double, read);
  QFETCH(QString, separator);
  const std::string text = quivolex::NumberToText(number, Std(separator));
  const double got = quivolex::TextToNumber(text, Std(separator));
  QCOMPARE(Exact(got), Exact(read));
  QCOMPARE(quivolex::NumberToText(got, Std(separator)), text);
}

void NumberTextTest::fixedTexts() {
  QCOMPARE(Q(quivolex::ZeroText(".")), "0.");
  QCOMPARE(Q(quivolex::ZeroText(",")), "0,");
  QCOMPARE(Q(quivolex::NegativeZeroText(".")), "-0.");
  QCOMPARE(Q(quivolex::NegativeZeroText(kArabicSeparator)), QString("-0") + kArabicSeparator);
}

void NumberTextTest::decimalSeparatorText_data() {
  QTest::addColumn<QString>("given");
  QTest::addColumn<QString>("used");
  QTest::newRow("point") << "."
                         << ".";
  QTest::newRow("comma") << ","
                         << ",";
  QTest::newRow("multi-byte") << kArabicSeparator << kArabicSeparator;
  QTest::newRow("several characters") << "::"
                                      << "::";
  QTest::newRow("empty falls back") << ""
                                    << ".";
  QTest::newRow("digit falls back") << "5"
                                    << ".";
  QTest::newRow("minus falls back") << "-"
                                    << ".";
  QTest::newRow("plus falls back") << "+"
                                   << ".";
  QTest::newRow("exponent letter falls back") << "E"
                                              << ".";
  QTest::newRow("a digit inside falls back") << "a1"
                                             << ".";
}

void NumberTextTest::decimalSeparatorText() {
  QFETCH(QString, given);
  QFETCH(QString, used);
  const std::string text = Std(given);
  QCOMPARE(QString::fromStdString(quivolex::DecimalSeparatorText([&] { return text; })), used);
}

void NumberTextTest::decimalSeparatorTextOfNoSource() {
  QCOMPARE(Q(quivolex::DecimalSeparatorText(quivolex::SeparatorSource())), ".");
}

// The window's toolkit sets the C library's locale to the user's; the conversions still read and
// write only the separator they are given.
void NumberTextTest::conversionsIgnoreTheCLibraryLocale() {
  const QString name = CompiledLocale("de_DE");
  QVERIFY2(!name.isEmpty(), NotCompiled("de_DE").constData());
  qputenv("LOCPATH", kCompiledLocales);
  const bool set = std::setlocale(LC_ALL, qPrintable(name)) != nullptr;
  char c_library[16] = "";
  std::snprintf(c_library, sizeof c_library, "%.15G", 0.5);
  const QString written = Q(quivolex::NumberToText(0.5, "."));
  double read = 0;
  try {
    read = quivolex::TextToNumber("2.5", ".");
  } catch (const std::exception&) {
  }
  std::setlocale(LC_ALL, "C");
  qunsetenv("LOCPATH");
  QVERIFY(set);
  QCOMPARE(QString(c_library), "0,5");  // the C library does write the comma now
  QCOMPARE(written, "0.5");
  QCOMPARE(Exact(read), Exact(2.5));
}

void NumberTextTest::valueCell() {
  const CalcValue nothing;
  QVERIFY(nothing.IsNothing() && !nothing.IsNumber() && !nothing.IsText());
  const CalcValue number = CalcValue::Number(5);
  QVERIFY(number.IsNumber() && !number.IsNothing() && !number.IsText());
  QCOMPARE(Exact(number.number()), Exact(5.0));
  const CalcValue text = CalcValue::Text("5.");
  QVERIFY(text.IsText() && !text.IsNothing() && !text.IsNumber());
  QCOMPARE(Q(text.text()), "5.");
  QVERIFY(number != text);
  QVERIFY(CalcValue::Text("5.") == text);
}

void NumberTextTest::valueConversionFails() {
  QVERIFY_THROWS_EXCEPTION(quivolex::ConversionError,
                           quivolex::ValueToNumber(CalcValue::Text("-"), "."));
  QVERIFY_THROWS_EXCEPTION(quivolex::ConversionError, quivolex::IsZero(CalcValue::Text("-"), "."));
  QVERIFY_THROWS_EXCEPTION(quivolex::OverflowError,
                           quivolex::IsZero(CalcValue::Text(std::string(400, '9') + "."), "."));
}

void NumberTextTest::valueToNumberAndText_data() {
  QTest::addColumn<CalcValue>("cell");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<double>("number");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("zero");

  QTest::newRow("nothing") << CalcValue() << "." << 0.0 << "" << true;
  QTest::newRow("number 5") << CalcValue::Number(5) << "." << 5.0 << "5" << false;
  QTest::newRow("number one half, comma") << CalcValue::Number(0.5) << "," << 0.5 << "0,5" << false;
  QTest::newRow("number negative zero") << CalcValue::Number(-0.0) << "." << -0.0 << "0" << true;
  QTest::newRow("text 5. stays as captured")
      << CalcValue::Text("5.") << "." << 5.0 << "5." << false;
  QTest::newRow("text -0.5") << CalcValue::Text("-0.5") << "." << -0.5 << "-0.5" << false;
  QTest::newRow("text signed zero with many zeros")
      << CalcValue::Text("-0.000") << "." << -0.0 << "-0.000" << true;
  QTest::newRow("text zero comma") << CalcValue::Text("00,") << "," << 0.0 << "00," << true;
  QTest::newRow("text one hundredth") << CalcValue::Text("0.01") << "." << 0.01 << "0.01" << false;
}

void NumberTextTest::valueToNumberAndText() {
  QFETCH(CalcValue, cell);
  QFETCH(QString, separator);
  QFETCH(double, number);
  QFETCH(QString, text);
  QFETCH(bool, zero);
  QCOMPARE(Exact(quivolex::ValueToNumber(cell, Std(separator))), Exact(number));
  QCOMPARE(QString::fromStdString(quivolex::ValueToText(cell, Std(separator))), text);
  QCOMPARE(quivolex::IsZero(cell, Std(separator)), zero);
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "number_text_test.moc"
