// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The control kinds the windows are built from, as Qt's widgets make them: a keypad key that
// Enter presses, a picture box, a straight line, and the calculator's one-line display.
// Controls of the same role form a control array: they share one object name and each member has
// an index. Keys of an array are the buttons of a QButtonGroup, whose ids are the indexes; other
// members carry their index in the dynamic property "index".

#ifndef QUIVOLEX_UI_CONTROLS_H_
#define QUIVOLEX_UI_CONTROLS_H_

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include "ui/twips.h"

namespace quivolex {

// The dynamic property that holds a control array member's index.
inline constexpr char kIndexProperty[] = "index";

void SetArrayIndex(QObject* control, int index);
// The member's index, or -1 for a control outside any array.
int ArrayIndex(QObject* control);

// Puts a control at its place in its parent's client area, given from the parent's left edge as
// the layout tables give it. In a right-to-left control the place is mirrored within the parent's
// width (left becomes width - left - control width), as Qt's own layouts mirror what they place;
// a control that keeps left to right keeps its place. Every control of the windows is placed here.
void PlaceControl(QWidget* control, TwipsRect place);
void PlaceControl(QWidget* control, const QRect& pixels);

// The edge where reading starts in the control's direction: left, or right in a right-to-left
// window, whatever script the text itself is in (a QLabel left to its own would align a Latin
// text, an address say, to the left in a right-to-left window).
Qt::Alignment ReadingStartAlignment(const QWidget* control);

// A keypad key. Space presses it, as any push button; so does Enter, which a QPushButton outside
// a dialog would otherwise ignore. It is never a default button.
class KeyButton : public QPushButton {
  Q_OBJECT

 public:
  KeyButton(const QString& caption, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A picture box: a QLabel with a fixed single border around a background colour, showing the
// bitmap unmirrored from the top corner of the inside where the reading starts (the left one, or
// the right one in a right-to-left window), clipped to it.
QLabel* NewPictureBox(const QPixmap& picture, const QColor& background, QWidget* parent);

// A horizontal or vertical line between two end points (both drawn), `thickness` pixels thick,
// growing right of a vertical line and below a horizontal one (placed as PlaceControl places, so a
// right-to-left window mirrors it): a widget of that size filled with the window-text colour of
// its palette, which a given colour replaces.
QWidget* NewLine(QPoint from, QPoint to, int thickness, const QColor& color, QWidget* parent);

// The calculator's display: one right-aligned line. A text wider than the label keeps its newest
// characters at the right edge and shows an ellipsis where it is cut on the left; the label never
// asks for more room. Screen readers get the whole text as the display's name and value
// (ui/accessibility.h).
class DisplayLabel : public QLabel {
  Q_OBJECT

 public:
  explicit DisplayLabel(QWidget* parent);

  void SetDisplayText(const QString& text);
  // The whole text, as set; text() is what fits.
  const QString& DisplayText() const { return display_text_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void KeepIndent();
  void ShowFittedText();

  QString display_text_;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_CONTROLS_H_
