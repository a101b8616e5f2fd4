// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The user's language. The program's own translations are compiled in under :/i18n/, one per
// language (quivolex_de.qm, ...); Qt's own (qtbase_de.qm, ...) give its standard buttons the same
// language. Both are chosen from the user locale's languages, as Qt reads them (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG). A locale without a translation (C, POSIX, English) shows the texts as they
// are written in the sources, and so does a messages locale of C or POSIX whatever LANGUAGE asks,
// as gettext has it: the other programs of the desktop then speak English too. A translation for
// one region (pt_BR, zh_CN) serves that region alone: pt_PT and zh_TW get English.
// Qt's own translation also gives the application its layout direction: a right-to-left
// language's (Hebrew's) turns it right to left, and the windows follow as PlaceControl
// (ui/controls.h) places their controls.

#ifndef QUIVOLEX_UI_USER_LANGUAGE_H_
#define QUIVOLEX_UI_USER_LANGUAGE_H_

namespace quivolex {

// Installs the translators for the user's languages into the application. Call once, after the
// application object exists and before any window is built; the translators live as long as
// the application.
void InstallUserLanguage();

// Whether the locale of messages is C or POSIX: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty names it, and none means C. gettext then ignores LANGUAGE. C.UTF-8 is a locale
// of its own here, as it is to gettext, and leaves LANGUAGE in force. Read from the environment on
// each call.
bool MessagesLocaleIsC();

}  // namespace quivolex

#endif  // QUIVOLEX_UI_USER_LANGUAGE_H_
