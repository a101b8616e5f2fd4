# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Orca runs this file from its settings folder at its start. Orca 43 ends itself when its start
# takes longer than 10 s, as it may on a loaded machine; the test's own deadlines judge whether
# Orca hangs.
import orca.settings

orca.settings.timeoutTime = 0
