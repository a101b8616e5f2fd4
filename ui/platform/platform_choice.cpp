// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/platform/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace quivolex {

QString ChoosePlatform(const QProcessEnvironment& environment) {
  // Qt reads an empty QT_QPA_PLATFORM as unset, and so does the choice here.
  const auto offered = [&](const char* name) {
    return !environment.value(QString::fromLatin1(name)).isEmpty();
  };
  if (offered("QT_QPA_PLATFORM")) return {};
  if (offered("WAYLAND_DISPLAY") && offered("DISPLAY")) return QStringLiteral("xcb;wayland");
  return {};
}

void ApplyPlatformChoice() {
  const QString platform = ChoosePlatform(QProcessEnvironment::systemEnvironment());
  if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform.toLatin1());
}

}  // namespace quivolex
