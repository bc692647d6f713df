#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The sentence editor through the automation mode: a sentence typed, its compound verb marked
# by a drag over its two words, a checker error shown for a broken markup and taken back, the
# sentence moved to the top and saved into a personal folder of its own; then the verb hunt, in
# test-data mode (file order), asks that sentence first. The shipped bank is never written.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/home"
saved="$XDG_DATA_HOME/phrasello/dataPhrasello/1/niv1.xml"

fail() { echo "FAIL: $*" >&2; exit 1; }
run() {   # run NAME: commands on stdin, answers in $work/NAME.out; no answer may be an error
    "$phrasello" --drive --test-data-mode --editeur --window 1280x800 --seed 5 > "$work/$1.out"
    ! grep -q '^error' "$work/$1.out" || fail "$1: $(grep -m1 '^error' "$work/$1.out")"
}
last() { grep '^{' "$work/$1.out" | tail -1; }
expect() {   # expect TEXT REGEX WHAT
    grep -Eq -- "$2" <<<"$1" || fail "$3"
}
centre() {   # centre FIND-ANSWER: "x y" at the middle of the object's bounds
    grep -oE '"bounds": ?\[[-0-9.]+, ?[-0-9.]+, ?[-0-9.]+, ?[-0-9.]+\]' <<<"$1" \
        | sed -E 's/.*\[([-0-9.]+), ?([-0-9.]+), ?([-0-9.]+), ?([-0-9.]+)\]/\1 \2 \3 \4/' \
        | awk '{ printf "%d %d", $1 + $3 / 2, $2 + $4 / 2 }'
}

typed() {   # the level-1 bank opened, a sentence added and typed
    cat <<CMD
wait 1
tap editeurVue.jeu1
wait 0.5
tap editeurVue.banques.banque1
wait 0.5
tap editeurVue.btAjouter
wait 0.5
type Nous avons dansé sous la pluie.
wait 0.5
CMD
}

# Where the words "avons" and "dansé" stand once typed.
{ typed; echo "find editeurMots.1"; echo "find editeurMots.2"; echo quit; } | run where
from=$(centre "$(grep '^{' "$work/where.out" | sed -n 1p)")
to=$(centre "$(grep '^{' "$work/where.out" | sed -n 2p)")
[ -n "$from" ] && [ -n "$to" ] || fail "the typed sentence shows no words to mark"

{
    typed
    echo "press $from"
    echo "move $to"
    echo "release $to"
    echo "wait 0.5"
    echo dump
    # A sign taken off in the raw markup: the checker says so beside the sentence.
    echo "tap editeurBalisage"
    echo "key Ctrl+A"
    echo "type Nous +avons_dansé sous la pluie."
    echo "wait 0.5"
    echo dump
    echo "key Ctrl+Z"
    echo "key Escape"
    echo "key Escape"
    echo "wait 0.5"
    echo "tap editeurVue.btMonter"
    echo "wait 0.5"
    echo "key Ctrl+S"
    echo "wait 0.5"
    echo dump
    echo "tap editeurVue.btRetour"
    echo "wait 0.5"
    echo "tap editeurVue.btRetour"
    echo "wait 1"
    echo dump
    echo quit
} | run edit
marked=$(grep '^{' "$work/edit.out" | sed -n 1p)
expect "$marked" '"editeurEntree": ?"Nous \+avons_dansé\+ sous la pluie\."' "a drag over two words makes one target"
broken=$(grep '^{' "$work/edit.out" | sed -n 2p)
expect "$broken" '"editeurEntree": ?"Nous \+avons_dansé sous la pluie' "the markup line changes the entry"
expect "$broken" '"editeurMessages": ?\["Le nombre de signes \+ est impair' "an unpaired sign is reported in French"
savedDump=$(grep '^{' "$work/edit.out" | sed -n 3p)
expect "$savedDump" '"editeurPhrase": ?0' "the sentence moved to the top"
expect "$savedDump" '"editeurNonEnregistre": ?false' "Ctrl+S saves"
expect "$(last edit)" '"screen": ?2' "the editor goes back to the menu"

[ -f "$saved" ] || fail "no bank in the personal folder"
grep -q '<phrase>Nous +avons_dansé+ sous la pluie.</phrase>' "$saved" || fail "the saved bank lacks the sentence"
shipped=$(dirname "$phrasello")/dataPhrasello/1/niv1.xml
cmp -s "$saved.bak" "$shipped" || fail "the backup is not the shipped bank"
! grep -q 'dansé' "$shipped" || fail "the shipped bank was written"
# Every other byte of the bank is kept: the saved file is the shipped one and one line more.
[ "$(diff "$shipped" "$saved" | grep -c '^[<>]')" = 1 ] || fail "the save changed more than the new line"

# The verb hunt meets it first, as the game reads the personal folder over the shipped one.
{
    printf 'wait 1\ntap editeurVue.btRetour\nwait 1\ntap menuTop.cocheTest\nwait 0.5\ntap menu.bt01\nwait 1\n'
    printf 'tap options.btValider\nwait 2.5\ndump\nquit\n'
} | run game
expect "$(last game)" '"arraySol": ?\["avons dansé"\]' "the verb hunt asks the sentence made in the editor"

# With --data the game reads that folder alone, and the editor writes its banks there.
mkdir -p "$work/own/2"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<contenu>\n  <oui>Il lit +un livre+.</oui>\n</contenu>\n' > "$work/own/2/1.xml"
cp "$work/own/2/1.xml" "$work/own-before.xml"
printf 'wait 1\ntap editeurVue.jeu2\nwait 0.5\ntap editeurVue.banques.banque1\nwait 0.5\ntap editeurVue.btSupprimer\nkey Ctrl+S\nwait 0.5\ndump\nquit\n' \
    | "$phrasello" --drive --editeur --data "$work/own" --window 1280x800 > "$work/own.out"
expect "$(grep '^{' "$work/own.out" | tail -1)" '"editeurNonEnregistre": ?false' "the bank of --data is saved"
cmp -s "$work/own/2/1.xml.bak" "$work/own-before.xml" || fail "the --data bank's backup is not its previous version"
! grep -q 'livre' "$work/own/2/1.xml" || fail "the --data bank was not written"
[ ! -e "$XDG_DATA_HOME/phrasello/dataPhrasello/2/1.xml" ] || fail "with --data the personal folder was written"
