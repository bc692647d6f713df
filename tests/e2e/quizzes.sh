#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole series of the function quiz and of the clause quiz through the automation mode, one
# category in play, its bank in file order (test-data mode): a right answer, a wrong answer and
# a time-out, then the results panel.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/2" "$work/data/5"
bank() {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<phrases>\n'
    for s in "$@"; do printf '  <phrase>%s</phrase>\n' "$s"; done
    printf '</phrases>\n'
}
# An empty entry is no question: the series keeps its three.
bank "Léa prépare +une tarte+." "" "Malik +les+ partage." "Le chien dort." > "$work/data/2/1.xml"
bank "Le livre +que tu lis+ est beau." "La ville +où il vit+ est grande." "Nous partirons demain." > "$work/data/5/1.xml"

fail() { echo "FAIL: $*" >&2; exit 1; }
expect() {   # expect FILE REGEX WHAT
    grep -Eq "$2" "$1" || fail "$3"
}

run() {   # run NAME: commands on stdin, answers in $work/NAME.out
    "$phrasello" --drive --test-data-mode --data "$work/data" --window 1024x768 --seed 3 > "$work/$1.out"
}

series() {   # series GAME BOXES UNTICK...: only category 1 in play, ten seconds a question
    local game=$1 boxes=$2
    shift 2
    printf 'wait 1\ntap menuTop.cocheTest\nwait 0.5\ntap menu.bt0%s\nwait 1\n' "$game"
    for c in "$@"; do printf 'tap options.%s.c%s\nwait 0.4\n' "$boxes" "$c"; done
    printf 'tap boxDelai.bt04\nwait 0.4\ntap options.btValider\nwait 2\n'
    # Right: Vrai on a group. Wrong: Faux on a group. Then the time runs out on no group.
    printf 'tap boxChoix.btVrai\nwait 1\ntap 20 400\nwait 1.5\n'
    printf 'tap boxChoix.btFaux\nwait 1\ntap 20 400\nwait 1.5\n'
    printf 'wait 10.5\ndump\ntap 20 400\nwait 4\ndump\nquit\n'
}

check() {   # check NAME TIMEOUT_MESSAGE
    local out=$work/$1.out
    [ "$(grep -c '^error' "$out" || true)" = 0 ] || fail "$1: an error answer: $(grep -m1 '^error' "$out")"
    [ "$(grep -c '^{' "$out")" = 2 ] || fail "$1: two dumps"
    local timeout results
    # The messages keep the space before "!" from breaking; read here as a plain space.
    grep -q $'\xc2\xa0!' <<<"$(grep -m1 '^{' "$out")" || fail "$1: a no-break space before the sign"
    timeout=$(grep -m1 '^{' "$out" | sed $'s/\xc2\xa0/ /g')
    results=$(grep '^{' "$out" | tail -1)
    grep -q '"Juste"' <<<"$timeout" || fail "$1: the right answer plays Juste"
    [ "$(grep -o '"Faux"' <<<"$timeout" | wc -l)" = 2 ] || fail "$1: the wrong answer and the time-out play Faux"
    grep -q '"delaiDepasse":true' <<<"$timeout" || fail "$1: the time ran out"
    grep -q '"numF":1,' <<<"$timeout" || fail "$1: numF names the category asked"
    grep -q '"frame":3,"path":"correction",' <<<"$timeout" || fail "$1: the time-out shows frame 3"
    grep -qF "\"path\":\"correction.str\",\"text\":\"$2\"" <<<"$timeout" || fail "$1: the time-out says: $2"
    grep -q '"verbes_identifies":1,' <<<"$results" || fail "$1: one right answer"
    grep -q '"verbes_erreurs":2,' <<<"$results" || fail "$1: two errors"
    grep -q '"Fin"' <<<"$results" || fail "$1: the results panel plays its sound"
    grep -q '"path":"bilan.t01","text":"1\."' <<<"$results" || fail "$1: one category in play on the results"
    grep -q '"path":"bilan.t03","text":"2\."' <<<"$results" || fail "$1: two errors on the results"
    grep -q '"text":"33 %"' <<<"$results" || fail "$1: the results show 33 %"
}

series 2 boxFonctions1 2 4 | run functions
check functions "Non, cette phrase ne comporte pas de COD (complément d'objet direct) !"
series 5 boxFonctions 2 3 4 5 | run clauses
check clauses "Cette phrase ne comporte pas de subordonnée relative !"
echo "quizzes: ok"
