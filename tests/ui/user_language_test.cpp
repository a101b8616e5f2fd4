// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The windows in the user's language. The suite runs once per user environment: LANG=C.UTF-8, and
// LANG=<language>.UTF-8 for every language of the program's list of translations (Qt reads the
// variable itself), a user who prefers English and names German after it (LANGUAGE=en_US:de), and
// LC_ALL=C with LANGUAGE=fr, which gettext answers in English. QUIVOLEX_EXPECTED_LANGUAGE (en, or
// the language's code) tells each run what every text the user sees or a screen reader speaks
// must be: English exactly the texts as written, German, French and Spanish the columns of the
// tables, and any other language its translation file's texts, each of which must be there. In
// every language each About text has a font for every character and fits its label with the line
// height of the tallest font that draws it, every menu caption and button has an access key, and
// no two in one menu share one.

#include <QAccessible>
#include <QAction>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <QtMath>
#include <algorithm>

#include "tests/ui/window_test_support.h"
#include "ui/main_window.h"
#include "ui/number_locale.h"
#include "ui/program_settings.h"
#include "ui/user_language.h"

namespace quivolex {
namespace {

using test::FindControl;

// A text as written in the sources, with its exact German, French and Spanish translations.
struct Texts {
  const char* english;
  const char* german;
  const char* french;
  const char* spanish;
};

// The languages whose texts the tables pin down, in the order of their columns.
const QStringList kPinnedLanguages = {"en", "de", "fr", "es"};

// The language this run of the suite expects the windows in: "en", or a translation's code.
QString ExpectedLanguage() { return qEnvironmentVariable("QUIVOLEX_EXPECTED_LANGUAGE"); }

// The program's translation file for a language without a column, and Qt's own, read as the
// translators wrote them; kept for the whole run.
QTranslator& ProgramTranslation() {
  static QTranslator translation;
  return translation;
}
QTranslator& QtTranslation() {
  static QTranslator translation;
  return translation;
}

// What the windows must show for a text in this run's language: its column, or for another
// language the translation file's text, which must be there.
QString Expected(const char* context, const Texts& texts) {
  const qsizetype column = kPinnedLanguages.indexOf(ExpectedLanguage());
  if (column >= 0) {
    const char* const columns[] = {texts.english, texts.german, texts.french, texts.spanish};
    return QString::fromUtf8(columns[column]);
  }
  const QString translated = ProgramTranslation().translate(context, texts.english);
  return translated.isEmpty() ? QStringLiteral("<no translation of \"%1\" (%2) in quivolex_%3.ts>")
                                    .arg(QString::fromUtf8(texts.english),
                                         QString::fromLatin1(context), ExpectedLanguage())
                              : translated;
}

// The access key of a caption: the letter or digit after its "&" ("&File", "E&xit", "关于(&A)"),
// or none.
QChar AccessKey(const QString& caption) {
  const qsizetype at = caption.indexOf(QLatin1Char('&'));
  if (at < 0 || at + 1 >= caption.size() || !caption.at(at + 1).isLetterOrNumber()) return QChar();
  return caption.at(at + 1).toLower();
}

// The room a label's text takes, laid out as the label lays it out (wrapped at words within the
// label's width where it wraps), each line as tall as the tallest font that draws any of it: the
// letters of a script that the label's font lacks come from fontconfig's fallback (WenQuanYi
// Micro Hei or Noto Sans CJK, DejaVu Sans), whose lines are taller.
QSize RoomTaken(const QLabel* label) {
  QTextLayout layout(label->text(), label->font(), label);
  QTextOption option;
  option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label->contentsRect().width());
  }
  layout.endLayout();
  const QFontMetricsF metrics(label->font(), label);
  qreal widest = 0;
  qreal height = 0;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    widest = std::max(widest, line.naturalTextWidth());
    qreal tallest = metrics.ascent() + metrics.descent();
    for (const QGlyphRun& run : line.glyphRuns()) {
      tallest = std::max(tallest, run.rawFont().ascent() + run.rawFont().descent());
    }
    height += tallest;
  }
  return QSize(qCeil(widest), qCeil(height));
}

// The characters of a label's text that no installed font draws, which would show as boxes.
int CharactersWithoutAFont(const QLabel* label) {
  QTextLayout layout(label->text(), label->font(), label);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  int missing = 0;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    missing +=
        static_cast<int>(std::count(run.glyphIndexes().cbegin(), run.glyphIndexes().cend(), 0u));
  }
  return missing;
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
    const QString language = ExpectedLanguage();
    QVERIFY2(!language.isEmpty(), "QUIVOLEX_EXPECTED_LANGUAGE names no language");
    if (!kPinnedLanguages.contains(language)) {
      QVERIFY2(ProgramTranslation().load(QStringLiteral(":/i18n/quivolex_%1.qm").arg(language)),
               qPrintable(QStringLiteral("the program has no translation %1").arg(language)));
      QVERIFY2(QtTranslation().load(QStringLiteral("qtbase_%1").arg(language),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
               qPrintable(QStringLiteral("Qt has no translation %1").arg(language)));
    }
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
      QTest::newRow(name) << QString::fromLatin1(name) << Expected("quivolex::MainWindow", texts);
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

  // Every caption of a menu, and of the About window's buttons, has an access key, and no two of
  // one menu or window share theirs.
  void accessKeysAreThereAndUnique_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("captions");
    QTest::newRow("menu bar") << "menu bar" << 2;
    QTest::newRow("File menu") << "file" << 2;
    QTest::newRow("display's menu") << "Readout" << 1;
    QTest::newRow("About window") << "frmAbout" << 1;
  }

  void accessKeysAreThereAndUnique() {
    QFETCH(QString, menu);
    QFETCH(int, captions);
    QStringList texts;
    if (menu == QLatin1String("frmAbout")) {
      for (const QPushButton* button : OpenAbout()->findChildren<QPushButton*>()) {
        texts << button->text();
      }
    } else {
      const QWidget* owner = menu == QLatin1String("menu bar")
                                 ? static_cast<QWidget*>(main_window_->menuBar())
                                 : FindControl(main_window_, menu);
      QVERIFY(owner != nullptr);
      for (const QAction* action : owner->actions()) {
        if (!action->isSeparator()) texts << action->text();
      }
    }
    QCOMPARE(texts.size(), captions);
    QSet<QChar> keys;
    for (const QString& text : texts) {
      const QChar key = AccessKey(text);
      QVERIFY2(!key.isNull(), qPrintable(QStringLiteral("no access key in \"%1\"").arg(text)));
      QVERIFY2(!keys.contains(key),
               qPrintable(QStringLiteral("access key of \"%1\" used twice").arg(text)));
      keys.insert(key);
    }
  }

  // Qt's own translation for a right-to-left language turns the application right to left, and
  // the windows with it (ui_about_window.right_to_left and ui_main_window.right_to_left say how).
  void layoutDirectionFollowsTheLanguage() {
    QCOMPARE(QGuiApplication::layoutDirection(), QLocale(ExpectedLanguage()).textDirection());
    QCOMPARE(main_window_->layoutDirection(), QGuiApplication::layoutDirection());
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
      QTest::addRow("Number %d", digit) << "Number" << digit << Expected("Key", digits[digit]);
    }
    const Texts operators[] = {
        {"Divide", "Dividieren", "Diviser", "Dividir"},
        {"Plus", "Plus", "Plus", "Más"},
        {"Multiply", "Multiplizieren", "Multiplier", "Multiplicar"},
        {"Minus", "Minus", "Moins", "Menos"},
        {"Equals", "Gleich", "Égal", "Igual"},
    };
    for (int index = 0; index < 5; ++index) {
      QTest::addRow("Operator %d", index)
          << "Operator" << index << Expected("Key", operators[index]);
    }
    QTest::newRow("Decimal") << "Decimal" << -1
                             << Expected("Key", {"Decimal separator", "Dezimaltrennzeichen",
                                                 "Séparateur décimal", "Separador decimal"});
    QTest::newRow("Percent") << "Percent" << -1
                             << Expected("Key",
                                         {"Percent", "Prozent", "Pourcentage", "Porcentaje"});
    QTest::newRow("Cancel") << "Cancel" << -1
                            << Expected("Key",
                                        {"Clear", "Alles löschen", "Tout effacer", "Borrar todo"});
    QTest::newRow("CancelEntry") << "CancelEntry" << -1
                                 << Expected("Key", {"Clear entry", "Eingabe löschen",
                                                     "Effacer la saisie", "Borrar entrada"});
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
    const qsizetype column = kPinnedLanguages.indexOf(ExpectedLanguage());
    QCOMPARE(decimal->text(), column >= 0 ? QStringList({".", ",", ",", ","}).at(column)
                                          : DecimalSeparatorFor(QLocale(ExpectedLanguage())));
  }

  void displayDescriptionSpeaksTheLanguage() {
    QWidget* readout = FindControl(main_window_, QStringLiteral("Readout"));
    QVERIFY(readout != nullptr);
    QCOMPARE(AccessibleText(readout, QAccessible::Description),
             Expected("quivolex::DisplayLabel", {"Display", "Anzeige", "Affichage", "Pantalla"}));
  }

  void aboutWindowTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const Texts& texts) {
      QTest::newRow(name) << QString::fromLatin1(name) << Expected("quivolex::AboutWindow", texts);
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
                   "Protégé par le droit d\u2019auteur\u00a0: vente et modification interdites.",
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
    QWidget* about = OpenAbout();
    QVERIFY(about != nullptr);
    if (name == about->objectName()) {
      QCOMPARE(about->windowTitle(), expected);
    } else if (name == QLatin1String("Me")) {
      QCOMPARE(AccessibleText(about->findChild<QWidget*>(name), QAccessible::Name), expected);
    } else if (auto* button = about->findChild<QPushButton*>(name)) {
      // The caption fits the button, with the style's margins around it.
      QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
      QCOMPARE(button->text(), expected);
    } else {
      auto* label = about->findChild<QLabel*>(name);
      QVERIFY2(label != nullptr, qPrintable(name));
      // The text fits its label in this language too: no line is wider than the label, and the
      // lines, each as tall as the tallest font drawing it, fit its height.
      // Every character has a font, so none shows as a box.
      QVERIFY2(CharactersWithoutAFont(label) == 0,
               qPrintable(QStringLiteral("no font draws some of \"%1\"").arg(label->text())));
      const QSize room = RoomTaken(label);
      QVERIFY2(room.width() <= label->contentsRect().width(),
               qPrintable(QStringLiteral("\"%1\" is %2 pixels wide, its label %3")
                              .arg(label->text())
                              .arg(room.width())
                              .arg(label->contentsRect().width())));
      QVERIFY2(room.height() <= label->contentsRect().height(),
               qPrintable(QStringLiteral("\"%1\" is %2 pixels high, its label %3")
                              .arg(label->text())
                              .arg(room.height())
                              .arg(label->contentsRect().height())));
      QCOMPARE(label->text(), expected);
    }
  }

  void messageBoxSpeaksTheLanguage_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("divide by zero")
        << QStringList{"C", "5", "/", "0", "="}
        << Expected("Message", {"Can't divide by zero", "Division durch null nicht möglich",
                                "Division par zéro impossible", "No se puede dividir por cero"});
    // One followed by 309 zeros is beyond the range of a double; "=" reads it.
    QStringList too_large = {"C", "5", "+", "1"};
    for (int i = 0; i < 309; ++i) too_large << "0";
    too_large << "=";
    QTest::newRow("number too large")
        << too_large
        << Expected("Message", {"Number too large", "Die Zahl ist zu groß", "Nombre trop grand",
                                "Número demasiado grande"});
  }

  void messageBoxSpeaksTheLanguage() {
    QFETCH(QStringList, keys);
    QFETCH(QString, expected);
    QString text;
    QString title;
    QString button;
    int title_room = 0;
    int width = 0;
    test::AnswerNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      text = box->text();
      title = box->windowTitle();
      button = box->button(QMessageBox::Ok)->text();
      // A title bar holds the title, in bold in some, in its middle, as KWin and Qt's own title
      // bar on Wayland draw it, and on each side the room of three buttons, each about as wide as
      // the bar is high: a line of text and its padding.
      QFont bold = box->font();
      bold.setBold(true);
      const QFontMetrics title_metrics(bold);
      title_room =
          title_metrics.horizontalAdvance(box->windowTitle()) + 6 * (title_metrics.height() + 12);
      width = box->width();
    });
    test::ClickKeys(main_window_, keys);
    QCOMPARE(text, expected);
    QCOMPARE(title, Expected("Message", {"Calculator", "Rechner", "Calculatrice", "Calculadora"}));
    QVERIFY2(width >= title_room, qPrintable(QStringLiteral("the box is %1 pixels wide, its title "
                                                            "bar needs %2")
                                                 .arg(width)
                                                 .arg(title_room)));
    // Qt's own translations name the button.
    const qsizetype column = kPinnedLanguages.indexOf(ExpectedLanguage());
    const QString qt_ok = QtTranslation().translate("QPlatformTheme", "OK");
    QCOMPARE(button.remove(QLatin1Char('&')),
             column >= 0       ? QStringList({"OK", "OK", "OK", "Aceptar"}).at(column)
             : qt_ok.isEmpty() ? QStringLiteral("OK")
                               : QString(qt_ok).remove(QLatin1Char('&')));
  }

  // 値, of the "number too large" box in Japanese, drawn in the font of the message boxes' text:
  // some installed face has it, and where QUIVOLEX_HAN_PICTURE names a file, the picture goes
  // there, for tests/i18n/han-forms.sh to compare the Japanese form with the Chinese one.
  void hanCharacterOfTheMessageBox() {
    QMessageBox box(QMessageBox::Warning, QString(), QStringLiteral("\u5024"));
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label != nullptr);
    QVERIFY2(CharactersWithoutAFont(label) == 0, "no installed font draws \u5024");
    QFont font = label->font();
    font.setPixelSize(48);
    QImage picture(64, 64, QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, label->text());
    painter.end();
    const QString file = qEnvironmentVariable("QUIVOLEX_HAN_PICTURE");
    if (!file.isEmpty()) QVERIFY2(picture.save(file, "PNG"), qPrintable(file));
  }

 private:
  // Opens About, or brings it forward, and returns it.
  QWidget* OpenAbout() const {
    main_window_->findChild<QAction*>(QStringLiteral("about1"))->trigger();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == QLatin1String("frmAbout") && window->isVisible()) return window;
    }
    return nullptr;
  }

  MainWindow* main_window_ = nullptr;
};

}  // namespace
}  // namespace quivolex

QTEST_MAIN(quivolex::UserLanguageTest)
#include "user_language_test.moc"
