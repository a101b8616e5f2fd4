// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/platform/platform_start.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "ui/platform/x_server_watch.h"

namespace quivolex {
namespace {

// How long an X server may leave the connection setup unread before Qt moves on.
constexpr std::chrono::seconds kXServerPatience(3);

// The value of the last "-platform" or "--platform" option, read as Qt reads its options: only
// words starting with '-' are options, and those taking a value take the next word.
QString PlatformArgument(const QStringList& arguments) {
  static const QStringList kTakingValue = {"-platform",       "-platformpluginpath",
                                           "-platformtheme",  "-qwindowgeometry",
                                           "-qwindowtitle",   "-qwindowicon"};
  QString platform;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    QString option = arguments[i];
    if (option.startsWith(QLatin1String("--"))) option.remove(0, 1);
    if (!kTakingValue.contains(option) || i + 1 >= arguments.size()) continue;
    ++i;
    if (option == QLatin1String("-platform")) platform = arguments[i];
  }
  return platform;
}

// Qt's rules for its platform list, in the order Qt applies them; the first non-empty wins.
struct OrderRule {
  bool chosen;
  QString (*list)(const QStringList& arguments, const QProcessEnvironment& environment);
};

constexpr OrderRule kOrderRules[] = {
    {true, [](const QStringList& arguments, const QProcessEnvironment&) {
       return PlatformArgument(arguments);
     }},
    {true, [](const QStringList&, const QProcessEnvironment& environment) {
       return environment.value(QStringLiteral("QT_QPA_PLATFORM"));
     }},
    {false, [](const QStringList&, const QProcessEnvironment& environment) {
       const bool wayland_session =
           environment.contains(QStringLiteral("WAYLAND_DISPLAY")) ||
           environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
       return wayland_session ? QStringLiteral("wayland;xcb") : QString();
     }},
    {false, [](const QStringList&, const QProcessEnvironment&) { return QStringLiteral("xcb"); }},
};

bool IsX11(const QString& platform) {
  return platform.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0;
}

bool IsWayland(const QString& platform) {
  return platform.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

// The compositor's socket as libwayland-client finds it: the one WAYLAND_DISPLAY names, else
// "wayland-0", in XDG_RUNTIME_DIR unless the name is absolute. Empty when there is none to try.
QString WaylandSocket(const QProcessEnvironment& environment) {
  const QString name =
      environment.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
  if (QDir::isAbsolutePath(name)) return name;
  const QString runtime_dir = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
  if (!QDir::isAbsolutePath(runtime_dir)) return {};
  return runtime_dir + u'/' + name;
}

// What the program writes on standard error before Qt's platform plugins start, bypassing the
// capture that follows.
void Say(const QString& line) {
  std::fputs(qPrintable(QStringLiteral("quivolex-calculator: %1\n").arg(line)), stderr);
}

}  // namespace

PlatformOrder PlatformsQtTries(const QStringList& arguments,
                               const QProcessEnvironment& environment) {
  PlatformOrder order;
  for (const OrderRule& rule : kOrderRules) {
    order.list = rule.list(arguments, environment);
    if (order.list.isEmpty()) continue;
    order.chosen = rule.chosen;
    break;
  }
  for (const QString& entry : order.list.split(u';', Qt::SkipEmptyParts)) {
    order.platforms.append(entry.section(u':', 0, 0));
  }
  return order;
}

QString ChoosePlatform(const QStringList& arguments, const QProcessEnvironment& environment) {
  const PlatformOrder order = PlatformsQtTries(arguments, environment);
  const bool x_display_offered = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
  if (!order.chosen && IsWayland(order.platforms.value(0)) && x_display_offered) {
    return QStringLiteral("xcb;wayland");
  }
  return {};
}

// What Qt and the libraries beneath it say while the application is made. Qt's message handler
// is a plain function, so it finds the capture through `current`, set only meanwhile.
class PlatformStart::Capture {
 public:
  Capture(const QStringList& arguments, QProcessEnvironment environment)
      : environment_(std::move(environment)),
        order_(PlatformsQtTries(arguments, environment_)) {
    std::fflush(stderr);
    captured_ = memfd_create("quivolex-start-messages", MFD_CLOEXEC);
    saved_stderr_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (captured_ >= 0 && saved_stderr_ >= 0) {
      dup2(captured_, STDERR_FILENO);
    } else {
      ReleaseStandardError();
    }
    current = this;
    previous_handler_ = qInstallMessageHandler(&Capture::HandleMessage);
    if (order_.platforms.contains(QStringLiteral("xcb"), Qt::CaseInsensitive)) {
      x_server_watch_ = std::make_unique<XServerWatch>(kXServerPatience);
    }
  }

  ~Capture() {
    x_server_watch_.reset();
    qInstallMessageHandler(previous_handler_);
    current = nullptr;
    ReleaseStandardError();
  }

  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

 private:
  static void HandleMessage(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    Capture* const watching = current;
    if (watching == nullptr) {
      // A message from another thread that found this handler as the start ended.
      std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
      return;
    }
    Capture& capture = *watching;
    const std::lock_guard lock(capture.mutex_);
    const QString written = QString::fromLocal8Bit(capture.CapturedSinceLastMessage());
    if (type == QtFatalMsg) {
      if (message.contains(QLatin1String("platform plugin"))) capture.Refuse();
      // Any other fatal message is Qt's to report, after everything kept so far.
      capture.ReleaseStandardError();
    }
    capture.Record(message, written);
    capture.previous_handler_(type, context, message);
    capture.CapturedSinceLastMessage();
  }

  // Gathers what Qt and the libraries beneath it say about one platform; Qt closes each failed
  // attempt with a message from its plugin loader.
  void Record(const QString& message, const QString& written) {
    const QLatin1String no_x_server("could not connect to display ");
    const QLatin1String no_compositor("Failed to create wl_display (");
    const QLatin1String not_loaded("Could not load the Qt platform plugin \"");
    const QLatin1String not_found("Could not find the Qt platform plugin \"");
    if (message.startsWith(no_x_server)) {
      x_display_ = message.mid(no_x_server.size());
      x_refusal_ = written.simplified();
    } else if (message.startsWith(no_compositor)) {
      wayland_error_ = message.mid(no_compositor.size()).chopped(1);
    } else if (message.startsWith(not_loaded)) {
      failures_.append(Describe(message.section(u'"', 1, 1)));
      x_display_.reset();
      x_refusal_.clear();
      wayland_error_.reset();
    } else if (message.startsWith(not_found)) {
      failures_.append(QStringLiteral("\"%1\": no such platform").arg(message.section(u'"', 1, 1)));
    }
  }

  QString Describe(const QString& platform) const {
    if (IsX11(platform) && x_display_) {
      if (x_display_->isEmpty()) return QStringLiteral("X11: DISPLAY is not set");
      const QString where = QStringLiteral("X11 at %1: ").arg(*x_display_);
      if (x_server_watch_ && x_server_watch_->BrokeOff()) {
        return where + QStringLiteral("the X server did not answer in %1 s")
                           .arg(kXServerPatience.count());
      }
      if (!x_refusal_.isEmpty()) {
        return where + QStringLiteral("the X server refused authorisation (%1)").arg(x_refusal_);
      }
      const QString screen = x_display_->section(u':', -1).section(u'.', 1);
      if (!screen.isEmpty() && screen != QLatin1String("0")) {
        return where + QStringLiteral("no X server there, or it has no screen %1").arg(screen);
      }
      return where + QStringLiteral("no X server there");
    }
    if (IsWayland(platform) && wayland_error_) {
      if (environment_.contains(QStringLiteral("WAYLAND_SOCKET"))) {
        return QStringLiteral("Wayland at the socket in WAYLAND_SOCKET: %1").arg(*wayland_error_);
      }
      const QString socket = WaylandSocket(environment_);
      if (socket.isEmpty()) {
        return QStringLiteral("Wayland: XDG_RUNTIME_DIR is not set to an absolute path");
      }
      return QStringLiteral("Wayland at %1: no compositor there (%2)").arg(socket, *wayland_error_);
    }
    return QStringLiteral("%1: could not start").arg(platform);
  }

  [[noreturn]] void Refuse() {
    x_server_watch_.reset();
    RestoreStandardError();
    QString reasons = failures_.join(QLatin1String("; "));
    if (order_.platforms.isEmpty()) {
      reasons = QStringLiteral("the platform list \"%1\" names no platform").arg(order_.list);
    } else if (reasons.isEmpty()) {
      reasons = QStringLiteral("none of %1 started").arg(order_.platforms.join(QLatin1String(", ")));
    }
    Say(QStringLiteral("cannot open a display: %1").arg(reasons));
    std::_Exit(1);
  }

  // What was written on the captured standard error since this was last asked.
  QByteArray CapturedSinceLastMessage() {
    if (captured_ < 0) return {};
    struct stat status {};
    if (fstat(captured_, &status) != 0 || status.st_size <= captured_read_) return {};
    QByteArray text(status.st_size - captured_read_, '\0');
    const ssize_t read = pread(captured_, text.data(), text.size(), captured_read_);
    text.resize(std::max<ssize_t>(read, 0));
    captured_read_ += text.size();
    return text;
  }

  // Puts the real standard error back and writes on it what was kept.
  void ReleaseStandardError() {
    const QByteArray written = RestoreStandardError();
    if (!written.isEmpty()) {
      [[maybe_unused]] const ssize_t ignored =
          write(STDERR_FILENO, written.constData(), written.size());
    }
  }

  // Puts the real standard error back and returns everything written on the captured one.
  QByteArray RestoreStandardError() {
    QByteArray written;
    if (saved_stderr_ >= 0 && captured_ >= 0) {
      dup2(saved_stderr_, STDERR_FILENO);
      captured_read_ = 0;
      written = CapturedSinceLastMessage();
    }
    if (saved_stderr_ >= 0) close(saved_stderr_);
    if (captured_ >= 0) close(captured_);
    saved_stderr_ = -1;
    captured_ = -1;
    return written;
  }

  static inline std::atomic<Capture*> current = nullptr;

  const QProcessEnvironment environment_;
  const PlatformOrder order_;
  QtMessageHandler previous_handler_ = nullptr;
  std::recursive_mutex mutex_;
  int captured_ = -1;
  int saved_stderr_ = -1;
  qint64 captured_read_ = 0;
  QStringList failures_;
  // What the platform being tried said so far: the X display, the X server's refusal, and the
  // error connecting to the compositor.
  std::optional<QString> x_display_;
  QString x_refusal_;
  std::optional<QString> wayland_error_;
  std::unique_ptr<XServerWatch> x_server_watch_;
};

PlatformStart::PlatformStart(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

  const QString platform = ChoosePlatform(arguments, environment);
  if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform.toLatin1());

  // Qt takes any number as the global scale, and a window scaled by a negative factor can crash
  // its painting; Qt's per-screen factors ignore what is not positive, and so does the program.
  bool is_number = false;
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&is_number);
  if (is_number && !(scale > 0)) {
    Say(QStringLiteral("QT_SCALE_FACTOR=%1 is not a positive number; it is left out")
            .arg(qEnvironmentVariable("QT_SCALE_FACTOR")));
    qunsetenv("QT_SCALE_FACTOR");
  }

  capture_ = std::make_unique<Capture>(arguments, QProcessEnvironment::systemEnvironment());
}

PlatformStart::~PlatformStart() = default;

}  // namespace quivolex
