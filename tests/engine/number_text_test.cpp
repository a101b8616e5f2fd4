// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The number texts: separator, fixed texts, conversions and the value cell.

#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/number_text.h"

using quivolex::CalcValue;

namespace {

constexpr const char* kArabicSeparator = "\u066B";

std::string Std(const QString& text) { return text.toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Repeat(char c, int times) { return QString(times, QChar(c)); }

// The same text with "." replaced by the separator.
QString InLocale(QString text, const QString& separator) { return text.replace(".", separator); }

enum class Failure { kNone, kConversion, kOverflow };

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
  void systemDecimalSeparator();
  void systemDecimalSeparatorOfUserLocale_data();
  void systemDecimalSeparatorOfUserLocale();
  void conversionsIgnoreTheCLibraryLocale();
  void valueCell();
  void valueConversionFails();
  void valueToNumberAndText_data();
  void valueToNumberAndText();

 private:
  // Compiles the glibc locale `locale`.UTF-8 (once) into locales_ and returns its name, or ""
  // when localedef cannot (glibc's locale sources come with the Debian package "locales").
  QString CompiledLocale(const QString& locale);

  QTemporaryDir locales_;
};

void NumberTextTest::textToNumber_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<double>("number");
  QTest::addColumn<bool>("negative");  // the sign bit, which tells -0 from 0

  const double least = std::numeric_limits<double>::denorm_min();
  struct Row {
    const char* name;
    QString text;
    double number;
    bool negative;
  };
  const Row rows[] = {
      {"trailing separator", "5.", 5, false},
      {"leading zero", "05.", 5, false},
      {"zeros after the separator", "0.0", 0, false},
      {"signed zero", "-0.", 0, true},
      {"negative fraction", "-0.5", -0.5, true},
      {"whole number without separator", "123", 123, false},
      {"many zeros after the separator", "2.50000", 2.5, false},
      {"exponent form, large", "-2.5E+100", -2.5e100, true},
      {"exponent form, small", "1.5E-07", 1.5e-7, false},
      {"exponent form without fraction", "1E+15", 1e15, false},
      {"largest double in display form", "1.7976931348623E+308", 1.7976931348623e308, false},
      {"least subnormal as displayed", "4.94065645841247E-324", least, false},
      {"nearest is the least subnormal", "2.5E-324", least, false},
      {"underflow to zero", "1E-400", 0, false},
      {"underflow to negative zero", "-2.4E-324", 0, true},
      {"long entry underflows to zero", "0." + Repeat('0', 400) + "1", 0, false},
      {"long entry reads as a subnormal", "0." + Repeat('0', 323) + "5", least, false},
      {"309 whole digits within range", "1" + Repeat('0', 308) + ".", 1e308, false},
  };
  for (const QString& separator : {QString("."), QString(","), QString(kArabicSeparator)}) {
    for (const Row& row : rows) {
      QTest::addRow("%s [%s]", row.name, qPrintable(separator))
          << InLocale(row.text, separator) << separator << row.number << row.negative;
    }
  }
  QTest::newRow("twelve comma five") << "12,5"
                                     << "," << 12.5 << false;
}

void NumberTextTest::textToNumber() {
  QFETCH(QString, text);
  QFETCH(QString, separator);
  QFETCH(double, number);
  QFETCH(bool, negative);
  const double read = quivolex::TextToNumber(Std(text), Std(separator));
  QCOMPARE(read, number);
  QCOMPARE(std::signbit(read), negative);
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

// Every text NumberToText writes is one TextToNumber reads, to the same 15 digits.
void NumberTextTest::numberToTextReadsBack_data() {
  QTest::addColumn<double>("number");
  QTest::addColumn<QString>("separator");
  for (const double number :
       {1.0 / 3, -1e-300, 6.02214076e23, 123.456, 1e-5, -9.99e99,
        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min()}) {
    for (const QString& separator : {QString("."), QString(kArabicSeparator)}) {
      QTest::addRow("%g [%s]", number, qPrintable(separator)) << number << separator;
    }
  }
}

void NumberTextTest::numberToTextReadsBack() {
  QFETCH(double, number);
  QFETCH(QString, separator);
  const std::string text = quivolex::NumberToText(number, Std(separator));
  const double read = quivolex::TextToNumber(text, Std(separator));
  QCOMPARE(quivolex::NumberToText(read, Std(separator)), text);
  QVERIFY(std::abs(read - number) <= std::abs(number) * 1e-14);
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

void NumberTextTest::systemDecimalSeparator() {
  QCOMPARE(Q(quivolex::DecimalSeparatorText(quivolex::SeparatorSource())), ".");
  qputenv("LC_ALL", "C");
  QCOMPARE(Q(quivolex::SystemDecimalSeparator()), ".");
  // A locale that does not exist cannot be made; the separator is then ".".
  qputenv("LC_ALL", "xx_NOWHERE.UTF-8");
  QCOMPARE(Q(quivolex::SystemDecimalSeparator()), ".");
  qunsetenv("LC_ALL");
}

QString NumberTextTest::CompiledLocale(const QString& locale) {
  const QString name = locale + ".UTF-8";
  if (QFileInfo(locales_.filePath(name)).isDir()) return name;
  if (!locales_.isValid()) return {};
  QProcess localedef;
  localedef.start("localedef", {"-c", "-i", locale, "-f", "UTF-8", locales_.filePath(name)});
  if (!localedef.waitForFinished(60000) || !QFileInfo(locales_.filePath(name)).isDir()) return {};
  return name;
}

// The user locale's separator, from locales compiled for the test.
void NumberTextTest::systemDecimalSeparatorOfUserLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("separator");
  QTest::newRow("comma") << "de_DE"
                         << ",";
  QTest::newRow("multi-byte") << "ps_AF" << kArabicSeparator;
}

void NumberTextTest::systemDecimalSeparatorOfUserLocale() {
  QFETCH(QString, locale);
  QFETCH(QString, separator);
  const QString name = CompiledLocale(locale);
  if (name.isEmpty()) {
    QSKIP("localedef could not compile the locale (is the package \"locales\" installed?)");
  }
  qputenv("LOCPATH", locales_.path().toLocal8Bit());
  qputenv("LC_ALL", name.toLocal8Bit());
  const std::string got = quivolex::SystemDecimalSeparator();
  qunsetenv("LC_ALL");
  qunsetenv("LOCPATH");
  QCOMPARE(Q(got), separator);
}

// The window's toolkit sets the C library's locale to the user's; the conversions still read and
// write only the separator they are given.
void NumberTextTest::conversionsIgnoreTheCLibraryLocale() {
  const QString name = CompiledLocale("de_DE");
  if (name.isEmpty()) {
    QSKIP("localedef could not compile the locale (is the package \"locales\" installed?)");
  }
  qputenv("LOCPATH", locales_.path().toLocal8Bit());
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
  QCOMPARE(read, 2.5);
}

void NumberTextTest::valueCell() {
  const CalcValue nothing;
  QVERIFY(nothing.IsNothing() && !nothing.IsNumber() && !nothing.IsText());
  const CalcValue number = CalcValue::Number(5);
  QVERIFY(number.IsNumber() && !number.IsNothing() && !number.IsText());
  QCOMPARE(number.number(), 5.0);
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
      << CalcValue::Text("-0.000") << "." << 0.0 << "-0.000" << true;
  QTest::newRow("text zero comma") << CalcValue::Text("00,") << "," << 0.0 << "00," << true;
  QTest::newRow("text one hundredth") << CalcValue::Text("0.01") << "." << 0.01 << "0.01" << false;
}

void NumberTextTest::valueToNumberAndText() {
  QFETCH(CalcValue, cell);
  QFETCH(QString, separator);
  QFETCH(double, number);
  QFETCH(QString, text);
  QFETCH(bool, zero);
  QCOMPARE(quivolex::ValueToNumber(cell, Std(separator)), number);
  QCOMPARE(QString::fromStdString(quivolex::ValueToText(cell, Std(separator))), text);
  QCOMPARE(quivolex::IsZero(cell, Std(separator)), zero);
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "number_text_test.moc"
