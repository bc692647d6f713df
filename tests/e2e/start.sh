#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What stops the game before its window opens says so in a line and exits at once: a --data
# that is no folder of banks (2, as every wrong argument), no display to open on (1).
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
starts() {   # starts NAME ARGS...: exit code in $work/NAME.rc, standard error in NAME.err
    local name=$1; shift
    local rc=0
    timeout 30 "$phrasello" "$@" > /dev/null 2> "$work/$name.err" < /dev/null || rc=$?
    echo "$rc" > "$work/$name.rc"
}
expect() {   # expect NAME CODE TEXT
    [ "$(cat "$work/$1.rc")" = "$2" ] || fail "$1: exit code $(cat "$work/$1.rc"), expected $2"
    grep -Fq -- "$3" "$work/$1.err" || fail "$1: no '$3' in: $(head -3 "$work/$1.err")"
}

mkfifo "$work/fifo"
mkdir -p "$work/empty/1"
starts passwd --data /etc/passwd;      expect passwd 2 "--data expects a folder of banks: /etc/passwd is not a folder"
starts proc --data /proc;              expect proc 2 "/proc holds none (1/niv1.xml, 2/1.xml...)"
starts fifo --data "$work/fifo";       expect fifo 2 "$work/fifo is not a folder"
starts missing --data "$work/nowhere"; expect missing 2 "$work/nowhere does not exist"
starts empty --data "$work/empty";     expect empty 2 "$work/empty holds none"

# A folder with one bank, even unreadable, is a folder of banks: the game starts (here driven).
mkfifo "$work/empty/1/niv1.xml"
echo quit | timeout 30 "$phrasello" --drive --data "$work/empty" > "$work/driven.out" \
    || fail "--data with one bank does not start the game"


env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 30 "$phrasello" --window 800x600 \
    > /dev/null 2> "$work/nodisplay.err" < /dev/null && rc=0 || rc=$?
echo "$rc" > "$work/nodisplay.rc"
expect nodisplay 1 "Phrasello : aucun écran n'est joignable"
expect nodisplay 1 "Phrasello: no display can be reached"
echo "start: ok"
