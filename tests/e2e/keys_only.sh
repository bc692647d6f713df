#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# One whole series of each game, and one duel, played with keys alone through the automation
# mode, on small banks in test-data mode. Tab walks the ring to what is tapped next, and it must
# get there without a whole round (the ring goes on from where the last key left it); after
# every Space or Return the ring stands on the object tapped, or on another one when that object
# went away, never nowhere.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true' EXIT
bank() {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<phrases>\n'
    for s in "$@"; do printf '  <phrase>%s</phrase>\n' "$s"; done
    printf '</phrases>\n'
}
mkdir -p "$work/data/1" "$work/data/2" "$work/data/3" "$work/data/4" "$work/data/5"
# The answer is block 2 of every sentence: "Le", "chat", then the verb, the group, the word.
bank "Le chat +dort+." "Le chien +aboie+." > "$work/data/1/niv1.xml"
bank "Il +court+ et +saute+." > "$work/data/1/niv2.xml"
for c in 1 2 3 4 5 6; do bank "Léa prépare +une tarte+." "Malik +les+ partage." > "$work/data/2/$c.xml"; done
for c in 1 2 3 4 5 6 7; do bank "Hier, +le_petit_chat+ dormait./${c}1" > "$work/data/3/$c.xml"; done
for c in $(seq 1 10); do bank "Le chat +mange+ vite." "Le loup +court+ loin." > "$work/data/4/$c.xml"; done
for c in 1 2 3 4 5; do bank "Le livre +que tu lis+ est beau." > "$work/data/5/$c.xml"; done

fail() { echo "FAIL: $*" >&2; exit 1; }

coproc APP { "$phrasello" --drive --test-data-mode --data "$work/data" --window 1024x768 --seed 7 2>/dev/null; }
APP_PID=$APP_PID
say() {   # say COMMAND: its one answer line in $answer
    echo "$1" >&"${APP[1]}"
    IFS= read -r answer <&"${APP[0]}" || fail "no answer to: $1"
    [[ $answer != error* ]] || fail "$1: $answer"
}
look() {   # a dump in $answer, and in $at the path of the object in the ring, or null
    say dump
    at=$(grep -oE '"focus": ?("[^"]*"|null)' <<<"$answer" | sed -E 's/"focus": ?//; s/"//g')
}
exists() {   # exists PATH: whether the object is on the stage
    echo "find $1" >&"${APP[1]}"
    IFS= read -r answer <&"${APP[0]}"
    [[ $answer != error* ]]
}
keys=0
tab_to() {   # tab_to PATH: Tab until the ring holds it, each object met once at most
    local seen=" "
    for _ in $(seq 1 60); do
        say "key Tab"
        keys=$((keys + 1))
        look
        [ "$at" = "$1" ] && return 0
        [[ $seen != *" $at "* ]] || fail "a whole round of Tab without reaching $1 (back on $at after$seen)"
        seen="$seen$at "
    done
    fail "Tab never reaches $1"
}
press() {   # press KEY [WAIT]: the key on the ring's object, then the ring checked
    local before
    look
    before=$at
    say "key $1"
    keys=$((keys + 1))
    say "wait ${2:-0.4}"
    look
    [ "$at" != null ] || ! takes_taps || fail "the ring went after $1 on $before"
}
takes_taps() {   # whether some object on show takes taps (else the scene waits for a tap anywhere)
    python3 -c '
import json, sys
tree = json.loads(sys.stdin.read())["tree"]
sys.exit(0 if any(o["visible"] and o["alpha"] > 0.05 and ({"tap", "press"} & set(o["events"])) for o in tree) else 1)' <<<"$answer"
}
go_on() {   # the correction waits for a tap anywhere: Return gives it
    say "key Return"
    keys=$((keys + 1))
    say "wait ${1:-2.5}"
}
screen() { say dump; grep -oE '"screen": ?[0-9]+' <<<"$answer" | grep -oE '[0-9]+$'; }
to_menu() {   # Escape from the results back to the menu
    say "key Escape"
    say "wait 1.5"
    [ "$(screen)" = 2 ] || fail "$1: Escape on the results goes back to the menu"
}
hunt_question() {   # the answer block, then validate, then the correction closed
    tab_to "$1"
    press Space
    [ "$at" = "$1" ] || fail "the ring leaves $1 after Space"
    tab_to btValider
    press Return 1
    go_on
}

say "wait 1"
# The verb hunt: two sentences at level 1.
tab_to menu.bt01
press Return 1
tab_to options.btValider
press Return 2.5
for _ in 1 2; do hunt_question arrayBlocs.2; done
exists bilan || fail "verb hunt: the results after two questions"
to_menu "verb hunt"

# The function quiz and the clause quiz: Vrai on every sentence.
for game in 2 5; do
    tab_to menu.bt0$game
    press Return 1
    tab_to options.btValider
    press Return 2.5
    for _ in $(seq 1 8); do
        exists bilan && break
        tab_to boxChoix.btVrai
        press Return 1
        go_on
    done
    exists bilan || fail "quiz $game: the results"
    # The results' recap opens and closes with keys.
    tab_to bilan.btClasses
    press Space 0.3
    exists recap || fail "quiz $game: Space opens the results' recap"
    press Space 0.3
    ! exists recap || fail "quiz $game: Space closes the results' recap"
    to_menu "quiz $game"
done

# The lab: no gesture, then the first function of the box, each question.
tab_to menu.bt03
press Return 1
tab_to options.btValider
press Return 2.5
for _ in $(seq 1 8); do
    exists bilan && break
    tab_to menu.btContinuer
    press Return 0.6
    tab_to exercice.f1
    press Space 0.3
    [ "$at" = exercice.f1 ] || fail "lab: the ring leaves the chosen row"
    tab_to exercice.btValider
    press Return 1
    go_on
done
exists bilan || fail "lab: the results"
to_menu lab

# The word classes: the chosen class's word is block 2 in every bank.
tab_to menu.bt04
press Return 1
tab_to options.btValider
press Return 2.5
for _ in $(seq 1 8); do
    exists bilan && break
    hunt_question arrayBlocs.2
done
exists bilan || fail "word classes: the results"
to_menu "word classes"

# A verb duel: each player's half whole, one after the other.
tab_to menu.bt01
press Return 1
tab_to options.boxJoueurs.bt02
press Space
tab_to options.btValider
press Return 8
for _ in 1 2; do
    for j in 1 2; do
        # Player 1's blocks are the one-player list's, under its name.
        block=arrayBlocs2.2
        [ $j = 2 ] || block=arrayBlocs.2
        tab_to $block
        press Space
        [ "$at" = $block ] || fail "duel: the ring leaves player $j's block"
        tab_to btValider$j
        press Return 0.8
        tab_to zone$j
        press Return 0.8
    done
done
say "wait 3"
exists bilan1 || fail "duel: the results"
to_menu duel
say quit
echo "keys only: ok ($keys keys)"
