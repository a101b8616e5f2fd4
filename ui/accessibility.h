// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// What screen readers and switch devices see of the calculator's own controls.
//
// The display takes no focus, so a screen reader would never read it while the user works the
// keys. It is presented as a status region (the role a screen reader follows for results that
// change elsewhere than at the focus), and each new text is announced to it once, as a
// notification inside that region.
//
// The keys are pressed by an assistive technology's press action as by a click: every press
// counts, however fast the next one follows. The press answers at once and the click follows from
// the event loop, so that a key which opens a message box never keeps the screen reader waiting.

#ifndef QUIVOLEX_UI_ACCESSIBILITY_H_
#define QUIVOLEX_UI_ACCESSIBILITY_H_

namespace quivolex {

class DisplayLabel;

// Tells screen readers the display's text, once; nothing while no screen reader listens or the
// display is not on screen.
void AnnounceDisplayText(DisplayLabel* display);

}  // namespace quivolex

#endif  // QUIVOLEX_UI_ACCESSIBILITY_H_
