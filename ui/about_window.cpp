// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/about_window.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <chrono>

#include "ui/controls.h"
#include "ui/fixed_size_keeper.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/platform/native_window.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"

namespace quivolex {
namespace {

constexpr int kClientWidth = 6300;
constexpr int kClientHeight = 4275;
// How long the window waits for the window manager to tell its frame before it shows anyway.
constexpr std::chrono::milliseconds kFrameWait{200};
// Where the frame told before the window showed may not be the real one: how long after the
// window is on screen, and after the last frame told, the window goes on placing itself anew.
constexpr std::chrono::milliseconds kFrameSettle{200};

// The program's main window while it shows, which About belongs with.
QWidget* ShownMainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(window) != nullptr && window->isVisible()) return window;
  }
  return nullptr;
}

enum class LabelFont { kStandard, kTitle, kBoxLine, kWarningHeading };

struct LabelEntry {
  const char* name;
  TwipsRect place;
  const char* text;  // before translation
  LabelFont font;
};

// Labels wrap at word boundaries within their width and take no focus.
constexpr LabelEntry kLabels[] = {
    {"Label1",
     {1800, 240, 2625, 495},
     //: Label1 of the About window: 175 pixels wide, two lines, in Arial 9 point.
     QT_TRANSLATE_NOOP("quivolex::AboutWindow", "QUIVOLEX Calculator   Version 1.3 For Windows 95"),
     LabelFont::kTitle},
    {"Label3",
     {1800, 855, 2895, 255},
     //: Label3 of the About window: 193 pixels wide, one line, in MS Sans Serif 8.25 point.
     QT_TRANSLATE_NOOP("quivolex::AboutWindow", "Freeware for home and office."),
     LabelFont::kStandard},
    {"Label5",
     {1800, 1320, 2535, 255},
     //: Label5 of the About window: 169 pixels wide, one line, in MS Sans Serif 8.25 point. Keep
     //: the address as it is.
     QT_TRANSLATE_NOOP("quivolex::AboutWindow", "E-mail  : calc@example.com"),
     LabelFont::kStandard},
    {"Label6",
     {1800, 1560, 4425, 375},
     //: Label6 of the About window: 295 pixels wide, one line, in MS Sans Serif 8.25 point. Keep
     //: the address as it is.
     QT_TRANSLATE_NOOP("quivolex::AboutWindow", "URL    : https://www.example.com/calculator/"),
     LabelFont::kStandard},
    {"Label2",
     {1800, 2040, 1935, 255},
     //: Label2 of the About window: 129 pixels wide, one line, in MS Sans Serif 8.25 point. The
     //: heading of the framed box below it.
     QT_TRANSLATE_NOOP("quivolex::AboutWindow", "One of the desk tools:"),
     LabelFont::kStandard},
    {"Label9",
     {2295, 2400, 2100, 270},
     //: Label9 of the About window: 140 pixels wide, one line, in MS Sans Serif 9.75 point. The
     //: first line inside the box.
     QT_TRANSLATE_NOOP("quivolex::AboutWindow", "QUIVOLEX Desk Set"),
     LabelFont::kBoxLine},
    {"Label4",
     {2565, 2640, 1830, 315},
     //: Label4 of the About window: 122 pixels wide, one line, in MS Sans Serif 9.75 point. The
     //: second line inside the box.
     QT_TRANSLATE_NOOP("quivolex::AboutWindow", "Calculator v1.3"),
     LabelFont::kBoxLine},
    {"Label8",
     {1800, 3480, 975, 255},
     //: Label8 of the About window: 65 pixels wide, one line, in MS Sans Serif 8.25 point bold.
     QT_TRANSLATE_NOOP("quivolex::AboutWindow", "WARNING:"),
     LabelFont::kWarningHeading},
    {"Label7",
     {1800, 3720, 2775, 495},
     //: Label7 of the About window: 185 pixels wide, two lines, in MS Sans Serif 8.25 point.
     QT_TRANSLATE_NOOP("quivolex::AboutWindow",
                       "Copyright law protects this program: do not sell or alter it."),
     LabelFont::kStandard},
};

struct LineEntry {
  const char* name;
  int index;  // -1 outside a control array
  TwipsPoint from;
  TwipsPoint to;
  int thickness;  // pixels
  bool black;     // otherwise the window-text colour
};

constexpr LineEntry kLines[] = {
    {"Line2", -1, {1800, 2280}, {4680, 2280}, 1, false},
    {"Line3", -1, {1800, 3000}, {4680, 3000}, 1, false},
    {"Line4", 0, {1800, 2280}, {1800, 3000}, 1, false},
    {"Line4", 1, {4680, 2280}, {4680, 3000}, 1, false},
    {"Line1", -1, {1800, 3240}, {6120, 3240}, 2, true},
};

constexpr TwipsRect kMePlace = {120, 240, 1470, 3015};
constexpr TwipsRect kOkPlace = {4920, 3720, 1215, 375};

QFont FontFor(LabelFont font) {
  switch (font) {
    case LabelFont::kTitle:
      return ArialFont(9);
    case LabelFont::kBoxLine:
      return MsSansSerifFont(9.75);
    case LabelFont::kWarningHeading:
      return MsSansSerifFont(8.25, true);
    case LabelFont::kStandard:
      break;
  }
  return MsSansSerifFont(8.25);
}

}  // namespace

AboutWindow::AboutWindow() : native_(new NativeWindow(this)) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(tr("QUIVOLEX Calculator v1.3"));
  // A fixed dialog frame: title bar and close button, no minimise or maximise button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setSizeGripEnabled(false);
  setWindowIcon(ProgramIcon());
  setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
  setFont(MsSansSerifFont(8.25));
  // The window has no minimise button, and without a taskbar entry a minimised About window
  // could only come back through About: a window manager that minimises it anyway is undone.
  new FixedSizeKeeper(this, FixedSizeKeeper::kUndoMinimise);
  BuildControls();
  WireEvents();
}

void AboutWindow::BuildControls() {
  me_ = NewPictureBox(AboutBitmap(), Qt::black, this);
  me_->setObjectName(QStringLiteral("Me"));
  PlaceControl(me_, kMePlace);
  me_->setFocusPolicy(Qt::StrongFocus);
  //: The About window's picture, spoken by a screen reader when the picture has the focus.
  me_->setAccessibleName(tr("A blue pocket calculator showing zero"));

  for (const LabelEntry& entry : kLabels) {
    auto* label = new QLabel(tr(entry.text), this);
    label->setObjectName(QString::fromLatin1(entry.name));
    PlaceControl(label, entry.place);
    label->setFont(FontFor(entry.font));
    label->setAlignment(ReadingStartAlignment(label) | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    if (entry.font == LabelFont::kBoxLine) {
      QPalette colours = label->palette();
      colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
      label->setPalette(colours);
    }
  }

  for (const LineEntry& entry : kLines) {
    QWidget* line = NewLine(TwipsToPixels(entry.from), TwipsToPixels(entry.to), entry.thickness,
                            entry.black ? QColor(Qt::black) : QColor(), this);
    line->setObjectName(QString::fromLatin1(entry.name));
    if (entry.index >= 0) SetArrayIndex(line, entry.index);
  }

  //: The About window's button: 81 pixels wide with the button's margins, one line. Keep an access
  //: key; where its letter is not in the word, write it in parentheses after it.
  cmd_ok_ = new QPushButton(tr("O&k"), this);
  cmd_ok_->setObjectName(QStringLiteral("cmdOk"));
  PlaceControl(cmd_ok_, kOkPlace);
  // The default button takes Enter; Esc closes a dialog as its cancel button would.
  cmd_ok_->setDefault(true);

  setTabOrder(cmd_ok_, me_);
}

void AboutWindow::WireEvents() {
  connect(cmd_ok_, &QPushButton::clicked, this, &AboutWindow::OnOkClick);
}

void AboutWindow::ShowAbout() {
  native_->KeepOffTaskbar(ShownMainWindow());
  cmd_ok_->setFocus();
  awaiting_frame_ = true;
  keeps_program_running_ = std::make_unique<QEventLoopLocker>();
  native_->WhenFrameKnown(kFrameWait, [this](QMargins frame) { OnFrameKnown(frame); });
}

void AboutWindow::OnFrameKnown(QMargins frame) {
  awaiting_frame_ = false;
  CentreOnScreen(frame);
  native_->FollowFrame(kFrameSettle, [this](QMargins real) { CentreOnScreen(real); });
  show();
  // Without a window manager nothing else gives the new window the keyboard focus.
  native_->Activate();
}

void AboutWindow::BringToFront() {
  // Not shown yet: it shows itself, in front, once its frame is known.
  if (awaiting_frame_) return;
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  native_->Activate();
}

void AboutWindow::CentreOnScreen(QMargins frame) {
  // The outer rectangle (frame and title bar included) goes to the middle of the screen; the
  // halves are computed in single precision, in twips, and rounded to pixels when placed.
  const QScreen* screen =
      this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  const QRect screen_area = screen->geometry();
  const QSize outer_size = size().grownBy(frame);
  const float left =
      static_cast<float>(PixelsToTwips(screen_area.width()) - PixelsToTwips(outer_size.width())) /
      2.0f;
  const float top =
      static_cast<float>(PixelsToTwips(screen_area.height()) - PixelsToTwips(outer_size.height())) /
      2.0f;
  const QRect outer(screen_area.topLeft() + QPoint(TwipsToPixels(left), TwipsToPixels(top)),
                    outer_size);
  setGeometry(FitOnScreen(outer, screen_area).marginsRemoved(frame));
}

void AboutWindow::OnOkClick() { close(); }

}  // namespace quivolex
