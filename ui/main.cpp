// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The program's entry point: it takes no arguments of its own, opens the splash window and runs
// until its last window has closed (ProgramLife). When no window-system platform can start, Qt
// says why and the program closes with one line and status 1.

#include <QApplication>
#include <optional>

#include "ui/accessibility.h"
#include "ui/platform/platform_start.h"
#include "ui/program_life.h"
#include "ui/program_settings.h"
#include "ui/scale_factor.h"

int main(int argc, char* argv[]) {
  // The screen reader bridge is made with the application.
  quivolex::KeepScreenReaderBridgeOn();
  quivolex::LeaveOutUnusableScaleFactor();
  std::optional<quivolex::PlatformStart> start(std::in_place, argc, argv);
  QApplication application(argc, argv);
  start.reset();
  quivolex::InstallProgramSettings();

  quivolex::ProgramLife life;
  life.Start();
  return QApplication::exec();
}
