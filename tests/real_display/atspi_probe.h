// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// A small accessibility client: walks the AT-SPI tree of the running desktop over D-Bus, as a
// screen reader does, to find the program's controls, where they are and what they say.
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace quivolex {

struct AccessibleNode {
  QString service;
  QString path;
};

class AtspiProbe {
 public:
  // Connects to the accessibility bus announced on the session bus; false when there is none.
  bool Connect();

  QList<AccessibleNode> Children(const AccessibleNode& node);
  // The process that serves the object on the bus; nothing when the bus does not say.
  std::optional<qint64> ProcessId(const AccessibleNode& node);
  QString Name(const AccessibleNode& node);
  QString Description(const AccessibleNode& node);
  QString RoleName(const AccessibleNode& node);
  // Screen coordinates of the object.
  QRect Extents(const AccessibleNode& node);
  // Whether the object is showing: it and every ancestor visible, as the program sees it.
  bool Showing(const AccessibleNode& node);
  // Whether the window is the active one, which has the keyboard, as the program sees it.
  bool Active(const AccessibleNode& node);
  // Performs the object's action of this name ("Press" on a button or a menu item), as an
  // assistive tool does in place of a click; false when there is no such action.
  bool DoAction(const AccessibleNode& node, const QString& name);

  // The desktop's applications: the programs on the bus, each the root of its own objects.
  QList<AccessibleNode> Applications();
  // The first object below node for which match is true.
  std::optional<AccessibleNode> FindBelow(const AccessibleNode& node,
                                          const std::function<bool(const AccessibleNode&)>& match);

 private:
  bool HasState(const AccessibleNode& node, int state);
  QVariant Property(const AccessibleNode& node, const QString& interface, const QString& name);
  std::optional<AccessibleNode> FindFrom(const AccessibleNode& node,
                                         const std::function<bool(const AccessibleNode&)>& match,
                                         int depth);

  QDBusConnection bus_{QString()};
};

}  // namespace quivolex
