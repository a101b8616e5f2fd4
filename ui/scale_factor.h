// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The user's global scale, QT_SCALE_FACTOR, checked before the QApplication reads it.

#ifndef QUIVOLEX_UI_SCALE_FACTOR_H_
#define QUIVOLEX_UI_SCALE_FACTOR_H_

namespace quivolex {

// Leaves QT_SCALE_FACTOR out of the environment, with one line on standard error, when it is a
// number no window can be shown at: zero or negative (a window scaled so can crash its painting),
// not finite, or so small or so large that the windows would be smaller than a pixel or larger
// than any screen. Qt takes any number as the global scale and would run with no visible window.
// A value that is no number at all is Qt's to ignore. Called before the QApplication is made.
void LeaveOutUnusableScaleFactor();

}  // namespace quivolex

#endif  // QUIVOLEX_UI_SCALE_FACTOR_H_
