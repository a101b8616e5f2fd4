// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// What the program installs into the application before it builds any window: its names, the
// fonts' stand-ins, the user's language and the controls' accessibility. The program and every
// window test install the same, so the windows under test are the windows users see.

#ifndef QUIVOLEX_UI_PROGRAM_SETTINGS_H_
#define QUIVOLEX_UI_PROGRAM_SETTINGS_H_

namespace quivolex {

// Call once, after the application object exists and before any window is built.
void InstallProgramSettings();

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PROGRAM_SETTINGS_H_
