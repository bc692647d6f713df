#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What a shared folder or a careless copy can do to the data folder, tried on the program as a
# teacher or a script would: the checker and the game answer, in bounded time, and say why.
# Also the bounds of --window and of the automation mode's waits, and the user's own banks.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Nothing here may take long: a hang is a failure, not a wait.
run() { timeout 60 "$phrasello" "$@"; }

bank() {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<phrases>\n'
    for s in "$@"; do printf '  <phrase>%s</phrase>\n' "$s"; done
    printf '</phrases>\n'
}
mkdir -p "$work/data/1" "$work/outside"
mkfifo "$work/data/1/niv1.xml"
ln -s /dev/zero "$work/data/1/niv2.xml"
bank "Le secret +dort+." > "$work/outside/1.xml"
mkdir -p "$work/data/2"
ln -s "$work/outside/1.xml" "$work/data/2/1.xml"

# The checker: every broken bank named with its reason, the missing ones in one note.
rc=0
run --check-banks "$work/data" > "$work/check.out" || rc=$?
[ "$rc" = 1 ] || fail "the checker exits $rc on broken banks, expected 1"
grep -q "^1/niv1.xml$" "$work/check.out" || fail "the pipe is not named"
grep -q "tube nommé (FIFO)" "$work/check.out" || fail "the pipe is not recognised"
grep -q "vers /dev/zero" "$work/check.out" || fail "the link to a device is not refused"
grep -q "mène hors des dossiers de données (vers $work/outside/1.xml)" "$work/check.out" \
    || fail "the link out of the data folder is not refused"
[ "$(grep -c 'fichiers absents' "$work/check.out")" = 1 ] || fail "missing banks are not one note"

# --data DIR --check-banks checks DIR.
rc=0
run --data "$work/data" --check-banks > "$work/data-check.out" || rc=$?
[ "$rc" = 1 ] || fail "--data DIR --check-banks exits $rc"
grep -q "^Banques de phrases du dossier $work/data$" "$work/data-check.out" || fail "--data DIR --check-banks checks another folder"

# A folder holding one sound bank is sound as it stands.
mkdir -p "$work/some/1"
sentences=()
for k in $(seq 1 20); do sentences+=("Le chat n$k r$k s$k +dort+."); done
bank "${sentences[@]}" > "$work/some/1/niv1.xml"
run --check-banks "$work/some" > "$work/some.out" || fail "a folder of sound banks fails: $(cat "$work/some.out")"
grep -q "ATTENTION : 29 fichiers absents" "$work/some.out" || fail "the missing banks are not noted"

# The game on the same folder: the no-data panel naming the file, and the session goes on.
printf 'wait 1\ntap menu.bt01\nwait 1\ntap options.btValider\nwait 2\nfind erreurPanel.fichiers\ntap 500 400\nwait 1\ndump\nquit\n' \
    | run --drive --data "$work/data" > "$work/game.out"
grep -q '"text":"Fichier illisible : 1/niv1.xml"' "$work/game.out" || fail "the panel does not name the unread bank"
grep -q '"screen":2' "$work/game.out" || fail "the panel does not lead back to the menu"

# Sizes a screen has, and nothing else.
for size in 00x00 10x10 99999x99999; do
    rc=0
    run --window "$size" --drive < /dev/null > /dev/null 2> "$work/window.err" || rc=$?
    [ "$rc" = 2 ] || fail "--window $size exits $rc, expected 2"
    grep -q "from 320x240 to 7680x4320" "$work/window.err" || fail "--window $size does not say the bounds"
done

# Waits that are no time are refused, and the session goes on.
printf 'wait inf\nwait nan\nwait 35791395\nwait -1\nwait 0.5\nquit\n' | run --drive > "$work/waits.out"
[ "$(grep -c '^error usage: wait SECONDS, from 0 to 3600$' "$work/waits.out")" = 4 ] || fail "bad waits are not refused: $(cat "$work/waits.out")"
[ "$(sed -n 5p "$work/waits.out")" = ok ] || fail "a good wait after bad ones"

# The user's banks take the place of the shipped ones, in the game and in the checker.
export XDG_DATA_HOME="$work/home"
mkdir -p "$XDG_DATA_HOME/phrasello/dataPhrasello/1"
bank "La maîtresse +lit+." > "$XDG_DATA_HOME/phrasello/dataPhrasello/1/niv1.xml"
printf 'wait 1\ntap menu.bt01\nwait 1\ntap options.btValider\nwait 2\ndump\nquit\n' | run --drive > "$work/user.out"
grep -q '"arrayExercice":\["rien","La maîtresse +lit+."\]' "$work/user.out" || fail "the user's bank is not the one played"
rc=0
run --check-banks > "$work/user-check.out" || rc=$?
grep -q "^Banques personnelles du dossier $XDG_DATA_HOME/phrasello/dataPhrasello" "$work/user-check.out" \
    || fail "the checker does not name the user's folder"
grep -q "^1/niv1.xml, dossier personnel : 1 phrase$" "$work/user-check.out" || fail "the checker does not check the user's bank"
echo "hostile: ok"
