// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/program_settings.h"

#include <QApplication>

#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/user_language.h"

namespace quivolex {

void InstallProgramSettings() {
  // The window class and the desktop entry's name let desktop shells match the windows to the
  // installed desktop entry.
  QApplication::setApplicationName(QStringLiteral("quivolex-calculator"));
  QApplication::setApplicationVersion(QStringLiteral(QUIVOLEX_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(QUIVOLEX_APP_ID));
  InstallFontSubstitutes();
  InstallUserLanguage();
  InstallControlAccessibility();
}

}  // namespace quivolex
