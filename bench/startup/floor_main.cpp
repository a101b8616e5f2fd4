// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The floor: the least a Qt Widgets program of the calculator's kind costs to start and to keep
// running. One main window with a menu bar, a label and nineteen push buttons, laid out like the
// calculator's keypad, with the same fonts, and nothing behind them.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace quivolex {
namespace {

struct Key {
  const char* caption;
  int left, top, width;
};

// Pixel places of the keypad: five columns of 70 x 32 keys, the "0" key twice as wide.
constexpr std::array<Key, 19> kKeys{{
    {"7", 9, 54, 70},    {"8", 85, 54, 70},   {"9", 164, 54, 70},  {"C", 273, 54, 70},
    {"CE", 351, 54, 70}, {"4", 8, 91, 70},    {"5", 86, 91, 70},   {"6", 164, 91, 70},
    {"+", 273, 91, 70},  {"-", 351, 91, 70},  {"1", 7, 130, 70},   {"2", 86, 130, 70},
    {"3", 164, 130, 70}, {"X", 272, 130, 70}, {"/", 351, 130, 70}, {"0", 7, 170, 150},
    {".", 164, 170, 70}, {"=", 272, 170, 70}, {"%", 351, 170, 70},
}};

}  // namespace
}  // namespace quivolex

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Floor");

  QMenu* file = window.menuBar()->addMenu("&File");
  file->addAction("&About");
  file->addSeparator();
  QObject::connect(file->addAction("E&xit"), &QAction::triggered, &window, &QWidget::close);
  window.menuBar()->addAction("&About");

  auto* client = new QWidget;
  client->setFixedSize(430, 210);
  auto* label = new QLabel("0.", client);
  label->setGeometry(8, 10, 413, 33);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont display_font("Arial");
  display_font.setPointSizeF(15.75);
  label->setFont(display_font);
  QFont key_font("Arial");
  key_font.setPointSizeF(14.25);
  key_font.setBold(true);
  for (const auto& key : quivolex::kKeys) {
    auto* button = new QPushButton(key.caption, client);
    button->setGeometry(key.left, key.top, key.width, 32);
    button->setFont(key_font);
  }
  window.setCentralWidget(client);
  window.move(204, 188);
  window.show();
  return application.exec();
}
