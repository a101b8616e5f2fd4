// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Another client of the display, for the copy tests: shows a small window of its own, which the
// window manager or compositor gives the keyboard focus and with it the clipboard, then prints
// the clipboard's text to standard output, without a line end, as soon as there is any, and ends.
#include <QClipboard>
#include <QGuiApplication>
#include <QRasterWindow>
#include <QTextStream>

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  QClipboard* clipboard = QGuiApplication::clipboard();
  const auto print_once_there = [&] {
    const QString text = clipboard->text();
    if (text.isEmpty()) return;
    QTextStream(stdout) << text;
    QGuiApplication::quit();
  };
  QObject::connect(clipboard, &QClipboard::dataChanged, &application, print_once_there);
  QObject::connect(&application, &QGuiApplication::focusWindowChanged, &application,
                   print_once_there);
  QRasterWindow window;
  window.resize(120, 40);
  window.show();
  return application.exec();
}
