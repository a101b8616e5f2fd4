// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Starts a program and notes, on the monotonic clock, when each of its top-level windows becomes
// viewable on the X server and when it stops being viewable, together with the processor time the
// program has used up to that moment. It listens to structure events (no polling), so a map is
// seen within the time the server takes to tell us.
//
//   startup_waiter [--until TITLE] [--timeout SECONDS] [--sample SECONDS] [--settle SECONDS]
//                  [--idle SECONDS] -- PROGRAM [ARGS...]
//
// Output, one line per fact, times in milliseconds from the moment just before the program was
// started, processor time in milliseconds of all the program's threads:
//   pid 1234
//   map 0x400007 t=41.2 cpu=37.9 280x144+259+230 title=""
//   sample t=1941.3 cpu=40.0
//   unmap 0x400007 t=2043.0 cpu=39.1
//   memory rss_kib=... anonymous_kib=... pss_kib=...
//   idle seconds=3.000 cpu=0.000
//   end status=-15
//
// With --sample, the processor time is read once more that long after the first window became
// viewable, e.g. while a splash window is still waiting. The run is complete once a window whose
// title is TITLE (without --until: any window) has become viewable. Then, with --idle, the waiter
// lets the program settle, reads its memory, and measures the processor time it uses over the
// idle interval. It then stops the program (SIGTERM) and exits 0. It exits 1 when the program
// ends before that and 2 on a time-out.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quivolex {
namespace {

double MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The processor time of the whole process (every thread), to the nanosecond where the kernel
// offers the process's CPU clock, else from /proc in clock ticks.
class ProcessorClock {
 public:
  explicit ProcessorClock(pid_t pid) : pid_(pid) {
    has_clock_ = clock_getcpuclockid(pid, &clock_) == 0;
  }

  std::optional<double> ReadMs() const {
    timespec used{};
    if (has_clock_ && clock_gettime(clock_, &used) == 0) {
      return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
    }
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto after_name = text.rfind(')');
    if (after_name == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(after_name + 2));
    std::vector<std::string> field;
    for (std::string f; fields >> f;) field.push_back(f);
    // Fields 14 and 15 of the stat line (utime, stime); field 3 is the first after the name.
    if (field.size() < 13) return std::nullopt;
    const double ticks = std::stod(field[11]) + std::stod(field[12]);
    return ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

 private:
  pid_t pid_;
  clockid_t clock_{};
  bool has_clock_ = false;
};

std::string FormatMs(std::optional<double> ms) {
  if (!ms) return "nan";
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", *ms);
  return text;
}

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

struct Options {
  std::optional<std::string> until;
  double timeout_s = 30;
  double settle_s = 1;
  std::optional<double> sample_s;
  std::optional<double> idle_s;
  std::vector<char*> command;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      ++i;
      break;
    }
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    if (arg == "--until") {
      options.until = value;
    } else if (arg == "--timeout") {
      options.timeout_s = std::stod(value);
    } else if (arg == "--sample") {
      options.sample_s = std::stod(value);
    } else if (arg == "--settle") {
      options.settle_s = std::stod(value);
    } else if (arg == "--idle") {
      options.idle_s = std::stod(value);
    } else {
      return std::nullopt;
    }
  }
  for (; i < argc; ++i) options.command.push_back(argv[i]);
  if (options.command.empty()) return std::nullopt;
  options.command.push_back(nullptr);
  return options;
}

class Waiter {
 public:
  Waiter(Display* display, const Options& options)
      : display_(display),
        root_(DefaultRootWindow(display)),
        options_(options),
        net_wm_pid_(XInternAtom(display, "_NET_WM_PID", False)),
        net_wm_name_(XInternAtom(display, "_NET_WM_NAME", False)),
        utf8_string_(XInternAtom(display, "UTF8_STRING", False)) {}

  int Run() {
    // Listening on the root before the program starts means no top-level window is missed.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    XSync(display_, False);

    start_ms_ = MonotonicMs();
    pid_ = fork();
    if (pid_ == 0) {
      close(ConnectionNumber(display_));
      execvp(options_.command[0], options_.command.data());
      std::perror("startup_waiter: exec");
      _exit(127);
    }
    if (pid_ < 0) {
      std::perror("startup_waiter: fork");
      return 1;
    }
    std::printf("pid %d\n", static_cast<int>(pid_));
    std::fflush(stdout);
    processor_.emplace(pid_);

    const int result = WaitForWindows();
    if (result == 0 && options_.idle_s) MeasureIdle();
    Stop();
    return result;
  }

 private:
  struct Tracked {
    bool ours = false;
    bool viewable = false;
  };

  int WaitForWindows() {
    const double deadline = start_ms_ + options_.timeout_s * 1e3;
    for (;;) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        Handle(event);
      }
      CheckWindows();
      TakeSample();
      if (done_) return 0;
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        std::printf("exited early status=%d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        pid_ = 0;
        return 1;
      }
      const double now = MonotonicMs();
      const double left = deadline - now;
      if (left <= 0) {
        std::printf("timeout\n");
        return 2;
      }
      // The poll returns on the next event; the short cap only serves to notice the program's end.
      double wait = std::min(left, 100.0);
      if (sample_due_ms_ && !sampled_) wait = std::min(wait, std::max(0.0, *sample_due_ms_ - now));
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      poll(&connection, 1, static_cast<int>(wait) + 1);
    }
  }

  void Handle(const XEvent& event) {
    switch (event.type) {
      case CreateNotify:
        if (event.xcreatewindow.parent == root_) Track(event.xcreatewindow.window);
        break;
      case ReparentNotify:
        if (tracked_.count(event.xreparent.window)) WatchAncestors(event.xreparent.window);
        break;
      default:
        break;
    }
  }

  void Track(Window window) {
    if (tracked_.count(window)) return;
    tracked_[window] = Tracked{};
    XSelectInput(display_, window, StructureNotifyMask | PropertyChangeMask);
  }

  // A reparented window is viewable only when each of its new ancestors is mapped too, so their
  // map events must reach us as well.
  void WatchAncestors(Window window) {
    for (;;) {
      Window root_return = 0, parent = 0, *children = nullptr;
      unsigned int count = 0;
      if (!XQueryTree(display_, window, &root_return, &parent, &children, &count)) return;
      if (children) XFree(children);
      if (parent == 0 || parent == root_) return;
      if (ancestors_.insert(parent).second) XSelectInput(display_, parent, StructureNotifyMask);
      window = parent;
    }
  }

  bool IsOurs(Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool ours = false;
    if (XGetWindowProperty(display_, window, net_wm_pid_, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
      if (format == 32 && count == 1) {
        ours = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid_;
      }
      XFree(data);
    }
    return ours;
  }

  std::string Title(Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display_, window, net_wm_name_, 0, 1024, False, utf8_string_, &type,
                           &format, &count, &after, &data) == Success &&
        data != nullptr) {
      title.assign(reinterpret_cast<char*>(data), count);
      XFree(data);
      return title;
    }
    char* name = nullptr;
    if (XFetchName(display_, window, &name) && name != nullptr) {
      title = name;
      XFree(name);
    }
    return title;
  }

  void CheckWindows() {
    for (auto& [window, state] : tracked_) {
      XWindowAttributes attributes{};
      const bool exists = XGetWindowAttributes(display_, window, &attributes) != 0;
      const bool viewable = exists && attributes.map_state == IsViewable;
      if (viewable == state.viewable) continue;
      const double t = MonotonicMs() - start_ms_;
      const auto cpu = processor_->ReadMs();
      state.viewable = viewable;
      if (viewable && !state.ours) state.ours = IsOurs(window);
      if (!state.ours) continue;
      if (viewable) {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
        const std::string title = Title(window);
        std::printf("map 0x%lx t=%.3f cpu=%s %dx%d+%d+%d title=\"%s\"\n", window, t,
                    FormatMs(cpu).c_str(), attributes.width, attributes.height, x, y,
                    title.c_str());
        if (!options_.until || title == *options_.until) done_ = true;
        if (options_.sample_s && !sample_due_ms_) {
          sample_due_ms_ = start_ms_ + t + *options_.sample_s * 1e3;
        }
      } else {
        std::printf("unmap 0x%lx t=%.3f cpu=%s\n", window, t, FormatMs(cpu).c_str());
      }
      std::fflush(stdout);
    }
  }

  void TakeSample() {
    if (!sample_due_ms_ || sampled_ || MonotonicMs() < *sample_due_ms_) return;
    sampled_ = true;
    const auto cpu = processor_->ReadMs();
    std::printf("sample t=%.3f cpu=%s\n", MonotonicMs() - start_ms_, FormatMs(cpu).c_str());
    std::fflush(stdout);
  }

  void MeasureIdle() {
    Sleep(options_.settle_s);
    std::ifstream rollup("/proc/" + std::to_string(pid_) + "/smaps_rollup");
    std::map<std::string, long> kib;
    for (std::string line; std::getline(rollup, line);) {
      std::istringstream fields(line);
      std::string key;
      long value = 0;
      if (fields >> key >> value) kib[key] = value;
    }
    std::printf("memory rss_kib=%ld anonymous_kib=%ld pss_kib=%ld private_dirty_kib=%ld\n",
                kib["Rss:"], kib["Anonymous:"], kib["Pss:"], kib["Private_Dirty:"]);
    const auto before = processor_->ReadMs();
    Sleep(*options_.idle_s);
    const auto after = processor_->ReadMs();
    std::optional<double> used;
    if (before && after) used = *after - *before;
    std::printf("idle seconds=%.3f cpu=%s\n", *options_.idle_s, FormatMs(used).c_str());
    std::fflush(stdout);
  }

  static void Sleep(double seconds) {
    const auto whole = static_cast<time_t>(seconds);
    timespec wanted{whole, static_cast<long>((seconds - static_cast<double>(whole)) * 1e9)};
    while (nanosleep(&wanted, &wanted) != 0) {
    }
  }

  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    std::printf("end status=%d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
  }

  Display* display_;
  Window root_;
  const Options& options_;
  Atom net_wm_pid_, net_wm_name_, utf8_string_;
  double start_ms_ = 0;
  pid_t pid_ = 0;
  std::optional<ProcessorClock> processor_;
  std::map<Window, Tracked> tracked_;
  std::set<Window> ancestors_;
  std::optional<double> sample_due_ms_;
  bool sampled_ = false;
  bool done_ = false;
};

}  // namespace
}  // namespace quivolex

int main(int argc, char** argv) {
  const auto options = quivolex::ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: %s [--until TITLE] [--timeout S] [--sample S] [--settle S] [--idle S] -- "
                 "PROGRAM...\n",
                 argv[0]);
    return 64;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_waiter: cannot open the X display\n");
    return 69;
  }
  XSetErrorHandler(quivolex::IgnoreXErrors);
  quivolex::Waiter waiter(display, *options);
  const int result = waiter.Run();
  XCloseDisplay(display);
  return result;
}
