// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "atspi_probe.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace quivolex {
namespace {

constexpr char kAccessible[] = "org.a11y.atspi.Accessible";
constexpr int kCallTimeoutMs = 5000;
// Deep enough for desktop, application, window, central widget, control and a little more.
constexpr int kMaxDepth = 12;

}  // namespace

bool AtspiProbe::Connect() {
  QDBusMessage request =
      QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
  const QDBusMessage reply =
      QDBusConnection::sessionBus().call(request, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
  bus_ = QDBusConnection::connectToBus(reply.arguments().first().toString(), "quivolex-a11y");
  return bus_.isConnected();
}

QList<AccessibleNode> AtspiProbe::Children(const AccessibleNode& node) {
  const QDBusMessage reply =
      bus_.call(QDBusMessage::createMethodCall(node.service, node.path, kAccessible, "GetChildren"),
                QDBus::Block, kCallTimeoutMs);
  QList<AccessibleNode> children;
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return children;
  const auto list = reply.arguments().first().value<QDBusArgument>();
  list.beginArray();
  while (!list.atEnd()) {
    AccessibleNode child;
    QDBusObjectPath path;
    list.beginStructure();
    list >> child.service >> path;
    list.endStructure();
    child.path = path.path();
    children.append(child);
  }
  list.endArray();
  return children;
}

std::optional<qint64> AtspiProbe::ProcessId(const AccessibleNode& node) {
  QDBusMessage request =
      QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                     "org.freedesktop.DBus", "GetConnectionUnixProcessID");
  request << node.service;
  const QDBusMessage reply = bus_.call(request, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    return std::nullopt;
  }
  return reply.arguments().first().toLongLong();
}

QVariant AtspiProbe::Property(const AccessibleNode& node, const QString& interface,
                              const QString& name) {
  QDBusMessage request = QDBusMessage::createMethodCall(node.service, node.path,
                                                        "org.freedesktop.DBus.Properties", "Get");
  request << interface << name;
  const QDBusMessage reply = bus_.call(request, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  return reply.arguments().first().value<QDBusVariant>().variant();
}

QString AtspiProbe::Name(const AccessibleNode& node) {
  return Property(node, kAccessible, "Name").toString();
}

QString AtspiProbe::Description(const AccessibleNode& node) {
  return Property(node, kAccessible, "Description").toString();
}

QString AtspiProbe::RoleName(const AccessibleNode& node) {
  const QDBusMessage reply =
      bus_.call(QDBusMessage::createMethodCall(node.service, node.path, kAccessible, "GetRoleName"),
                QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  return reply.arguments().first().toString();
}

QRect AtspiProbe::Extents(const AccessibleNode& node) {
  QDBusMessage request = QDBusMessage::createMethodCall(node.service, node.path,
                                                        "org.a11y.atspi.Component", "GetExtents");
  request << quint32{0};  // screen coordinates
  const QDBusMessage reply = bus_.call(request, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  const auto box = reply.arguments().first().value<QDBusArgument>();
  int x = 0, y = 0, width = 0, height = 0;
  box.beginStructure();
  box >> x >> y >> width >> height;
  box.endStructure();
  return QRect(x, y, width, height);
}

bool AtspiProbe::Showing(const AccessibleNode& node) {
  constexpr int kStateShowing = 25;  // ATSPI_STATE_SHOWING
  return HasState(node, kStateShowing);
}

bool AtspiProbe::Active(const AccessibleNode& node) {
  constexpr int kStateActive = 1;  // ATSPI_STATE_ACTIVE
  return HasState(node, kStateActive);
}

bool AtspiProbe::HasState(const AccessibleNode& node, int state) {
  const QDBusMessage reply =
      bus_.call(QDBusMessage::createMethodCall(node.service, node.path, kAccessible, "GetState"),
                QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
  // The states are a bit set in two 32-bit words.
  const auto words = reply.arguments().first().value<QDBusArgument>();
  QList<quint32> bits;
  words.beginArray();
  while (!words.atEnd()) {
    quint32 word = 0;
    words >> word;
    bits.append(word);
  }
  words.endArray();
  return bits.size() == 2 && (bits[state / 32] & (1u << (state % 32))) != 0;
}

bool AtspiProbe::DoAction(const AccessibleNode& node, const QString& name) {
  constexpr char kAction[] = "org.a11y.atspi.Action";
  const QDBusMessage actions =
      bus_.call(QDBusMessage::createMethodCall(node.service, node.path, kAction, "GetActions"),
                QDBus::Block, kCallTimeoutMs);
  if (actions.type() != QDBusMessage::ReplyMessage || actions.arguments().isEmpty()) return false;
  // Each action is its name, description and key binding; it is invoked by its index.
  const auto list = actions.arguments().first().value<QDBusArgument>();
  int index = -1;
  list.beginArray();
  for (int i = 0; !list.atEnd(); ++i) {
    QString action_name, description, key_binding;
    list.beginStructure();
    list >> action_name >> description >> key_binding;
    list.endStructure();
    if (index < 0 && action_name == name) index = i;
  }
  list.endArray();
  if (index < 0) return false;
  QDBusMessage request =
      QDBusMessage::createMethodCall(node.service, node.path, kAction, "DoAction");
  request << index;
  const QDBusMessage reply = bus_.call(request, QDBus::Block, kCallTimeoutMs);
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
         reply.arguments().first().toBool();
}

QList<AccessibleNode> AtspiProbe::Applications() {
  return Children({"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"});
}

std::optional<AccessibleNode> AtspiProbe::FindBelow(
    const AccessibleNode& node, const std::function<bool(const AccessibleNode&)>& match) {
  for (const AccessibleNode& child : Children(node)) {
    if (auto found = FindFrom(child, match, 1)) return found;
  }
  return std::nullopt;
}

std::optional<AccessibleNode> AtspiProbe::FindFrom(
    const AccessibleNode& node, const std::function<bool(const AccessibleNode&)>& match,
    int depth) {
  if (match(node)) return node;
  if (depth >= kMaxDepth) return std::nullopt;
  for (const AccessibleNode& child : Children(node)) {
    if (auto found = FindFrom(child, match, depth + 1)) return found;
  }
  return std::nullopt;
}

}  // namespace quivolex
