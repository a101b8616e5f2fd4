// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/controls.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPalette>
#include <QStyle>
#include <QVariant>
#include <algorithm>
#include <cstdlib>

namespace quivolex {
namespace {

void ApplyFixedSingleBorder(QFrame* frame) {
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Plain);
  frame->setLineWidth(1);
}

}  // namespace

void SetArrayIndex(QObject* control, int index) { control->setProperty(kIndexProperty, index); }

int ArrayIndex(QObject* control) {
  if (auto* key = qobject_cast<QAbstractButton*>(control); key != nullptr && key->group()) {
    return key->group()->id(key);
  }
  const QVariant index = control->property(kIndexProperty);
  return index.isValid() ? index.toInt() : -1;
}

void PlaceControl(QWidget* control, TwipsRect place) {
  PlaceControl(control, TwipsToPixels(place));
}

void PlaceControl(QWidget* control, const QRect& pixels) {
  control->setGeometry(
      QStyle::visualRect(control->layoutDirection(), control->parentWidget()->rect(), pixels));
}

Qt::Alignment ReadingStartAlignment(const QWidget* control) {
  return (control->isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
}

KeyButton::KeyButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAutoDefault(false);
  setDefault(false);
}

void KeyButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (!event->isAutoRepeat()) click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

QLabel* NewPictureBox(const QPixmap& picture, const QColor& background, QWidget* parent) {
  auto* box = new QLabel(parent);
  ApplyFixedSingleBorder(box);
  box->setPixmap(picture);
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette colours = box->palette();
  colours.setColor(QPalette::Window, background);
  box->setPalette(colours);
  box->setAutoFillBackground(true);
  return box;
}

QWidget* NewLine(QPoint from, QPoint to, int thickness, const QColor& color, QWidget* parent) {
  // Filled as the background of a widget the line's own size: a QFrame::HLine or VLine would
  // centre a pen on the widget and draw a one-pixel line half as thick on a screen scaled by two.
  auto* line = new QWidget(parent);
  line->setBackgroundRole(QPalette::WindowText);
  line->setAutoFillBackground(true);
  if (color.isValid()) {
    QPalette colours = line->palette();
    colours.setColor(QPalette::WindowText, color);
    line->setPalette(colours);
  }
  line->setFocusPolicy(Qt::NoFocus);
  line->setAttribute(Qt::WA_TransparentForMouseEvents);
  const QPoint top_left(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
  const bool horizontal = from.y() == to.y();
  const int length = horizontal ? std::abs(to.x() - from.x()) + 1 : std::abs(to.y() - from.y()) + 1;
  PlaceControl(line, horizontal ? QRect(top_left, QSize(length, thickness))
                                : QRect(top_left, QSize(thickness, length)));
  return line;
}

DisplayLabel::DisplayLabel(QWidget* parent) : QLabel(parent) {
  ApplyFixedSingleBorder(this);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setWordWrap(false);
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  KeepIndent();
}

void DisplayLabel::SetDisplayText(const QString& text) {
  display_text_ = text;
  ShowFittedText();
}

void DisplayLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  ShowFittedText();
}

void DisplayLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    KeepIndent();
    ShowFittedText();
  }
}

void DisplayLabel::KeepIndent() {
  // Half an "x" of room between the border and the text.
  setIndent(fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
}

void DisplayLabel::ShowFittedText() {
  // The label keeps its indent at the right, where the text is aligned; the same room on the left
  // keeps an ellipsis off the border.
  const int room = contentsRect().width() - 2 * margin() - 2 * indent();
  setText(fontMetrics().elidedText(display_text_, Qt::ElideLeft, std::max(room, 0)));
}

}  // namespace quivolex
