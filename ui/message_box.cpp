// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/message_box.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStyleOption>
#include <QWindow>

#include "ui/fixed_size_keeper.h"
#include "ui/platform/native_window.h"

namespace quivolex {
namespace {

// Draws a right-to-left push button's icon and text where the style lays them out: mirrored, and
// together in the middle, as left to right. The style places the icon and narrows the text's room
// to the icon's far side in the window's own coordinates already, and asks for the text at that
// edge; a right-to-left painter would mirror that alignment once more and put the text against
// the button's other edge (Qt 6.4 does, with the icon of the platform theme's dialog buttons). A
// left-to-right painter draws the alignment where the style asks, and a style that allows for the
// painter's direction itself (Qt 6.8 and later) draws the same with it. Everything else is the
// style's own.
class RightToLeftButtonLabelStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element != CE_PushButtonLabel || option->direction != Qt::RightToLeft) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    painter->save();
    painter->setLayoutDirection(Qt::LeftToRight);
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
  }
};

}  // namespace

MessageBox::MessageBox(const QString& title, const QString& text, QWidget* owner)
    : QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, owner),
      native_(new NativeWindow(this)) {
  setWindowModality(Qt::ApplicationModal);
  KeepTitleWhole();
  CentreButtonLabels();
  KeepKeyboard();
  new FixedSizeKeeper(this, FixedSizeKeeper::kAllowMinimise);
}

// Before the window system maps the box, each time it shows: it stays the main window's dialog.
void MessageBox::showEvent(QShowEvent* event) {
  native_->KeepOffTaskbar(parentWidget());
  QMessageBox::showEvent(event);
}

// Makes the box at least as wide as its title needs in the window manager's title bar. Qt
// leaves 50 pixels beside the title for the frame, but title bars hold the title beside the
// window's icon and buttons, and KWin and Qt's own title bar on Wayland centre it over the whole
// bar and cut it where the buttons begin: "Calculator" is cut to "Cal…tor" and "Calculato" in the
// box that is only as wide as "Number too large". The title needs the room of three buttons on
// each side, each about as wide as two lines of text are high. The box sizes itself to its
// layout's minimum width, which a blank row now raises.
void MessageBox::KeepTitleWhole() {
  QFont title_font = font();
  title_font.setBold(true);
  const QFontMetrics title(title_font);
  const int width = title.horizontalAdvance(windowTitle()) + 2 * 3 * 2 * title.height();
  auto* grid = qobject_cast<QGridLayout*>(layout());
  if (grid == nullptr) return;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(),
                0, 1, grid->columnCount());
}

// Gives the box's buttons the application's style with their labels drawn as above; the style
// lives as long as the box.
void MessageBox::CentreButtonLabels() {
  auto* labels = new RightToLeftButtonLabelStyle(style()->name());
  labels->setParent(this);
  for (QAbstractButton* button : buttons()) button->setStyle(labels);
}

// A window manager keeps the keyboard on a modal box when the user clicks the window it blocks, but
// a Wayland compositor knows nothing of the box's modality and gives the keyboard to the window
// clicked (Mutter, KWin, Sway), where Qt lets no key through: Enter would no longer close the box.
// So whenever a window of the program other than the box takes the keyboard while the box is the
// program's modal window, the box asks to be activated again, once that focus change is handled.
// Qt asks the compositor through the window that has the keyboard, with the user's last input
// (xdg-activation on Wayland): KWin grants it, Mutter 43 only while the click's button is still
// down when Qt asks, as it is in a user's click, and Sway marks the box urgent and leaves the
// keyboard where it is. Where Qt tells the compositor that the box is modal (xdg-dialog, Qt 6.8
// with Mutter 48 or KWin 6), the keyboard never leaves the box and nothing is asked. A window of
// another program taking the keyboard leaves the program without a focus window, and so takes
// nothing from it.
void MessageBox::KeepKeyboard() {
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &MessageBox::OnFocusWindowChanged,
          Qt::QueuedConnection);
}

void MessageBox::OnFocusWindowChanged(QWindow* focus) {
  QWindow* box = windowHandle();
  if (focus == nullptr || box == nullptr || focus == box || !isVisible()) return;
  if (QGuiApplication::modalWindow() != box || QGuiApplication::focusWindow() != focus) return;
  activateWindow();
}

}  // namespace quivolex
