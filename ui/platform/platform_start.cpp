// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/platform/platform_start.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ui/platform/x_server_probe.h"

namespace quivolex {
namespace {

// How long an X server may leave the connection setup, or the first request after it,
// unanswered before the program starts on Wayland.
constexpr std::chrono::seconds kXServerPatience(3);

bool UserChosePlatform(const QStringList& arguments, const QProcessEnvironment& environment) {
  return !environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() ||
         arguments.contains(QLatin1String("-platform")) ||
         arguments.contains(QLatin1String("--platform"));
}

bool WaylandSessionOffersX(const QProcessEnvironment& environment) {
  const bool wayland_session =
      environment.contains(QStringLiteral("WAYLAND_DISPLAY")) ||
      environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
  return wayland_session && !environment.value(QStringLiteral("DISPLAY")).isEmpty();
}

QString Described(const QProcessEnvironment& environment, const QString& name) {
  return environment.contains(name) ? name + u'=' + environment.value(name) : name + " unset";
}

// "quivolex-calculator: cannot open a display (DISPLAY=:93, WAYLAND_DISPLAY unset,
// QT_QPA_PLATFORM=xcb;wayland); Qt's messages above say why": what the program was given, with
// the platform list only where one was asked for.
QByteArray ClosingLine(const QStringList& arguments, const QProcessEnvironment& environment) {
  QStringList given = {Described(environment, QStringLiteral("DISPLAY")),
                       Described(environment, QStringLiteral("WAYLAND_DISPLAY"))};
  if (environment.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
    given.append(Described(environment, QStringLiteral("QT_QPA_PLATFORM")));
  }
  for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform")) {
      given.append(arguments[i] + u' ' + arguments[i + 1]);
    }
  }
  return QStringLiteral(
             "quivolex-calculator: cannot open a display (%1); Qt's messages above say "
             "why\n")
      .arg(given.join(QLatin1String(", ")))
      .toLocal8Bit();
}

}  // namespace

void OpenClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is `fd`, the ones below it being open by now.
    const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened != -1) close(opened);
  }
}

QString ChoosePlatform(const QStringList& arguments, const QProcessEnvironment& environment) {
  if (!UserChosePlatform(arguments, environment) && WaylandSessionOffersX(environment)) {
    return QStringLiteral("xcb;wayland");
  }
  return {};
}

PlatformStart::PlatformStart(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

  QString platform = ChoosePlatform(arguments, environment);
  if (!platform.isEmpty() && AskXServer(kXServerPatience) == XServerAnswer::kSilent) {
    std::fprintf(stderr,
                 "quivolex-calculator: the X server at %s did not answer in %lld s; trying "
                 "Wayland\n",
                 qgetenv("DISPLAY").constData(), static_cast<long long>(kXServerPatience.count()));
    std::fflush(stderr);
    platform = QStringLiteral("wayland");
  }
  if (!platform.isEmpty()) {
    qputenv("QT_QPA_PLATFORM", platform.toLatin1());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  }
  closing_line_ = ClosingLine(arguments, environment);
  previous_handler_ = qInstallMessageHandler(&PlatformStart::HandleMessage);
}

PlatformStart::~PlatformStart() { qInstallMessageHandler(previous_handler_); }

// Qt reports that no platform could start with a fatal message, made while the application has
// no platform yet. Qt's handler writes it, as every other message; Qt's abort after it is left
// out for the closing line and status 1.
void PlatformStart::HandleMessage(QtMsgType type, const QMessageLogContext& context,
                                  const QString& message) {
  previous_handler_(type, context, message);
  if (type == QtFatalMsg && QGuiApplication::platformNativeInterface() == nullptr) {
    std::fflush(stderr);
    std::fputs(closing_line_.constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
}

}  // namespace quivolex
