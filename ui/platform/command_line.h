// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The program's command line. Its own options are --help and --version, answered before Qt
// starts, so that they need no display; Qt's options (-platform, -display, -reverse, -style,
// ...) are Qt's to take while the QApplication is made, and whatever it leaves is refused.

#ifndef QUIVOLEX_UI_PLATFORM_COMMAND_LINE_H_
#define QUIVOLEX_UI_PLATFORM_COMMAND_LINE_H_

#include <QStringList>
#include <optional>

namespace quivolex {

// Where the arguments ask for the help (-h, --help) or the version (-v, --version), writes it to
// standard output and gives the exit status, 0; otherwise nothing.
std::optional<int> AnswerInformationOptions(int argc, char* argv[]);

// The arguments Qt left once the QApplication is made, after the program's name: the first one,
// if any, is named in one line on standard error, and the program is to end with status 2.
bool RefuseLeftArguments(const QStringList& left);

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PLATFORM_COMMAND_LINE_H_
