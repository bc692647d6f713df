#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole verb-hunt series through the automation mode, at both levels and with a time limit,
# on a small bank in test-data mode (file order, every sentence asked).
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/1"
bank() {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<phrases>\n'
    for s in "$@"; do printf '  <phrase>%s</phrase>\n' "$s"; done
    printf '</phrases>\n'
}
# The verb is block 2 of every level-1 sentence; blocks 1 and 3 at level 2.
bank "Le chat +dort+." "Le chien +aboie+." "Le vent +souffle+." > "$work/data/1/niv1.xml"
bank "Il +court+ et +saute+." "Elle +lit+ et +écrit+." > "$work/data/1/niv2.xml"

fail() { echo "FAIL: $*" >&2; exit 1; }
expect() {   # expect FILE REGEX WHAT
    grep -Eq "$2" "$1" || fail "$3"
}

run() {   # run NAME: commands on stdin, answers in $work/NAME.out
    "$phrasello" --drive --test-data-mode --data "$work/data" --window 1024x768 --seed 3 > "$work/$1.out"
}

start_game() {   # the menu's test-data box, then game 1 with a level and a delay choice
    cat <<CMD
wait 1
tap menuTop.cocheTest
wait 0.5
tap menu.bt01
wait 1
tap options.boxNiveau.bt0$1
tap boxDelai.bt0$2
wait 0.5
tap options.btValider
wait 2
CMD
}
answer() {   # frame the given blocks, validate, read the correction, go on
    for b in "$@"; do echo "tap arrayBlocs.$b"; echo "wait 0.4"; done
    printf 'tap btValider\nwait 0.6\ntap 20 400\nwait 2\n'
}

# Level 1, no time limit: right, wrong, right.
{ start_game 1 1; answer 2; answer 1; answer 2; echo "wait 2"; echo dump; echo quit; } | run level1
[ "$(grep -c '^error' "$work/level1.out" || true)" = 0 ] || fail "level 1: an error answer: $(grep -m1 '^error' "$work/level1.out")"
expect "$work/level1.out" '"screen": ?6' "level 1 ends on the game screen"
expect "$work/level1.out" '"verbes_total": ?3' "level 1 counts one verb per sentence"
expect "$work/level1.out" '"verbes_identifies": ?2' "level 1 found two verbs"
expect "$work/level1.out" '"verbes_erreurs": ?1' "level 1 made one error"
expect "$work/level1.out" '"Fin"' "the results panel plays its sound"
expect "$work/level1.out" '"text": ?"67 %"' "the results show 67 %"

# Level 2 with ten seconds a question: both verbs framed, then the time runs out.
{ start_game 2 4; answer 1 3; echo "wait 11"; printf 'tap 20 400\nwait 2\nwait 2\ndump\nquit\n'; } | run level2
[ "$(grep -c '^error' "$work/level2.out" || true)" = 0 ] || fail "level 2: an error answer"
expect "$work/level2.out" '"verbes_total": ?4' "level 2 counts every verb shown"
expect "$work/level2.out" '"verbes_identifies": ?2' "level 2 found two verbs"
expect "$work/level2.out" '"Faux"' "the time-out plays Faux"
expect "$work/level2.out" '"text": ?"50 %"' "the results show 50 %"

# The protocol answers errors and goes on.
printf 'tap nowhere.at.all\nfly away\nwait 0.5\ndump\nquit\n' | run protocol
expect "$work/protocol.out" '^error' "an unknown path answers an error"
[ "$(grep -c '^error' "$work/protocol.out")" = 2 ] || fail "each bad command answers one error"
expect "$work/protocol.out" '"screen": ?2' "the session goes on after errors"
echo "verb series: ok"
