// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// What screen readers and switch devices see of the calculator's own controls.
//
// The display takes no focus, so a screen reader would never read it while the user works the
// keys. It is presented as a status region (the role a screen reader follows for results that
// change elsewhere than at the focus), and each new text is announced to it once: where Qt has
// announcements of its own (Qt 6.8 and later) as one of those, elsewhere as a notification
// inside that region.
//
// The keys are pressed by an assistive technology's press action as by a click: every press
// counts, however fast the next one follows. The press answers at once and the click follows from
// the event loop, so that a key which opens a message box never keeps the screen reader waiting.
//
// A screen reader may start after the program. Qt's screen reader bridge before Qt 6.8 looks for
// one only when the application is made, so there the bridge is kept on from the start, as GTK
// programs keep theirs; Qt 6.8's bridge follows the desktop's accessibility status by itself.

#ifndef QUIVOLEX_UI_ACCESSIBILITY_H_
#define QUIVOLEX_UI_ACCESSIBILITY_H_

namespace quivolex {

class DisplayLabel;

// Before the application is made: keeps Qt's screen reader bridge on, so that a screen reader
// started later hears the program, where the bridge would not follow the desktop's accessibility
// status by itself. QT_LINUX_ACCESSIBILITY_ALWAYS_ON set by the user is left as it is.
void KeepScreenReaderBridgeOn();

// Once the application is made: every key and display, whichever window makes it, is presented
// as described above.
void InstallControlAccessibility();

// Tells screen readers the display's text, once; nothing while no screen reader listens or the
// display is not on screen.
void AnnounceDisplayText(DisplayLabel* display);

}  // namespace quivolex

#endif  // QUIVOLEX_UI_ACCESSIBILITY_H_
