#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# --launch opens a game's options once the menu has come in, as a tap on its button would; for
# a duel, with two players chosen. Back on the menu nothing opens again. A wrong value stops the
# program with exit status 2.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

field() {   # field FILE LINE NAME: in that answer line's dump, the screen or one of its fields
    python3 - "$@" <<'PY'
import json, sys
path, line, name = sys.argv[1], int(sys.argv[2]), sys.argv[3]
dump = json.loads(open(path).read().splitlines()[line])
print(dump["screen"] if name == "screen" else dump["fields"][name])
PY
}

for value in 1 2 3 4 5 duel1 duel4; do
    game=${value#duel}
    players=1; [ "$value" = "$game" ] || players=2
    # The answers, one a line: 0 wait, 1 dump on the options, 2 tap, 3 wait, 4 dump back on the menu.
    printf 'wait 2\ndump\ntap clipQuitte.btQuitte\nwait 2\ndump\nquit\n' \
        | timeout 60 "$phrasello" --drive --launch "$value" --window 1024x768 --seed 2 > "$work/$value.out" \
        || fail "--launch $value: the program failed"
    [ "$(field "$work/$value.out" 1 screen)" = $((5 * game)) ] \
        || fail "--launch $value: screen $(field "$work/$value.out" 1 screen), expected $((5 * game))"
    [ "$(field "$work/$value.out" 1 nbJoueurs)" = "$players" ] \
        || fail "--launch $value: $(field "$work/$value.out" 1 nbJoueurs) players, expected $players"
    [ "$(field "$work/$value.out" 4 screen)" = 2 ] || fail "--launch $value: the menu opened the game again"
done

for wrong in 0 6 duel2 verbes ""; do
    rc=0
    "$phrasello" --launch "$wrong" > /dev/null 2> "$work/wrong.err" < /dev/null || rc=$?
    [ "$rc" = 2 ] || fail "--launch '$wrong': exit status $rc, expected 2"
    grep -Fq -- "--launch expects a game from 1 to 5, duel1 or duel4" "$work/wrong.err" \
        || fail "--launch '$wrong': no clear message in: $(head -2 "$work/wrong.err")"
done
echo "launch: ok"
