#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What each game sends to the voice through the automation mode: the speaker beside the first
# question's sentence and Ctrl+R read it without its markup.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
# The value of a string field or of the first text of a list in a dump line.
field() { grep -oE "\"$2\":\[?\"([^\"\\\\]|\\\\.)*\"" <<<"$1" | head -1 | sed -E 's/^"[^"]*":\[?"//; s/"$//'; }
# A sentence as heard, compared without spaces: no "+", "_" read as a space, "*" as a hyphen.
heard() { sed -E 's/\+//g; s/_/ /g; s/\*/-/g; s/ //g' <<<"$1"; }

# The speaker in one run, Ctrl+R in another: each starts the reading of a question just shown.
for game in 1 2 3 4 5; do
    for press in 'tap btEcouter' 'key Ctrl+R'; do
        printf 'wait 1\ntap menu.bt0%s\nwait 1\ntap options.btValider\nwait 2.5\ndump\n%s\ndump\nquit\n' \
            "$game" "$press" > "$work/in"
        "$phrasello" --drive --window 1024x768 --seed 4 < "$work/in" > "$work/out" 2> "$work/err"
        mapfile -t dumps < <(grep '^{' "$work/out")
        [ "${#dumps[@]}" = 2 ] || fail "game $game: two dumps expected: $(grep '^error' "$work/out" || true)"
        if ! grep -q '"path":"btEcouter"' <<<"${dumps[0]}"; then
            grep -q 'No voice' "$work/err" || fail "game $game: no speaker and no word in the log about the voice"
            echo "SKIP: no voice on this machine ($(grep -m1 'No voice' "$work/err"))"
            exit 0
        fi
        texte=$(field "${dumps[0]}" texte)
        [ -n "$texte" ] || fail "game $game: no sentence in the dump"
        grep -q '"spoken":\[\]' <<<"${dumps[0]}" || fail "game $game: the voice read before anything was pressed"
        said=$(field "${dumps[1]}" spoken)
        [ -n "$said" ] || fail "game $game, $press: nothing sent to the voice"
        grep -q '[+_*]' <<<"$said" && fail "game $game, $press: markup sent to the voice: $said"
        [ "$(heard "$said")" = "$(heard "$texte")" ] || fail "game $game, $press: read \"$said\" for \"$texte\""
    done
done
echo "voice: ok"
