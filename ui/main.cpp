// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The program's entry point. --help and --version are answered before Qt starts; Qt takes its
// own options while the application is made, and anything left is refused with status 2. The
// program then opens the splash window and runs until its last window has closed (ProgramLife).
// When no window-system platform can start, Qt says why and the program closes with one line
// and status 1.

#include <QApplication>
#include <optional>

#include "ui/accessibility.h"
#include "ui/platform/command_line.h"
#include "ui/platform/platform_start.h"
#include "ui/program_life.h"
#include "ui/program_settings.h"
#include "ui/scale_factor.h"

int main(int argc, char* argv[]) {
  quivolex::OpenClosedStandardDescriptors();
  if (const std::optional<int> status = quivolex::AnswerInformationOptions(argc, argv)) {
    return *status;
  }
  // The screen reader bridge is made with the application.
  quivolex::KeepScreenReaderBridgeOn();
  quivolex::LeaveOutUnusableScaleFactor();
  std::optional<quivolex::PlatformStart> start(std::in_place, argc, argv);
  QApplication application(argc, argv);
  start.reset();
  if (quivolex::RefuseLeftArguments(QApplication::arguments().mid(1))) return 2;
  quivolex::InstallProgramSettings();

  quivolex::ProgramLife life;
  life.Start();
  return QApplication::exec();
}
