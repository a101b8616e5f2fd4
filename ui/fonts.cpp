// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/fonts.h"

#include <QGuiApplication>
#include <QString>

namespace quivolex {
namespace {

QFont MakeFont(const char* family, double points, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

void InstallFontSubstitutes() {
  // Without this, fontconfig answers "MS Sans Serif" with DejaVu Sans, which is much wider, and
  // Arial with whatever its alias rules say; name the stand-in outright for both.
  const QString stand_in = QString::fromLatin1(kStandInFamily);
  QFont::insertSubstitution(QStringLiteral("Arial"), stand_in);
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), stand_in);
}

void InstallLanguageFonts(const QLocale& language) {
  if (language.language() != QLocale::Japanese) return;
  // A substitute also serves the characters that the faces before it lack: Arial's and MS Sans
  // Serif's Latin letters stay Liberation Sans's. The application's font is often a generic name
  // ("Sans Serif") that no face has, and which fontconfig answers in Japanese with its first face
  // for Han, the Chinese design; the Japanese face then draws its text.
  const QString japanese = QString::fromLatin1(kJapaneseFamily);
  for (const QString& family : {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif"),
                                QGuiApplication::font().family()}) {
    QFont::insertSubstitution(family, japanese);
  }
}

QFont ArialFont(double points, bool bold) { return MakeFont("Arial", points, bold); }

QFont MsSansSerifFont(double points, bool bold) { return MakeFont("MS Sans Serif", points, bold); }

}  // namespace quivolex
