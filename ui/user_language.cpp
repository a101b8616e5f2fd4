// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace quivolex {
namespace {

// Loads `name`_<language>.qm for the first of the locale's languages that has one; a locale
// with none loads nothing.
void InstallTranslation(const QLocale& locale, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(locale, name, QStringLiteral("_"), folder)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void InstallUserLanguage() {
  const QLocale locale = QLocale::system();
  InstallTranslation(locale, QStringLiteral("quivolex"), QStringLiteral(":/i18n"));
  InstallTranslation(locale, QStringLiteral("qtbase"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace quivolex
