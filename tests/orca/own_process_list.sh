#!/bin/sh

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Runs a command that sees only its own processes, in the process and mount namespaces that
# unshare(1) made for it:
#   unshare [--user --map-current-user] --pid --fork --mount --propagation unchanged \
#     tests/orca/own_process_list.sh COMMAND...
# /proc is mounted anew for the new process namespace, once this namespace's copy of /proc is cut
# off from the mounts it was copied from, so that the new mount stays here. This works in a chroot
# too, where /proc is a mount but / may not be (and unshare's --mount-proc, which first makes every
# mount below / private, fails).
set -e
mount --make-rprivate /proc
mount -t proc proc /proc
exec "$@"
