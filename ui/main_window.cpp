// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <array>
#include <chrono>
#include <iterator>
#include <string_view>

#include "engine/calculator_engine.h"
#include "engine/number_text.h"
#include "ui/about_window.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/fixed_size_keeper.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/number_locale.h"
#include "ui/pictures.h"
#include "ui/platform/native_window.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"

namespace quivolex {
namespace {

constexpr TwipsRect kClientArea = {3060, 3150, 6450, 3150};
constexpr TwipsRect kFrame1Place = {0, 0, 6450, 60};
constexpr TwipsRect kReadoutPlace = {120, 150, 6195, 495};
constexpr QColor kReadoutBackground(192, 255, 255);
// How long the window waits for the window manager to tell its frame before it shows anyway.
constexpr std::chrono::milliseconds kFrameWait{200};
// How soon after a copy the window may take the keyboard back for the copy to be made again.
constexpr std::chrono::milliseconds kCopyAgainWithin{1000};

// What a key does, which decides the handler its click goes to.
enum class KeyRole { kDigit, kOperator, kDecimal, kPercent, kCancel, kCancelEntry };

// The object name of the keys of a role: the control array's name, or the key's own.
const char* KeyName(KeyRole role) {
  switch (role) {
    case KeyRole::kDigit:
      return "Number";
    case KeyRole::kOperator:
      return "Operator";
    case KeyRole::kDecimal:
      return "Decimal";
    case KeyRole::kPercent:
      return "Percent";
    case KeyRole::kCancel:
      return "Cancel";
    case KeyRole::kCancelEntry:
      return "CancelEntry";
  }
  return "";
}

struct KeyEntry {
  KeyRole role;
  int index;  // member index within the control array (its id in the button group), else -1
  const char* caption;
  TwipsRect place;
  int focus_order;
  const char* spoken;  // the accessible name a screen reader speaks, before translation
};

// The keypad row by row, left to right. The places are exact as laid out, not on a grid.
// clang-format off
constexpr KeyEntry kKeys[] = {
    {KeyRole::kDigit, 7, "7", {135, 810, 1050, 480}, 7, QT_TRANSLATE_NOOP("Key", "Seven")},
    {KeyRole::kDigit, 8, "8", {1275, 810, 1050, 480}, 8, QT_TRANSLATE_NOOP("Key", "Eight")},
    {KeyRole::kDigit, 9, "9", {2460, 810, 1050, 480}, 9, QT_TRANSLATE_NOOP("Key", "Nine")},
    {KeyRole::kCancel, -1, "C", {4095, 810, 1050, 480}, 10, QT_TRANSLATE_NOOP("Key", "Clear")},
    {KeyRole::kCancelEntry, -1, "CE", {5260, 810, 1050, 480}, 11, QT_TRANSLATE_NOOP("Key", "Clear entry")},
    {KeyRole::kDigit, 4, "4", {120, 1365, 1050, 480}, 4, QT_TRANSLATE_NOOP("Key", "Four")},
    {KeyRole::kDigit, 5, "5", {1290, 1365, 1050, 480}, 5, QT_TRANSLATE_NOOP("Key", "Five")},
    {KeyRole::kDigit, 6, "6", {2460, 1365, 1050, 480}, 6, QT_TRANSLATE_NOOP("Key", "Six")},
    {KeyRole::kOperator, 1, "+", {4095, 1365, 1050, 480}, 12, QT_TRANSLATE_NOOP("Key", "Plus")},
    {KeyRole::kOperator, 3, "-", {5260, 1365, 1050, 480}, 13, QT_TRANSLATE_NOOP("Key", "Minus")},
    {KeyRole::kDigit, 1, "1", {105, 1950, 1050, 480}, 1, QT_TRANSLATE_NOOP("Key", "One")},
    {KeyRole::kDigit, 2, "2", {1290, 1950, 1050, 480}, 2, QT_TRANSLATE_NOOP("Key", "Two")},
    {KeyRole::kDigit, 3, "3", {2460, 1950, 1050, 480}, 3, QT_TRANSLATE_NOOP("Key", "Three")},
    {KeyRole::kOperator, 2, "X", {4080, 1950, 1050, 480}, 14, QT_TRANSLATE_NOOP("Key", "Multiply")},
    {KeyRole::kOperator, 0, "/", {5260, 1950, 1050, 480}, 15, QT_TRANSLATE_NOOP("Key", "Divide")},
    {KeyRole::kDigit, 0, "0", {105, 2550, 2250, 480}, 0, QT_TRANSLATE_NOOP("Key", "Zero")},
    {KeyRole::kDecimal, -1, ".", {2460, 2550, 1050, 480}, 18, QT_TRANSLATE_NOOP("Key", "Decimal separator")},
    {KeyRole::kOperator, 4, "=", {4080, 2550, 1050, 480}, 16, QT_TRANSLATE_NOOP("Key", "Equals")},
    {KeyRole::kPercent, -1, "%", {5260, 2550, 1050, 480}, 17, QT_TRANSLATE_NOOP("Key", "Percent")},
};
// clang-format on

// The engine's message texts and title, marked for translation under the engine's own words;
// ShowMessage looks each one up as the engine hands it over.
constexpr const char* kMessageTexts[] = {
    QT_TRANSLATE_NOOP("Message", "Can't divide by zero"),
    QT_TRANSLATE_NOOP("Message", "Number too large"),
    QT_TRANSLATE_NOOP("Message", "Calculator"),
};
static_assert(std::string_view(kMessageTexts[0]) == kDivideByZeroMessage);
static_assert(std::string_view(kMessageTexts[1]) == kNumberTooLargeMessage);
static_assert(std::string_view(kMessageTexts[2]) == kMessageTitle);

QString TranslatedMessage(const std::string& text) {
  return QCoreApplication::translate("Message", text.c_str());
}

// The user locale's decimal separator as Qt reads it (LC_ALL, LC_NUMERIC, LANG), the one that goes
// with the digits 0 to 9 the display writes; looked up on each call.
std::string LocaleDecimalSeparator() {
  return DecimalSeparatorFor(QLocale::system()).toStdString();
}

}  // namespace

MainWindow::MainWindow()
    : engine_(std::make_unique<CalculatorEngine>(
          [this](const std::string& text, const std::string& title) { ShowMessage(text, title); },
          &LocaleDecimalSeparator)),
      native_(new NativeWindow(this)) {
  setObjectName(QStringLiteral("Calculator"));
  setWindowTitle(tr("QUIVOLEX Calculator"));
  // No sizing frame and no maximise button; a title bar with the caption and a close button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(ProgramIcon());
  new FixedSizeKeeper(this, FixedSizeKeeper::kAllowMinimise);
  BuildClientArea();
  BuildMenus();
  WireEvents();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildClientArea() {
  auto* client = new QWidget(this);
  client->setFixedSize(TwipsToPixels(kClientArea).size());
  // The keypad keeps the calculator's order, 7 8 9 from left to right, and the display its digits'
  // order and right alignment ("-12.5", never "12.5-"), as calculators do in right-to-left
  // languages too; the menu bar above it mirrors with the window.
  client->setLayoutDirection(Qt::LeftToRight);
  setCentralWidget(client);

  frame1_ = new QFrame(client);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setFrameShape(QFrame::Box);
  frame1_->setFrameShadow(QFrame::Sunken);
  PlaceControl(frame1_, kFrame1Place);
  frame1_->setFocusPolicy(Qt::NoFocus);

  readout_ = new DisplayLabel(client);
  readout_->setObjectName(QStringLiteral("Readout"));
  PlaceControl(readout_, kReadoutPlace);
  readout_->setFont(ArialFont(15.75));
  QPalette colours = readout_->palette();
  colours.setColor(QPalette::Window, kReadoutBackground);
  colours.setColor(QPalette::WindowText, Qt::black);
  readout_->setPalette(colours);
  readout_->setAutoFillBackground(true);
  readout_->SetDisplayText(QStringLiteral("0."));

  const QFont key_font = ArialFont(14.25, true);
  number_ = new QButtonGroup(this);
  number_->setObjectName(QString::fromLatin1(KeyName(KeyRole::kDigit)));
  operator_ = new QButtonGroup(this);
  operator_->setObjectName(QString::fromLatin1(KeyName(KeyRole::kOperator)));
  std::array<KeyButton*, std::size(kKeys)> focus_chain{};
  for (const KeyEntry& entry : kKeys) {
    auto* key = new KeyButton(QString::fromUtf8(entry.caption), client);
    key->setObjectName(QString::fromLatin1(KeyName(entry.role)));
    PlaceControl(key, entry.place);
    key->setFont(key_font);
    key->setAccessibleName(QCoreApplication::translate("Key", entry.spoken));
    focus_chain[entry.focus_order] = key;
    switch (entry.role) {
      case KeyRole::kDigit:
        number_->addButton(key, entry.index);
        break;
      case KeyRole::kOperator:
        operator_->addButton(key, entry.index);
        break;
      case KeyRole::kDecimal:
        decimal_ = key;
        break;
      case KeyRole::kPercent:
        percent_ = key;
        break;
      case KeyRole::kCancel:
        cancel_ = key;
        break;
      case KeyRole::kCancelEntry:
        cancel_entry_ = key;
        break;
    }
  }
  for (std::size_t i = 1; i < focus_chain.size(); ++i) {
    setTabOrder(focus_chain[i - 1], focus_chain[i]);
  }
}

void MainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("file"));

  //: The command that opens the About window: both the item of the File menu and the item of the
  //: menu bar itself, which opens the window at once. A screen reader says it too.
  about1_ = file->addAction(tr("&About"));
  about1_->setObjectName(QStringLiteral("about1"));
  about1_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

  QAction* sep = file->addSeparator();
  sep->setObjectName(QStringLiteral("sep"));

  exit_ = file->addAction(tr("E&xit"));
  exit_->setObjectName(QStringLiteral("exit"));
  exit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

  about_ = menuBar()->addAction(tr("&About"));
  about_->setObjectName(QStringLiteral("about"));

  // The display's context menu holds Copy alone; its shortcuts work wherever the focus is in the
  // window: every copy key of the platform (Ctrl+C, Ctrl+Insert, and F16 on X11) and the Copy key
  // of keyboards that have one, which Qt names but binds to no standard command. Ctrl+X stays Exit.
  copy_ = new QAction(tr("&Copy"), this);
  copy_->setObjectName(QStringLiteral("copy"));
  QList<QKeySequence> copy_keys = QKeySequence::keyBindings(QKeySequence::Copy);
  if (!copy_keys.contains(QKeySequence(Qt::Key_Copy))) copy_keys.append(QKeySequence(Qt::Key_Copy));
  copy_->setShortcuts(copy_keys);
  readout_->addAction(copy_);
  // The menu reads in the application's direction, like the menu bar, not in the display's,
  // which stays left to right.
  readout_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(readout_, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
    QMenu::exec(readout_->actions(), readout_->mapToGlobal(at), nullptr, this);
  });
}

void MainWindow::WireEvents() {
  connect(number_, &QButtonGroup::idClicked, this, &MainWindow::OnNumberClick);
  connect(operator_, &QButtonGroup::idClicked, this, &MainWindow::OnOperatorClick);
  connect(decimal_, &QPushButton::clicked, this, &MainWindow::OnDecimalClick);
  connect(percent_, &QPushButton::clicked, this, &MainWindow::OnPercentClick);
  connect(cancel_, &QPushButton::clicked, this, &MainWindow::OnCancelClick);
  connect(cancel_entry_, &QPushButton::clicked, this, &MainWindow::OnCancelEntryClick);
  connect(about1_, &QAction::triggered, this, &MainWindow::OnAboutChosen);
  connect(about_, &QAction::triggered, this, &MainWindow::OnAboutChosen);
  connect(exit_, &QAction::triggered, this, &MainWindow::OnExitChosen);
  connect(copy_, &QAction::triggered, this, &MainWindow::OnCopyChosen);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::OnFocusWindowChanged);
}

void MainWindow::ShowCalculator() {
  if (loaded_) {
    // Not shown yet: it shows itself, in front, once its frame is known.
    if (awaiting_frame_) return;
    raise();
    activateWindow();
    return;
  }
  Load();
  FixSize();
  awaiting_frame_ = true;
  native_->LetTheFramesMinimiseButtonWork();
  native_->WhenFrameKnown(kFrameWait, [this](QMargins frame) { OnFrameKnown(frame); });
}

void MainWindow::Load() {
  engine_->Reset();
  ShowDisplay();
  ShowDecimalSeparator();
  loaded_ = true;
}

int MainWindow::MenuBarHeight() const {
  const int height = menuBar()->heightForWidth(TwipsToPixels(kClientArea).width());
  return height >= 0 ? height : menuBar()->sizeHint().height();
}

void MainWindow::FixSize() {
  // The client area below the menu bar has the size of the layout; the menu bar stands above it.
  const QSize client = TwipsToPixels(kClientArea).size();
  setFixedSize(client.width(), client.height() + MenuBarHeight());
}

void MainWindow::OnFrameKnown(QMargins frame) {
  awaiting_frame_ = false;
  PlaceOnScreen(frame);
  number_->button(0)->setFocus();
  show();
  activateWindow();
}

void MainWindow::PlaceOnScreen(QMargins frame) {
  // The client area has the place of the layout, so the window's top is the height of the menu
  // bar higher; it is moved only as far as a screen too small for that place needs, frame
  // included.
  const QRect screen_area = screen()->geometry();
  const QPoint corner =
      screen_area.topLeft() + TwipsToPixels(kClientArea).topLeft() - QPoint(0, MenuBarHeight());
  setGeometry(
      FitOnScreen(QRect(corner, size()).marginsAdded(frame), screen_area).marginsRemoved(frame));
}

void MainWindow::ShowMessage(const std::string& text, const std::string& title) {
  MessageBox box(TranslatedMessage(title), TranslatedMessage(text), this);
  box.exec();
}

void MainWindow::OnNumberClick(int index) {
  engine_->PressDigit(number_->button(index)->text().toStdString());
  ShowDisplay();
}

void MainWindow::OnOperatorClick(int index) {
  engine_->PressOperator(operator_->button(index)->text().toStdString());
  ShowDisplay();
}

void MainWindow::OnDecimalClick() {
  engine_->PressDecimal();
  ShowDisplay();
}

void MainWindow::OnPercentClick() {
  engine_->PressPercent();
  ShowDisplay();
}

void MainWindow::OnCancelEntryClick() {
  engine_->PressCancelEntry();
  ShowDisplay();
}

void MainWindow::OnCancelClick() {
  engine_->PressCancel();
  ShowDisplay();
  ShowDecimalSeparator();
}

void MainWindow::OnAboutChosen() {
  if (about_window_) {
    about_window_->BringToFront();
    return;
  }
  about_window_ = new AboutWindow();
  about_window_->ShowAbout();
}

void MainWindow::OnExitChosen() { close(); }

void MainWindow::OnCopyChosen() {
  const std::string text = CopiedText(engine_->DisplayText(), engine_->DecimalSeparatorText());
  copied_ = QString::fromStdString(text);
  QGuiApplication::clipboard()->setText(copied_);
  copy_again_until_.setRemainingTime(kCopyAgainWithin);
}

// A Wayland compositor takes the clipboard only from a program that has the keyboard. KWin gives
// the keyboard to the display's menu at the first key typed into it, and once the menu has closed
// gives it back to this window only with that key's release: the copy its access key makes falls
// in between, and KWin drops it. So when the window takes the keyboard back just after a copy
// that no longer holds the clipboard, the copy is made again. A copy that holds it, or a window
// coming back later (after the user may have copied elsewhere), is left alone.
void MainWindow::OnFocusWindowChanged(QWindow* focus) {
  if (focus == nullptr || focus != windowHandle() || copy_again_until_.hasExpired()) return;
  copy_again_until_ = QDeadlineTimer();
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->ownsClipboard()) clipboard->setText(copied_);
}

void MainWindow::ShowDisplay() {
  readout_->SetDisplayText(QString::fromStdString(engine_->DisplayText()));
  AnnounceDisplayText(readout_);
}

void MainWindow::ShowDecimalSeparator() {
  decimal_->setText(QString::fromStdString(engine_->DecimalSeparatorText()));
}

}  // namespace quivolex
