// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The windows in the user's language. The suite runs once per user environment (LANG=C.UTF-8,
// de_DE.UTF-8, fr_FR.UTF-8, es_ES.UTF-8, which Qt reads itself; a user who prefers English and
// names German after it, LANGUAGE=en_US:de; LC_ALL=C with LANGUAGE=fr, which gettext answers in
// English), and QUIVOLEX_EXPECTED_LANGUAGE (en, de, fr, es) tells each run which column of the
// tables every text the user sees or a screen reader speaks must match; English must be exactly the
// texts as written.

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/main_window.h"
#include "ui/program_settings.h"
#include "ui/user_language.h"

namespace quivolex {
namespace {

using test::FindControl;

enum Language { kEnglish, kGerman, kFrench, kSpanish };

struct Texts {
  const char* english;
  const char* german;
  const char* french;
  const char* spanish;
};

// The language this run of the suite expects the windows in.
Language UserLanguage() {
  const QString expected = qEnvironmentVariable("QUIVOLEX_EXPECTED_LANGUAGE");
  if (expected == QLatin1String("de")) return kGerman;
  if (expected == QLatin1String("fr")) return kFrench;
  if (expected == QLatin1String("es")) return kSpanish;
  return kEnglish;
}

QString Expected(const Texts& texts) {
  const char* const columns[] = {texts.english, texts.german, texts.french, texts.spanish};
  return QString::fromUtf8(columns[UserLanguage()]);
}

// The access key of a menu caption: the letter after its one "&".
QChar AccessKey(const QString& caption) {
  const qsizetype at = caption.indexOf(QLatin1Char('&'));
  return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
}

QString AccessibleText(QObject* control, QAccessible::Text kind) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible != nullptr ? accessible->text(kind) : QString();
}

// Sets the locale variables for as long as it lives, and then puts back what was there.
class LocaleVariables {
 public:
  LocaleVariables(const QByteArray& lc_all, const QByteArray& lc_messages, const QByteArray& lang) {
    const QByteArray values[] = {lc_all, lc_messages, lang};
    for (int i = 0; i < 3; ++i) {
      saved_[i] = qgetenv(kNames[i]);
      was_set_[i] = qEnvironmentVariableIsSet(kNames[i]);
      Set(kNames[i], values[i]);
    }
  }
  ~LocaleVariables() {
    for (int i = 0; i < 3; ++i) Set(kNames[i], was_set_[i] ? saved_[i] : QByteArray());
  }

 private:
  static void Set(const char* name, const QByteArray& value) {
    if (value.isEmpty()) {
      qunsetenv(name);
    } else {
      qputenv(name, value);
    }
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  QByteArray saved_[3];
  bool was_set_[3] = {};
};

class UserLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(QStringList({"en", "de", "fr", "es"})
                 .contains(qEnvironmentVariable("QUIVOLEX_EXPECTED_LANGUAGE")),
             "QUIVOLEX_EXPECTED_LANGUAGE names no language of the program");
    InstallProgramSettings();
    main_window_ = test::OpenCalculator();
    QVERIFY(main_window_);
  }

  void cleanupTestCase() { test::CloseAllWindows(); }

  // The locale of messages as gettext finds it: the first of LC_ALL, LC_MESSAGES and LANG that is
  // set and not empty. An empty cell leaves the variable unset.
  void messagesLocaleIsC_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<bool>("isC");
    QTest::newRow("LC_ALL=C over a French LANG")
        << QByteArray("C") << QByteArray() << QByteArray("fr_FR.UTF-8") << true;
    QTest::newRow("LC_ALL=POSIX") << QByteArray("POSIX") << QByteArray() << QByteArray() << true;
    QTest::newRow("LANG=C") << QByteArray() << QByteArray() << QByteArray("C") << true;
    QTest::newRow("LC_MESSAGES=C over a French LANG")
        << QByteArray() << QByteArray("C") << QByteArray("fr_FR.UTF-8") << true;
    QTest::newRow("LC_MESSAGES=POSIX")
        << QByteArray() << QByteArray("POSIX") << QByteArray("de_DE.UTF-8") << true;
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << true;
    QTest::newRow("LC_ALL=fr over LC_MESSAGES=C")
        << QByteArray("fr_FR.UTF-8") << QByteArray("C") << QByteArray("C") << false;
    QTest::newRow("LC_MESSAGES=fr over LANG=C")
        << QByteArray() << QByteArray("fr_FR.UTF-8") << QByteArray("C") << false;
    QTest::newRow("LANG=C.UTF-8, a locale of its own")
        << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << false;
    QTest::newRow("LANG=de") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << false;
  }

  void messagesLocaleIsC() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(bool, isC);
    const LocaleVariables variables(lcAll, lcMessages, lang);
    QCOMPARE(MessagesLocaleIsC(), isC);
  }

  void mainWindowTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const Texts& texts) {
      QTest::newRow(name) << QString::fromLatin1(name) << Expected(texts);
    };
    row("Calculator", {"QUIVOLEX Calculator", "QUIVOLEX-Rechner", "Calculatrice QUIVOLEX",
                       "Calculadora QUIVOLEX"});
    row("file", {"&File", "&Datei", "&Fichier", "&Archivo"});
    row("about1", {"&About", "&Info", "À &propos", "Acerca &de"});
    row("exit", {"E&xit", "&Beenden", "&Quitter", "&Salir"});
    row("about", {"&About", "&Info", "À &propos", "Acerca &de"});
    row("copy", {"&Copy", "&Kopieren", "&Copier", "&Copiar"});
  }

  void mainWindowTexts() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    if (name == main_window_->objectName()) {
      QCOMPARE(main_window_->windowTitle(), expected);
    } else if (auto* menu = main_window_->findChild<QMenu*>(name)) {
      QCOMPARE(menu->title(), expected);
    } else {
      auto* action = main_window_->findChild<QAction*>(name);
      QVERIFY2(action != nullptr, qPrintable(name));
      QCOMPARE(action->text(), expected);
    }
  }

  void accessKeysDoNotCollideWithinAMenu() {
    const QList<QList<QAction*>> menus = {
        main_window_->menuBar()->actions(),
        main_window_->findChild<QMenu*>(QStringLiteral("file"))->actions()};
    for (const QList<QAction*>& actions : menus) {
      QSet<QChar> keys;
      int captions = 0;
      for (const QAction* action : actions) {
        if (action->isSeparator()) continue;
        ++captions;
        const QChar key = AccessKey(action->text());
        QVERIFY2(!key.isNull(), qPrintable(action->text()));
        QVERIFY2(!keys.contains(key), qPrintable(action->text()));
        keys.insert(key);
      }
      QCOMPARE(keys.size(), captions);
      QVERIFY(captions >= 2);
    }
  }

  void keysAndDisplaySpeakTheLanguage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    const Texts digits[] = {
        {"Zero", "Null", "Zéro", "Cero"},     {"One", "Eins", "Un", "Uno"},
        {"Two", "Zwei", "Deux", "Dos"},       {"Three", "Drei", "Trois", "Tres"},
        {"Four", "Vier", "Quatre", "Cuatro"}, {"Five", "Fünf", "Cinq", "Cinco"},
        {"Six", "Sechs", "Six", "Seis"},      {"Seven", "Sieben", "Sept", "Siete"},
        {"Eight", "Acht", "Huit", "Ocho"},    {"Nine", "Neun", "Neuf", "Nueve"},
    };
    for (int digit = 0; digit < 10; ++digit) {
      QTest::addRow("Number %d", digit) << "Number" << digit << Expected(digits[digit]);
    }
    const Texts operators[] = {
        {"Divide", "Dividieren", "Diviser", "Dividir"},
        {"Plus", "Plus", "Plus", "Más"},
        {"Multiply", "Multiplizieren", "Multiplier", "Multiplicar"},
        {"Minus", "Minus", "Moins", "Menos"},
        {"Equals", "Gleich", "Égal", "Igual"},
    };
    for (int index = 0; index < 5; ++index) {
      QTest::addRow("Operator %d", index) << "Operator" << index << Expected(operators[index]);
    }
    QTest::newRow("Decimal") << "Decimal" << -1
                             << Expected({"Decimal separator", "Dezimaltrennzeichen",
                                          "Séparateur décimal", "Separador decimal"});
    QTest::newRow("Percent") << "Percent" << -1
                             << Expected({"Percent", "Prozent", "Pourcentage", "Porcentaje"});
    QTest::newRow("Cancel") << "Cancel" << -1
                            << Expected({"Clear", "Alles löschen", "Tout effacer", "Borrar todo"});
    QTest::newRow("CancelEntry") << "CancelEntry" << -1
                                 << Expected({"Clear entry", "Eingabe löschen", "Effacer la saisie",
                                              "Borrar entrada"});
  }

  void keysAndDisplaySpeakTheLanguage() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QWidget* key = FindControl(main_window_, name, index);
    QVERIFY(key != nullptr);
    QCOMPARE(AccessibleText(key, QAccessible::Name), expected);
  }

  void decimalKeyKeepsTheLocaleSeparator() {
    auto* decimal = FindControl<QPushButton>(main_window_, QStringLiteral("Decimal"));
    QVERIFY(decimal != nullptr);
    QCOMPARE(decimal->text(), Expected({".", ",", ",", ","}));
  }

  void displayDescriptionSpeaksTheLanguage() {
    QWidget* readout = FindControl(main_window_, QStringLiteral("Readout"));
    QVERIFY(readout != nullptr);
    QCOMPARE(AccessibleText(readout, QAccessible::Description),
             Expected({"Display", "Anzeige", "Affichage", "Pantalla"}));
  }

  void aboutWindowTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const Texts& texts) {
      QTest::newRow(name) << QString::fromLatin1(name) << Expected(texts);
    };
    row("frmAbout", {"QUIVOLEX Calculator v1.3", "QUIVOLEX-Rechner v1.3",
                     "Calculatrice QUIVOLEX v1.3", "Calculadora QUIVOLEX v1.3"});
    // A no-break space keeps "Version 1.3" on one line where the title wraps.
    row("Label1", {"QUIVOLEX Calculator   Version 1.3 For Windows 95",
                   "QUIVOLEX-Rechner   Version\u00a01.3 für Windows 95",
                   "Calculatrice QUIVOLEX   Version 1.3 pour Windows 95",
                   "Calculadora QUIVOLEX   Versión 1.3 para Windows 95"});
    row("Label3",
        {"Freeware for home and office.", "Freeware für Heim und Büro.",
         "Gratuit à la maison comme au bureau.", "Programa gratuito para casa y oficina."});
    // The blanks before the colons are the English layout's; French takes one no-break space.
    row("Label5", {"E-mail  : calc@example.com", "E-Mail: calc@example.com",
                   "Courriel\u00a0: calc@example.com", "Correo: calc@example.com"});
    row("Label6",
        {"URL    : https://www.example.com/calculator/", "URL: https://www.example.com/calculator/",
         "URL\u00a0: https://www.example.com/calculator/",
         "URL: https://www.example.com/calculator/"});
    row("Label2", {"One of the desk tools:", "Teil der Sammlung:", "Fait partie de\u00a0:",
                   "Forma parte de:"});
    row("Label4", {"Calculator v1.3", "Rechner v1.3", "Calculatrice v1.3", "Calculadora v1.3"});
    row("Label8", {"WARNING:", "WARNUNG:", "Attention\u00a0:", "AVISO:"});
    row("Label7", {"Copyright law protects this program: do not sell or alter it.",
                   "Urheberrechtlich geschützt: Verkauf und Änderung verboten.",
                   "Protégé par le droit d\u2019auteur\u00a0: ni vente ni modification.",
                   "Protegido por derechos de autor: no\u00a0lo venda ni lo modifique."});
    row("cmdOk", {"O&k", "O&K", "O&K", "&Aceptar"});
    // The picture takes the focus, so a screen reader names it.
    row("Me", {"A blue pocket calculator showing zero", "Blauer Taschenrechner, der null anzeigt",
               "Calculatrice de poche bleue affichant zéro",
               "Calculadora de bolsillo azul que muestra cero"});
  }

  void aboutWindowTexts() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    main_window_->findChild<QAction*>(QStringLiteral("about1"))->trigger();
    QWidget* about = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == QLatin1String("frmAbout") && window->isVisible()) about = window;
    }
    QVERIFY(about != nullptr);
    if (name == about->objectName()) {
      QCOMPARE(about->windowTitle(), expected);
    } else if (name == QLatin1String("Me")) {
      QCOMPARE(AccessibleText(about->findChild<QWidget*>(name), QAccessible::Name), expected);
    } else if (auto* button = about->findChild<QPushButton*>(name)) {
      QCOMPARE(button->text(), expected);
    } else {
      auto* label = about->findChild<QLabel*>(name);
      QVERIFY2(label != nullptr, qPrintable(name));
      QCOMPARE(label->text(), expected);
      // The text fits its label in this language too: a label that wraps needs no more lines
      // than its height holds, and one that does not wrap is wide enough for it.
      const QRect needed = test::TextNeeds(label);
      QVERIFY2(needed.height() <= label->contentsRect().height(), qPrintable(label->text()));
      QVERIFY2(needed.width() <= label->contentsRect().width(), qPrintable(label->text()));
    }
  }

  void messageBoxSpeaksTheLanguage_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("divide by zero")
        << QStringList{"C", "5", "/", "0", "="}
        << Expected({"Can't divide by zero", "Division durch null nicht möglich",
                     "Division par zéro impossible", "No se puede dividir por cero"});
    // One followed by 309 zeros is beyond the range of a double; "=" reads it.
    QStringList too_large = {"C", "5", "+", "1"};
    for (int i = 0; i < 309; ++i) too_large << "0";
    too_large << "=";
    QTest::newRow("number too large") << too_large
                                      << Expected({"Number too large", "Die Zahl ist zu groß",
                                                   "Nombre trop grand", "Número demasiado grande"});
  }

  void messageBoxSpeaksTheLanguage() {
    QFETCH(QStringList, keys);
    QFETCH(QString, expected);
    QString text;
    QString title;
    QString button;
    test::AnswerNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      text = box->text();
      title = box->windowTitle();
      button = box->button(QMessageBox::Ok)->text();
    });
    test::ClickKeys(main_window_, keys);
    QCOMPARE(text, expected);
    QCOMPARE(title, Expected({"Calculator", "Rechner", "Calculatrice", "Calculadora"}));
    // Qt's own translations name the button.
    QCOMPARE(button.remove(QLatin1Char('&')), Expected({"OK", "OK", "OK", "Aceptar"}));
  }

 private:
  MainWindow* main_window_ = nullptr;
};

}  // namespace
}  // namespace quivolex

QTEST_MAIN(quivolex::UserLanguageTest)
#include "user_language_test.moc"
