#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The word-class hunt through the automation mode: one class chosen in the class-choice panel, a
# series of a right answer, a time-out and a wrong answer to the results, in test-data mode (file
# order, every sentence asked); then a missing bank, named and still counted.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/4" "$work/partial/4"
bank() {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<contenu>\n'
    for sentence in "$@"; do printf '  <adj>%s</adj>\n' "$sentence"; done
    printf '</contenu>\n'
}
# The adjective is block 1 of every sentence; block 0 never is one.
bank "Un +grand+ arbre ombrage la cour." "Ce +vieux+ marin raconte une histoire." "Une +jolie+ maison borde la rue." \
    > "$work/data/4/2.xml"
cp "$work/data/4/2.xml" "$work/partial/4/2.xml"
cp "$work/data/4/2.xml" "$work/partial/4/3.xml"

fail() { echo "FAIL: $*" >&2; exit 1; }
expect() {   # expect FILE REGEX WHAT
    grep -Eq "$2" "$1" || fail "$3"
}
no_errors() {   # no_errors FILE WHAT
    [ "$(grep -c '^error' "$1" || true)" = 0 ] || fail "$2: $(grep -m1 '^error' "$1")"
}
run() {   # run NAME DATA: commands on stdin, answers in $work/NAME.out
    "$phrasello" --drive --test-data-mode --data "$2" --window 1024x768 --seed 3 > "$work/$1.out"
}
next() { printf 'tap 20 400\nwait 2\n'; }

# Only the adjectives, ten seconds a question: right, the time runs out with nothing underlined,
# wrong.
{ printf 'wait 1\ntap menuTop.cocheTest\nwait 0.5\ntap menu.bt04\nwait 1\n'
  printf 'tap options.boxClasse.btModifChoix\nwait 0.5\ntap clipClasses.c3\ntap clipClasses.c4\nwait 0.4\n'
  printf 'tap clipClasses.btQuitter\nwait 0.5\ntap boxDelai.bt04\nwait 0.5\ntap options.btValider\nwait 2\ndump\n'
  printf 'tap arrayBlocs.1\nwait 0.4\ntap btValider\nwait 0.6\n'; next
  printf 'wait 11\n'; next
  printf 'tap arrayBlocs.0\nwait 0.4\ntap btValider\nwait 0.6\n'; next
  printf 'wait 2\ndump\nquit\n'
} | run series "$work/data"
no_errors "$work/series.out" "the series"
grep -m1 '^{' "$work/series.out" > "$work/question.json"
grep '^{' "$work/series.out" | tail -n 1 > "$work/results.json"
expect "$work/question.json" '"nbClasses": ?1[,}]' "one class chosen"
expect "$work/question.json" '"text": ?"1 classe"' "the bar counts one class"
expect "$work/question.json" '"text": ?"un adjectif"' "the banner names the class"
expect "$work/question.json" '"nbQuestions": ?3[,}]' "test-data mode asks every sentence"
expect "$work/results.json" '"screen": ?21' "the series ends on the game screen"
expect "$work/results.json" '"verbes_identifies": ?1[,}]' "one right answer"
expect "$work/results.json" '"verbes_erreurs": ?2[,}]' "the time-out and the wrong answer count as errors"
expect "$work/results.json" '"sounds": ?\["Juste", ?"Faux", ?"Faux", ?"Fin"\]' "Juste, Faux twice, then Fin"
expect "$work/results.json" '"path": ?"bilan\.t01"[^}]*"text": ?"1\."' "the results count one class"
expect "$work/results.json" '"path": ?"bilan\.t02"[^}]*"text": ?"1\."' "the results count one right answer"
expect "$work/results.json" '"path": ?"bilan\.t03"[^}]*"text": ?"2\."' "the results count two wrong answers"
expect "$work/results.json" '"text": ?"33 %"' "the results show 33 %"

# The pronoun bank is missing: the panel names it, the game goes on with the two others and
# still counts three classes.
{ printf 'wait 1\ntap menu.bt04\nwait 1\ntap options.btValider\nwait 1.5\ndump\ntap 20 700\nwait 1.5\ndump\nquit\n'
} | run missing "$work/partial"
no_errors "$work/missing.out" "the missing bank"
grep -m1 '^{' "$work/missing.out" > "$work/panel.json"
grep '^{' "$work/missing.out" | tail -n 1 > "$work/after.json"
expect "$work/panel.json" '"text": ?"Pronom\."' "the panel names the missing class"
expect "$work/after.json" '"arrayClasseExo": ?\[2, ?3\]' "the two classes whose banks arrived are in play"
expect "$work/after.json" '"nbClasses": ?3[,}]' "the chosen classes are still counted"
expect "$work/after.json" '"text": ?"3 classes"' "the bar counts the chosen classes"
expect "$work/after.json" '"numQuestion": ?1[,}]' "the first question is shown"
echo "classes: ok"
