// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/platform/display_check.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(QUIVOLEX_HAVE_XCB)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#endif

namespace quivolex {
namespace {

// The value of a Qt option given as "-name value" or "--name value", or null.
const char* OptionValue(int argc, char* argv[], std::string_view name) {
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (arg.size() == name.size() + 1 && arg[0] == '-' && arg.substr(1) == name) return argv[i + 1];
  }
  return nullptr;
}

// The plugin names of a ";" list of platforms, each without its ":options".
std::vector<std::string> PlatformNames(std::string_view list) {
  std::vector<std::string> names;
  while (!list.empty()) {
    const std::string_view entry = list.substr(0, list.find(';'));
    list.remove_prefix(std::min(list.size(), entry.size() + 1));
    if (!entry.empty()) names.emplace_back(entry.substr(0, entry.find(':')));
  }
  return names;
}

#if defined(QUIVOLEX_HAVE_XCB)

bool CanReachX11(const char* display_name) {
  xcb_connection_t* connection = xcb_connect(display_name, nullptr);
  const bool reached = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reached;
}

// As libwayland-client finds its compositor: a socket handed over in WAYLAND_SOCKET, or the one
// WAYLAND_DISPLAY names ("wayland-0" when unset), relative to XDG_RUNTIME_DIR unless absolute.
bool CanReachWayland() {
  if (std::getenv("WAYLAND_SOCKET") != nullptr) return true;
  const char* display = std::getenv("WAYLAND_DISPLAY");
  std::string path = display != nullptr && *display != '\0' ? display : "wayland-0";
  if (path.front() != '/') {
    const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
    if (runtime_dir == nullptr || *runtime_dir == '\0') return false;
    path = std::string(runtime_dir) + "/" + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_fd < 0) return false;
  const bool reached =
      connect(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(socket_fd);
  return reached;
}

bool CanStart(const std::string& platform, int argc, char* argv[]) {
  if (platform == "xcb") return CanReachX11(OptionValue(argc, argv, "display"));
  if (platform.starts_with("wayland")) return CanReachWayland();
  return true;
}

#else

bool CanStart(const std::string&, int, char*[]) { return true; }

#endif

}  // namespace

bool CanOpenDisplay(int argc, char* argv[]) {
  const char* chosen = OptionValue(argc, argv, "platform");
  if (chosen == nullptr) chosen = std::getenv("QT_QPA_PLATFORM");
  std::vector<std::string> platforms = PlatformNames(chosen != nullptr ? chosen : "");
  if (platforms.empty()) {
    // Unless told otherwise Qt tries X11, and Wayland only in a Wayland session: a compositor's
    // socket alone (say, the desktop's own, seen from a remote shell) is not reason to use it.
    platforms = {"xcb"};
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if (std::getenv("WAYLAND_DISPLAY") != nullptr ||
        (session != nullptr && std::string_view(session) == "wayland")) {
      platforms.emplace_back("wayland");
    }
  }
  for (const std::string& platform : platforms) {
    if (CanStart(platform, argc, argv)) return true;
  }
  return false;
}

}  // namespace quivolex
