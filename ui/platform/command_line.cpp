// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/platform/command_line.h"

#include <cstdio>
#include <cstring>

namespace quivolex {
namespace {

constexpr char kHelp[] =
    "Usage: quivolex-calculator [Qt options]\n"
    "A push-button desktop calculator working from left to right.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Show this help and exit.\n"
    "  -v, --version  Show the version and exit.\n"
    "\n"
    "Qt's own options, such as -platform, -display, -reverse or -style, are taken as\n"
    "every Qt program takes them.\n";

bool Is(const char* argument, const char* short_name, const char* long_name) {
  return std::strcmp(argument, short_name) == 0 || std::strcmp(argument, long_name) == 0;
}

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const char* text = nullptr;
    if (Is(argv[i], "-h", "--help")) {
      text = kHelp;
    } else if (Is(argv[i], "-v", "--version")) {
      text = "quivolex-calculator " QUIVOLEX_VERSION "\n";
    } else {
      continue;
    }
    std::fputs(text, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  return std::nullopt;
}

bool RefuseLeftArguments(const QStringList& left) {
  if (left.isEmpty()) return false;
  const QByteArray first = left.first().toLocal8Bit();
  std::fprintf(stderr, "quivolex-calculator: %s '%s'; see quivolex-calculator --help\n",
               first.startsWith('-') ? "unknown option" : "unexpected argument", first.constData());
  return true;
}

}  // namespace quivolex
