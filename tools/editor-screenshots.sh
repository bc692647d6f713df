#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the sentence editor to PNG through the automation mode, at 1280x800, 1920x1080 and on
# an upright tablet: the banks, a bank's list, the list under a finger's swipe and where it leaves
# it, a sentence being marked in each game with its
# preview, a checker message, and the question before leaving. Nothing is saved: the personal
# folder is a temporary one.
#   tools/editor-screenshots.sh [OUTPUT_DIR] [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-shots}")
phrasello=$(realpath "${2:-build/phrasello}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/home"

drive() {   # drive SIZE: commands on stdin, the answers on stdout
    "$phrasello" --drive --editeur --window "$1" --seed 5
}
centre() {  # centre FIND-ANSWER: "x y" at the middle of the object's bounds
    grep -oE '"bounds": ?\[[-0-9.]+, ?[-0-9.]+, ?[-0-9.]+, ?[-0-9.]+\]' <<<"$1" \
        | sed -E 's/.*\[([-0-9.]+), ?([-0-9.]+), ?([-0-9.]+), ?([-0-9.]+)\]/\1 \2 \3 \4/' \
        | awk '{ printf "%d %d", $1 + $3 / 2, $2 + $4 / 2 }'
}
typed() {   # typed GAME BANK SENTENCE: that bank opened, a sentence added and typed
    printf 'wait 1\ntap editeurVue.jeu%s\nwait 0.5\ntap editeurVue.banques.banque%s\nwait 0.5\n' "$1" "$2"
    printf 'tap editeurVue.btAjouter\nwait 0.5\ntype %s\nwait 0.5\n' "$3"
}
# marked SIZE NAME GAME BANK SENTENCE FIRST LAST [MORE...]: words FIRST to LAST dragged over, then the
# commands MORE, then the shot NAME.
marked() {
    local size=$1 name=$2 game=$3 bank=$4 sentence=$5 first=$6 last=$7
    shift 7
    local answers from to
    answers=$({ typed "$game" "$bank" "$sentence"; echo "find editeurMots.$first"; echo "find editeurMots.$last"; echo quit; } | drive "$size")
    from=$(centre "$(grep '^{' <<<"$answers" | sed -n 1p)")
    to=$(centre "$(grep '^{' <<<"$answers" | sed -n 2p)")
    {
        typed "$game" "$bank" "$sentence"
        printf 'press %s\nmove %s\nrelease %s\nwait 0.5\n' "$from" "$to" "$to"
        for command in "$@"; do printf '%s\nwait 0.4\n' "$command"; done
        printf 'shot %s/editor-%s-%s.png\nquit\n' "$out" "$name" "$size"
    } | drive "$size" | { grep '^error' || true; }
}

# swipe SIZE: a finger on the middle of the list, up a quarter of the screen a frame at a time, shot
# on the way; held still, let go, and shot again.
swipe() {
    local x=$(( ${1%x*} / 2 )) y=$(( ${1#*x} / 2 )) travel=$(( ${1#*x} / 4 ))
    printf 'press %d %d 1\n' "$x" "$y"
    for k in 1 2 3 4 5 6 7 8 9 10; do printf 'wait 0.0167\nmove %d %d 1\n' "$x" $(( y - travel * k / 10 )); done
    printf 'shot %s/editor-swipe-%s.png\nwait 0.2\nrelease %d %d 1\nwait 0.5\nshot %s/editor-swiped-%s.png\n' \
        "$out" "$1" "$x" $(( y - travel )) "$out" "$1"
}

for size in 1280x800 1920x1080 768x1024; do
    {
        printf 'wait 1\nshot %s/editor-banks-%s.png\n' "$out" "$size"
        printf 'tap editeurVue.jeu3\nwait 0.5\ntap editeurVue.banques.banque2\nwait 0.5\nshot %s/editor-list-%s.png\n' "$out" "$size"
        swipe "$size"
        printf 'tap editeurVue.btSupprimer\nwait 0.5\ntap editeurVue.btRetour\nwait 0.5\nshot %s/editor-ask-%s.png\nquit\n' "$out" "$size"
    } | drive "$size" | { grep '^error' || true; }
    marked "$size" verbs 1 1 "Nous avons visité le château de la reine." 1 2
    marked "$size" functions 2 1 "Le facteur apporte une lettre à ma voisine." 3 4
    # The lab's COD bank (3/2.xml, listed after the Sujet bank and its Cycle 4 part).
    marked "$size" lab 3 3 "Le jardinier arrose les tomates du potager." 3 6 "tap editeurVue.reglages.remplacant3"
    marked "$size" classes 4 1 "Mon grand-père répare l'horloge du salon." 1 2 "tap editeurMots.5"
    marked "$size" clauses 5 1 "Le livre que tu m'as prêté est passionnant." 2 6
    # Two verbs marked at level 1: the checker's error beside the sentence.
    marked "$size" checker 1 1 "Hier, il pleuvait et le vent soufflait." 3 3 "tap editeurMots.7"
done
echo "editor screenshots in $out"
