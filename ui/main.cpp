// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The program's entry point: it takes no arguments of its own, opens the splash window and runs
// until its last window has closed (ProgramLife). Without a display it says so and ends with
// status 1.

#include <QApplication>
#include <cstdio>

#include "ui/accessibility.h"
#include "ui/platform/display_check.h"
#include "ui/platform/fixed_size_keeper.h"
#include "ui/fonts.h"
#include "ui/platform/platform_choice.h"
#include "ui/program_life.h"
#include "ui/user_language.h"

int main(int argc, char* argv[]) {
  // Qt reads the platform when the application is made, and the check goes by it.
  quivolex::ApplyPlatformChoice();
  if (!quivolex::CanOpenDisplay(argc, argv)) {
    std::fputs(quivolex::kNoDisplayMessage, stderr);
    return 1;
  }
  // The screen reader bridge is made with the application.
  quivolex::KeepScreenReaderBridgeOn();
  QApplication application(argc, argv);
  // The window class and the desktop entry's name let desktop shells match the windows to the
  // installed desktop entry.
  QApplication::setApplicationName(QStringLiteral("quivolex-calculator"));
  QApplication::setApplicationVersion(QStringLiteral(QUIVOLEX_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(QUIVOLEX_APP_ID));
  quivolex::InstallFontSubstitutes();
  quivolex::InstallUserLanguage();
  quivolex::InstallControlAccessibility();
  quivolex::FixedSizeKeeper fixed_size_keeper;
  application.installEventFilter(&fixed_size_keeper);

  quivolex::ProgramLife life;
  life.Start();
  return QApplication::exec();
}
