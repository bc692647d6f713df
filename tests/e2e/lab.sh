#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The gestures lab through the automation mode, on small banks in test-data mode (file order,
# two questions): every gesture and its undo, a drag by touch, a right and a wrong choice to
# the results, and a time-out in each step. The same seed gives the same run, so a session can
# read what it needs (where a block is, which row is right) and a longer one replay it.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/3"
bank() {   # bank CODE: two entries of the one sentence, with that code
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<phrases>\n'
    for _ in 1 2; do printf '  <phrase>Hier, +le_petit_chat+ dormait au soleil./%s</phrase>\n' "$1"; done
    printf '</phrases>\n'
}
# The functions chosen at start-up: Sujet, COD, Attribut, COI.
bank 13 > "$work/data/3/1.xml"
bank 21 > "$work/data/3/2.xml"
bank 31 > "$work/data/3/3.xml"
bank 51 > "$work/data/3/5.xml"

fail() { echo "FAIL: $*" >&2; exit 1; }
run() {   # run NAME: commands on stdin, answers in $work/NAME.out; no answer may be an error
    "$phrasello" --drive --data "$work/data" --window 1024x768 --seed 11 > "$work/$1.out"
    ! grep -q '^error' "$work/$1.out" || fail "$1: $(grep -m1 '^error' "$work/$1.out")"
}
last() { grep '^{' "$work/$1.out" | tail -1; }          # the last dump of a run
dumpno() { grep '^{' "$work/$1.out" | sed -n "${2}p"; }  # its N-th dump
expect() {   # expect TEXT REGEX WHAT
    grep -Eq "$2" <<<"$1" || fail "$3"
}
node() {   # node DUMP PATH: that object's entry in the dump's tree (its keys come in name order)
    grep -oE "\{\"alpha\"[^{}]*\"path\": ?\"$2\"[^{}]*(\{[^{}]*\}[^{}]*)?\}" <<<"$1" | sed -n 1p
}
centre() {   # centre DUMP PATH: "x y" at the middle of that object's bounds
    node "$1" "$2" | grep -oE '"bounds": ?\[[-0-9.]+, ?[-0-9.]+, ?[-0-9.]+, ?[-0-9.]+\]' \
        | sed -E 's/.*\[([-0-9.]+), ?([-0-9.]+), ?([-0-9.]+), ?([-0-9.]+)\]/\1 \2 \3 \4/' \
        | awk '{ printf "%d %d", $1 + $3 / 2, $2 + $4 / 2 }'
}
right_row() {   # right_row DUMP: the row of the choice box that names the question's function
    local numF name
    numF=$(grep -oE '"numF": ?[0-9]+' <<<"$1" | grep -oE '[0-9]+$')
    case $numF in 1) name=Sujet ;; 2) name=COD ;; 3) name=Attribut ;; 5) name=COI ;; *) fail "numF $numF" ;; esac
    for k in 1 2 3; do
        grep -qE "\"text\": ?\"$name\"" <<<"$(node "$1" "exercice\.f$k\.val")" && { echo "$k"; return; }
    done
    fail "no row shows $name"
}

start() {   # test-data mode on, the lab with that delay choice, the first question in place
    printf 'wait 1\ntap menuTop.cocheTest\nwait 0.5\ntap menu.bt03\nwait 1\ntap boxDelai.bt0%s\nwait 0.4\n' "$1"
    printf 'tap options.btValider\nwait 2.5\n'
}

# Where the group's block and the first word stand.
{ start 1; echo dump; echo quit; } | run where
d=$(last where)
expect "$d" '"screen": ?16' "the lab's questions start on screen 16"
expect "$d" '"arrayPhrase": ?\["Hier", ?",", ?"le_petit_chat"' "the sentence is tokenised"
read -r gx gy <<<"$(centre "$d" 'arrayBlocs\.2')"
read -r hx hy <<<"$(centre "$d" 'arrayBlocs\.0')"

gestures() {
    printf 'tap menu.btnEncadre\nwait 0.3\ntap arrayBlocs.2\nwait 0.3\ntap clipDropdownEnc.item0\nwait 0.3\ndump\n'
    printf 'tap menu.btnAnnule\nwait 0.3\ndump\n'
    printf 'tap menu.btnRemplace\nwait 0.3\ntap arrayBlocs.2\nwait 0.3\ntap clipDropdown.item0\nwait 0.3\ndump\n'
    printf 'tap menu.btnAnnule\nwait 0.3\ntap menu.btnSupprime\nwait 0.3\ndump\ntap menu.btnSupprime\nwait 0.3\n'
    printf 'tap menu.btnDeplace\nwait 0.3\npress %s %s 2\nmove %s %s 2\nmove %s %s 2\nrelease %s %s 2\nwait 0.3\ndump\n' \
        "$gx" "$gy" 300 500 "$hx" "$hy" "$hx" "$hy"
    printf 'tap menu.btnAnnule\nwait 0.3\ndump\n'
    printf 'tap menu.btContinuer\nwait 0.6\ndump\n'
}
{ start 1; gestures; echo quit; } | run gestures
expect "$(dumpno gestures 1)" '"arrayPhrase": ?\["Hier", ?",", ?"c.est_le_petit_chat_qui"' "framing with C'est...qui"
expect "$(dumpno gestures 1)" '"dejaEncadre": ?true' "a framed group is marked framed"
expect "$(dumpno gestures 2)" '"nbManip": ?0' "undo takes the frame back"
expect "$(dumpno gestures 2)" '"arrayPhrase": ?\["Hier", ?",", ?"le_petit_chat"' "undo shows the sentence as first shown"
expect "$(dumpno gestures 3)" '"premierRemplacementFait": ?true' "a replacement is remembered"
expect "$(dumpno gestures 4)" '"arrayPhrase": ?\["Hier", ?",", ?"dormait"' "the delete preview takes the group out"
expect "$(dumpno gestures 5)" '"indicesRemplacables": ?\[0\]' "a drag by touch onto the first word moves the group to the head"
expect "$(dumpno gestures 5)" '"arrayPhrase": ?\["le_petit_chat", ?"Hier"' "the moved group heads the sentence"
expect "$(dumpno gestures 6)" '"arrayPhrase": ?\["Hier", ?",", ?"le_petit_chat", ?"dormait", ?"au", ?"soleil", ?"\."\]' \
    "undo after the move gives the original sentence back"
expect "$(dumpno gestures 6)" '"nbManip": ?0' "no gesture is left applied"
d=$(dumpno gestures 7)
expect "$d" '"etape3": ?2' "continue leads to the function choice"
r1=$(right_row "$d")
w1=$(( r1 % 3 + 1 ))

# Question 1 right; question 2 read, then answered wrong; the results.
{ start 1; gestures; printf 'tap exercice.f%s\nwait 0.3\ntap exercice.btValider\nwait 0.6\ndump\n' "$r1"
  printf 'tap 20 400\nwait 1.5\ntap menu.btContinuer\nwait 0.6\ndump\nquit\n'; } | run second
d=$(dumpno second 8)
expect "$d" '"verbes_identifies": ?1' "the right function is counted"
expect "$(grep -oE '"sounds": ?\[[^]]*\]' <<<"$d")" 'Juste' "a right answer plays Juste"
d=$(last second)
expect "$d" '"numQuestion": ?2' "a tap goes on to question 2"
r2=$(right_row "$d")
w2=$(( r2 % 3 + 1 ))
{ start 1; gestures; printf 'tap exercice.f%s\nwait 0.3\ntap exercice.btValider\nwait 0.6\n' "$r1"
  printf 'tap 20 400\nwait 1.5\ntap menu.btContinuer\nwait 0.6\n'
  printf 'tap exercice.f%s\nwait 0.3\ntap exercice.btValider\nwait 0.6\ndump\n' "$w2"
  printf 'tap 20 400\nwait 3\ndump\nquit\n'; } | run series
d=$(dumpno series 8)
expect "$(node "$d" exercice)" '"asset": ?"BoxChoix3".*"frame": ?3' "a wrong answer shows the box's frame 3"
expect "$d" 'Il s.agissait d.un ' "a wrong answer names the right function"
d=$(last series)
expect "$(node "$d" bilan)" '"asset": ?"FinExo3"' "the series ends on the lab's results"
expect "$(node "$d" 'bilan\.t02')" '"text": ?"1\."' "one right answer"
expect "$(node "$d" 'bilan\.t03')" '"text": ?"1\."' "one wrong answer"
expect "$d" '"text": ?"50 %"' "the results show 50 %"

# Thirty seconds a question: a time-out while probing, then one while choosing, then the results.
{ start 4; printf 'wait 31\ndump\ntap 20 400\nwait 1.5\ntap menu.btContinuer\nwait 0.6\nwait 31\ndump\n'
  printf 'tap 20 400\nwait 3\ndump\nquit\n'; } | run timeouts
d=$(dumpno timeouts 1)
expect "$d" '"countTime": ?30' "the lab's fourth delay is 30 s"
expect "$(node "$d" correction)" '"asset": ?"Correction3"' "a time-out while probing shows the correction"
expect "$d" 'Dans cette phrase, le groupe de mots affichés en bleu est un' "the correction names the group's function"
d=$(dumpno timeouts 2)
expect "$d" '"verbes_erreurs": ?2' "each time-out counts one missing answer"
expect "$d" '"etape3": ?3' "a time-out in the choice without a row shows the correction panel"
expect "$(last timeouts)" '"text": ?"0 %"' "the results show 0 %"
echo "lab: ok"
