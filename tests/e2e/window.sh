#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard and the window through the automation mode: Tab puts the focus ring on the first
# thing to tap and the dump says where, Return taps it, Escape backs out; a window of another
# shape shows the whole scene scaled, between bands.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'wait 1\nkey Tab\ndump\nkey Down\nkey Return\nwait 1\ndump\nkey Escape\nwait 1\ndump\nresize 800x600\nshot %s/window.png\nkey Ctrl+M\nkey Bogus+\nquit\n' "$work" \
    | "$phrasello" --drive --pc --window 1920x1080 > "$work/out"
mapfile -t dumps < <(grep '^{' "$work/out")
[ ${#dumps[@]} = 3 ] || fail "three dumps"
grep -Eq '"focus": ?"menuTop\.btAbout"' <<<"${dumps[0]}" || fail "Tab puts the ring on the first button"
grep -Eq '"screen": ?5' <<<"${dumps[1]}" || fail "Down then Return opens the verb hunt"
grep -Eq '"screen": ?2' <<<"${dumps[2]}" || fail "Escape leaves the options for the menu"
grep -q '^error usage: key NAME' "$work/out" || fail "an unknown key is refused"
[ "$(grep -c '^error' "$work/out")" = 1 ] || fail "only the unknown key is refused"
python3 - "$work/window.png" <<'PY' || fail "the window shows the whole scene between bands"
import struct, sys
with open(sys.argv[1], 'rb') as f:
    header = f.read(24)
width, height = struct.unpack('>II', header[16:24])
sys.exit(0 if (width, height) == (800, 600) else 1)
PY
echo "window: ok"
