// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QVariant>
#include <algorithm>
#include <cstdlib>

#include "ui/accessibility.h"

namespace quivolex {
namespace {

void ApplyFixedSingleBorder(QFrame* frame) {
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Plain);
  frame->setLineWidth(1);
}

}  // namespace

void SetArrayIndex(QObject* control, int index) { control->setProperty(kIndexProperty, index); }

int ArrayIndex(const QObject* control) {
  const QVariant index = control->property(kIndexProperty);
  return index.isValid() ? index.toInt() : -1;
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

PictureBox::PictureBox(const QPixmap& picture, const QColor& background, QWidget* parent)
    : QFrame(parent), picture_(picture) {
  ApplyFixedSingleBorder(this);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, background);
  setPalette(colours);
  setAutoFillBackground(true);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect inside = contentsRect();
  painter.setClipRect(inside);
  painter.drawPixmap(inside.topLeft(), picture_);
}

LineControl::LineControl(QPoint from, QPoint to, int thickness, const QColor& color,
                         QWidget* parent)
    : QWidget(parent), from_(from), to_(to), thickness_(thickness), color_(color) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  const QPoint top_left(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
  const bool horizontal = from.y() == to.y();
  const int length = horizontal ? std::abs(to.x() - from.x()) + 1 : std::abs(to.y() - from.y()) + 1;
  setGeometry(horizontal ? QRect(top_left, QSize(length, thickness))
                         : QRect(top_left, QSize(thickness, length)));
}

QColor LineControl::Color() const {
  return color_.isValid() ? color_ : palette().color(QPalette::WindowText);
}

void LineControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Color());
}

DisplayLabel::DisplayLabel(QWidget* parent) : QLabel(parent) {
  ApplyFixedSingleBorder(this);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setWordWrap(false);
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
}

void DisplayLabel::SetDisplayText(const QString& text) {
  display_text_ = text;
  ShowFittedText();
  AnnounceDisplayText(this);
}

void DisplayLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  ShowFittedText();
}

void DisplayLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) ShowFittedText();
}

void DisplayLabel::ShowFittedText() {
  // QLabel keeps half an "x" between a framed label's border and its text; keep the same room on
  // the left, so that an ellipsis never touches the border.
  const QFontMetrics metrics = fontMetrics();
  const int indent_width =
      indent() >= 0 ? indent()
                    : (frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0);
  const int room = contentsRect().width() - 2 * margin() - 2 * indent_width;
  setText(metrics.elidedText(display_text_, Qt::ElideLeft, std::max(room, 0)));
}

}  // namespace quivolex
