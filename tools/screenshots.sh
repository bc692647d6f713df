#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the main screens to PNG through the automation mode, at 1024x768 and 1920x1080.
#   tools/screenshots.sh [OUTPUT_DIR] [PROGRAM]
# The verb-hunt screens use a small bank in test-data mode, so every run gives the same pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-shots}")
phrasello=$(realpath "${2:-build/phrasello}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bank() {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<phrases>\n'
    for s in "$@"; do printf '  <phrase>%s</phrase>\n' "$s"; done
    printf '</phrases>\n'
}
mkdir -p "$work/verbs/1" "$work/noverbs/2" "$work/partial/2"
bank "Le petit chat +dort+ au soleil." \
     "Pendant les vacances d'été, mes cousins +ont_construit+ une cabane au fond du jardin, près du vieux puits." \
     "Demain, Léa +partira+ tôt." > "$work/verbs/1/niv1.xml"
bank "Il +court+, +saute+ et +crie+ de joie." "Quand la cloche +sonne+, les élèves +rangent+ leurs affaires." \
     > "$work/verbs/1/niv2.xml"
# No verb bank: the verb hunt shows its no-data panel (a folder with no bank at all is refused at start).
cp dataPhrasello/2/1.xml "$work/noverbs/2/1.xml"
cp dataPhrasello/2/1.xml "$work/partial/2/1.xml"
cp dataPhrasello/2/3.xml "$work/partial/2/3.xml"

drive() {   # drive SIZE DATA: commands on stdin
    local args=(--drive --window "$1" --seed 5 --test-data-mode)
    [ -n "$2" ] && args+=(--data "$2")
    "$phrasello" "${args[@]}" | { grep '^error' || true; }
}
game() {   # game N: from the menu into game N's options
    printf 'tap menu.bt0%s\nwait 1\n' "$1"
}
verbs() {  # verbs LEVEL: test-data mode on, the verb hunt at that level, first question shown
    printf 'wait 1\ntap menuTop.cocheTest\nwait 0.5\n'
    game 1
    printf 'tap options.boxNiveau.bt0%s\nwait 0.5\ntap options.btValider\nwait 2.5\n' "$1"
}
answer() { # answer BLOCKS...: frame them and validate
    for b in "$@"; do printf 'tap arrayBlocs.%s\nwait 0.4\n' "$b"; done
    printf 'tap btValider\nwait 0.6\n'
}
next() { printf 'tap 20 400\nwait 2.5\n'; }

for size in 1024x768 1920x1080; do
    s="-$size"
    { printf 'wait 1.5\nshot %s/menu%s.png\nover menu.bt02\nwait 0.4\nshot %s/menu-hover%s.png\nout menu.bt02\nwait 0.5\n' \
          "$out" "$s" "$out" "$s"
      for n in 1 2 3 4 5; do
          game "$n"; printf 'shot %s/options%s%s.png\ntap clipQuitte.btQuitte\nwait 1\n' "$out" "$n" "$s"
      done
      echo quit; } | drive "$size" ""

    # Loading panels: no data alone, no data in the duel, a missing category.
    { printf 'wait 1\n'; game 1; printf 'tap options.btValider\nwait 1.5\nshot %s/nodata%s.png\nquit\n' "$out" "$s"; } \
        | drive "$size" "$work/noverbs"
    { printf 'wait 1\n'; game 1; printf 'tap options.boxJoueurs.bt02\nwait 0.3\ntap options.btValider\nwait 1.5\nshot %s/nodata-duel%s.png\nquit\n' "$out" "$s"; } \
        | drive "$size" "$work/noverbs"
    { printf 'wait 1\n'; game 2; printf 'tap options.btValider\nwait 1.5\nshot %s/missing%s.png\nquit\n' "$out" "$s"; } \
        | drive "$size" "$work/partial"

    # Level 1: a question, a framed answer, right, a two-line sentence answered wrong, results.
    { verbs 1; printf 'shot %s/verbs-question%s.png\n' "$out" "$s"
      printf 'tap arrayBlocs.3\nwait 0.4\nshot %s/verbs-framed%s.png\n' "$out" "$s"
      printf 'tap btValider\nwait 0.6\nshot %s/verbs-right%s.png\n' "$out" "$s"; next
      printf 'shot %s/verbs-two-lines%s.png\n' "$out" "$s"
      answer 1; printf 'shot %s/verbs-wrong%s.png\n' "$out" "$s"; next
      answer 3; next; printf 'wait 1.5\nshot %s/results-3-stars%s.png\n' "$out" "$s"
      printf 'tap bilan.btRejouer\nwait 1\ntap options.btValider\nwait 2.5\n'
      answer 3; next; answer 7; next; answer 3; next; printf 'wait 2\nshot %s/results-5-stars%s.png\n' "$out" "$s"
      printf 'tap bilan.btRejouer\nwait 1\ntap options.btValider\nwait 2.5\n'
      answer 1; next; answer 1; next; answer 2; next; printf 'wait 1\nshot %s/results-0-stars%s.png\nquit\n' "$out" "$s"
    } | drive "$size" "$work/verbs"

    # Level 2: right, then partly wrong; and the quit dialog.
    { verbs 2; answer 1 3 5; printf 'shot %s/verbs2-right%s.png\n' "$out" "$s"; next
      answer 3 6; printf 'shot %s/verbs2-wrong%s.png\n' "$out" "$s"; next
      echo quit; } | drive "$size" "$work/verbs"
    { verbs 1; printf 'tap clipQuitte.btQuitte\nwait 0.5\nshot %s/confirm-quit%s.png\nquit\n' "$out" "$s"; } \
        | drive "$size" "$work/verbs"

    # Each game's own screens: tools/screenshots.d/<game>.sh, run with the helpers above.
    for part in tools/screenshots.d/*.sh; do
        [ -e "$part" ] && source "$part"
    done
done
ls "$out"
