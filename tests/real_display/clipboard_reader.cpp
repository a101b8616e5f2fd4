// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Another client of the display, for the copy tests: shows a small window of its own, which the
// window manager or compositor gives the keyboard focus and with it the clipboard, then prints
// the clipboard's text to standard output, without a line end, as soon as there is any, and ends.
//
// On Wayland the clipboard's news arrives while Qt dispatches the compositor's events, and Qt 6.4
// aborts when a window is closed from inside that dispatch; the reader so reads and ends from its
// own event loop, once the dispatch is over.
#include <QClipboard>
#include <QGuiApplication>
#include <QRasterWindow>
#include <QTextStream>

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  QClipboard* clipboard = QGuiApplication::clipboard();
  bool printed = false;
  const auto print_once_there = [&] {
    if (printed) return;
    const QString text = clipboard->text();
    if (text.isEmpty()) return;
    printed = true;
    QTextStream(stdout) << text;
    QGuiApplication::quit();
  };
  QObject::connect(clipboard, &QClipboard::dataChanged, &application, print_once_there,
                   Qt::QueuedConnection);
  QObject::connect(&application, &QGuiApplication::focusWindowChanged, &application,
                   print_once_there, Qt::QueuedConnection);
  QRasterWindow window;
  window.resize(120, 40);
  window.show();
  return application.exec();
}
