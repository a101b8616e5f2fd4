// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/splash_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include "ui/controls.h"
#include "ui/fixed_size_keeper.h"
#include "ui/pictures.h"
#include "ui/platform/native_window.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"

namespace quivolex {
namespace {

constexpr TwipsRect kClientArea = {3885, 3450, 4200, 2160};
constexpr TwipsRect kPicture1Place = {90, 90, 4020, 1965};

// The splash window as Qt presents a frame, named by its caption, which is empty. Qt 6.11 names a
// window without a title after the program, as it titles such a window on the screen, and an
// empty accessible name set on the widget means none was set, so the name is the interface's own.
class SplashAccessible : public QAccessibleWidget {
 public:
  explicit SplashAccessible(SplashWindow* splash)
      : QAccessibleWidget(splash, QAccessible::Border) {}

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? widget()->windowTitle() : QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* SplashAccessibleFactory(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(SplashWindow::staticMetaObject.className())) return nullptr;
  auto* splash = qobject_cast<SplashWindow*>(object);
  return splash != nullptr ? new SplashAccessible(splash) : nullptr;
}

}  // namespace

SplashWindow::SplashWindow() : native_(new NativeWindow(this)) {
  // Before anything here can make Qt present the window its own way. Qt installs a factory once.
  QAccessible::installFactory(&SplashAccessibleFactory);
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString());
  // A splash window has no title bar and no window menu; it is not closed by the user and it
  // does not keep the program running by itself (Qt::SplashScreen has WA_QuitOnClose off).
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  // The fixed dialog frame, two pixels wide.
  setFrameStyle(QFrame::WinPanel | QFrame::Raised);
  const QRect client = TwipsToPixels(kClientArea);
  const QMargins frame(frameWidth(), frameWidth(), frameWidth(), frameWidth());
  setFixedSize(client.size().grownBy(frame));
  new FixedSizeKeeper(this, FixedSizeKeeper::kAllowMinimise);

  client_area_ = new QWidget(this);
  client_area_->setGeometry(contentsRect());

  picture1_ = NewPictureBox(SplashBitmap(), palette().color(QPalette::Button), client_area_);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  PlaceControl(picture1_, kPicture1Place);
  // First in focus order, though it reacts to no key and no click.
  picture1_->setFocusPolicy(Qt::StrongFocus);
}

void SplashWindow::ShowSplash() {
  const QRect client = TwipsToPixels(kClientArea);
  winId();
  windowHandle()->installEventFilter(this);
  native_->KeepOffTaskbar();
  native_->ClearCaptionAndIcon();
  native_->AskForNoDecorations();
  const QRect screen_area = screen()->geometry();
  const QMargins frame(frameWidth(), frameWidth(), frameWidth(), frameWidth());
  setGeometry(
      FitOnScreen(client.translated(screen_area.topLeft()).marginsAdded(frame), screen_area));
  picture1_->setFocus();
  show();
  activateWindow();
}

bool SplashWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) OnPresented();
  const bool handled = QFrame::event(event);
  switch (event->type()) {
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::ApplicationWindowIconChange:
      native_->ClearCaptionAndIcon();
      break;
    default:
      break;
  }
  return handled;
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
    OnPresented();
  }
  return QFrame::eventFilter(watched, event);
}

void SplashWindow::OnPresented() {
  if (presented_) return;
  presented_ = true;
  emit Presented();
}

void SplashWindow::closeEvent(QCloseEvent* event) {
  // A close request only hides the window: start-up still owns it and deletes it when the pause
  // is over, never from inside this handler.
  event->accept();
}

}  // namespace quivolex
