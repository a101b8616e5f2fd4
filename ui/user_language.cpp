// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <QtGlobal>

#include "ui/fonts.h"

namespace quivolex {
namespace {

// Loads `name`_<language>.qm from `folder` into the application, if there is one.
bool InstallTranslation(const QLocale& language, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(language, name, QStringLiteral("_"), folder)) {
    QCoreApplication::installTranslator(translator);
    return true;
  }
  delete translator;
  return false;
}

}  // namespace

bool MessagesLocaleIsC() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QByteArray locale = qgetenv(variable);
    if (!locale.isEmpty()) return locale == "C" || locale == "POSIX";
  }
  return true;
}

void InstallUserLanguage() {
  // As in gettext, a C or POSIX messages locale keeps the texts as written: LANGUAGE, which a
  // desktop session often sets for everyone, does not override LC_ALL=C.
  if (MessagesLocaleIsC()) return;
  // The user's languages in the order of preference; the first that the program speaks wins.
  // The sources speak English, so an English language (or the C locale) ends the search with
  // no translation, even when a later language of the list has one.
  const QString program = QStringLiteral("quivolex");
  const QString own = QStringLiteral(":/i18n");
  for (const QString& name : QLocale::system().uiLanguages()) {
    const QLocale language(name);
    if (language.language() == QLocale::English || language.language() == QLocale::C) return;
    if (InstallTranslation(language, program, own)) {
      InstallTranslation(language, QStringLiteral("qtbase"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
      InstallLanguageFonts(language);
      return;
    }
    // A language the program speaks only in another region's form (Brazilian Portuguese for
    // pt_PT, Simplified Chinese for zh_TW) ends the search too: its readers get the sources'
    // English, as gettext gives them, and not the other form, to which Qt would take the bare
    // language ("pt", "zh") that follows their own in the list.
    QTranslator other_form;
    if (other_form.load(QLocale(language.language()), program, QStringLiteral("_"), own)) return;
  }
}

}  // namespace quivolex
