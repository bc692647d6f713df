#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The automation mode neither reads nor writes the settings kept between runs: with a settings
# file keeping Cycle 4, 20 questions and 10 s for the function quiz, a driven run opens the panel
# on the defaults, plays the choices it makes, and leaves the file as it was.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
conf=$XDG_CONFIG_HOME/phrasello/phrasello.conf
mkdir -p "$(dirname "$conf")"
printf '[game-2]\nquestions=20\ndelay=4\nlevel=2\ncategories=3, 5\n' > "$conf"
cp "$conf" "$work/before.conf"

fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'wait 1\ntap menu.bt02\nwait 1\ndump\ntap options.boxNiveau.bt02\nwait 0.4\ntap options.btValider\nwait 2.5\ndump\nquit\n' \
    | "$phrasello" --drive --window 1024x768 --seed 3 > "$work/run.out"
grep -q '^error' "$work/run.out" && fail "the driven run answered $(grep '^error' "$work/run.out" | head -1)"
panel=$(sed -n 4p "$work/run.out")
series=$(sed -n 9p "$work/run.out")
# The panel as it opens in every driven run: the start-up categories, ten questions, no time limit.
echo "$panel" | grep -Eq '"arrayFonctionSelect":\[0,1,1,0,1,0,0\]' || fail "the panel did not open on the start-up categories"
echo "$series" | grep -q '"niveau":2' || fail "the level chosen in the run was not played"
echo "$series" | grep -q '"nbQuestions":10' || fail "the kept number of questions was read"
echo "$series" | grep -q '"delai":1' || fail "the kept delay was read"
cmp -s "$conf" "$work/before.conf" || fail "the settings file was changed by a driven run"
[ "$(find "$XDG_CONFIG_HOME" -type f | wc -l)" = 1 ] || fail "a driven run wrote a file in the config folder"
echo "kept options: ok"
