#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole duels through the automation mode on a tablet: two players' fingers acting in the same
# frame (touch ids), a verb duel to its results and a replay, a class duel to its results and
# back to the menu. In every bank the word to find is block 2 of each sentence, block 0 never.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/1" "$work/data/4"
bank() {   # bank ENTRY-NAME SENTENCES...
    local name=$1
    shift
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<contenu>\n'
    for sentence in "$@"; do printf '  <%s>%s</%s>\n' "$name" "$sentence" "$name"; done
    printf '</contenu>\n'
}
bank phrase "Le chat +dort+ au soleil." "Mon frère +prépare+ une tarte." "La cloche +sonne+ à midi." \
    "Nos voisins +partiront+ demain." "Le chien +aboie+ très fort." > "$work/data/1/niv1.xml"
bank adj "Un chat +noir+ dort." "La maison +abandonnée+ fait peur." "Ce matin +ensoleillé+ nous réjouit." \
    "Une fleur +rouge+ pousse." "Le ciel +gris+ annonce la pluie." > "$work/data/4/2.xml"

fail() { echo "FAIL: $*" >&2; exit 1; }

# One session, driven a command at a time: each command gets its one answer line. A dump's
# objects list their keys in order: asset, bounds, events, frame, path, text.
coproc DRIVE { "$phrasello" --drive --tablet --data "$work/data" --window 1024x768 --seed 3; }
# Bash forgets DRIVE_PID as soon as the program ends: keep it.
drive_pid=$DRIVE_PID
send() {   # send COMMAND: its answer in $answer; an error answer fails the test
    echo "$1" >&"${DRIVE[1]}"
    IFS= read -r answer <&"${DRIVE[0]}" || fail "no answer to: $1"
    case $answer in error*) fail "$1: $answer" ;; esac
}
expect() {   # expect REGEX WHAT: in the last answer
    grep -Eq "$1" <<<"$answer" || fail "$2"
}
centre() {   # centre PATH: "X Y", the middle of that object in the last dump (its keys in order)
    local b
    b=$(grep -Eo "\"bounds\": ?\[[^]]*\][^{}]*\"path\": ?\"${1//./\\.}\"" <<<"$answer" | grep -Eo '^[^]]*' | sed 's/^.*\[//' | tr ',' ' ')
    [ -n "$b" ] || fail "no $1 on screen"
    awk '{ printf "%.1f %.1f", $1 + $3 / 2, $2 + $4 / 2 }' <<<"$b"
}
duel() {   # duel GAME: from the menu, two players, five questions, ten seconds each, up to both first questions
    send "tap menu.bt0$1"; send "wait 1"
    send "tap options.boxJoueurs.bt02"; send "wait 0.5"
    send "tap options.boxQuestions.bt01"; send "tap boxDelai.bt04"; send "wait 0.3"
    if [ "$1" = 4 ]; then   # the adjectives alone
        send "tap options.boxClasse.btModifChoix"; send "wait 0.5"
        send "tap clipClasses.c3"; send "tap clipClasses.c4"; send "tap clipClasses.btQuitter"; send "wait 0.5"
    fi
    send "tap options.btValider"; send "wait 6.2"
}
answer() {   # answer PLAYER BLOCK: choose, validate, read the correction, go on to the next question
    send "tap arrayBlocs$1.$2"; send "tap btValider$1"; send "wait 0.5"; send "tap zone$1"; send "wait 0.9"
}

send "wait 1"

# ---- the verb duel --------------------------------------------------------------------------------
duel 1
send dump
expect '"screen": ?8' "the duel's screen"
expect '"numQuestion1": ?1,' "J1's first question is open"
expect '"numQuestion2": ?1,' "J2's first question is open"
# J2 chooses its verb; then, in the same frame, J1's finger frames J1's verb and J2's finger taps
# J2's validate button.
send "tap arrayBlocs2.2"
send dump
# J1 is also the one player: its blocks are named after the one player's list.
read -r x1 y1 <<<"$(centre arrayBlocs.2)"
read -r x2 y2 <<<"$(centre btValider2)"
send "press $x1 $y1 1"; send "press $x2 $y2 2"; send "release $x2 $y2 2"; send "release $x1 $y1 1"
send dump
expect '"blocsEncadresTextes1": ?\["[^"]+"\]' "J1's finger framed J1's verb"
expect '"verbes_identifies2": ?1,' "J2's finger validated J2's answer"
expect '"verbes_identifies1": ?0,' "J1's question is still open"
send "tap btValider1"; send "wait 0.5"; send "tap zone1"; send "tap zone2"; send "wait 0.9"
# J1 right to the end, J2 wrong: J2 finishes first and waits.
for q in 2 3 4 5; do answer 2 0; done
send dump
expect '"finJeuJ2": ?true' "J2 has finished"
expect '"path": ?"attenteJ2"' "J2 waits behind its panel"
expect '"finJeuJ1": ?false' "J1 still plays"
for q in 2 3 4 5; do answer 1 2; done
send "wait 1.5"
send dump
expect '"verbes_identifies1": ?5,' "J1 found every verb"
expect '"verbes_erreurs2": ?4,' "J2 made four errors"
expect '"frame": ?1, ?"path": ?"bilan1\.coupe"' "J1's cup is the winner's"
expect '"frame": ?2, ?"path": ?"bilan2\.coupe"' "J2's cup is the lower one"
expect '"path": ?"bilan2\.coupe\.score"[^}]*"text": ?"Score : Aucun point\.\.\."' "J2 scores no point"
expect '"path": ?"bilan1\.p01"[^}]*"text": ?"\+5000"' "J1's points for five verbs"
expect '"sounds": ?\["Fin"\]' "the results' sound alone: no right or wrong sound in a duel"
send "tap bilan2.btRejouer"; send "wait 1"
send dump
expect '"screen": ?5' "a replay leads to the verb hunt's options"
expect '"nbJoueurs": ?1,' "with one player chosen"
send "tap clipQuitte.btQuitte"; send "wait 1"

# ---- the class duel --------------------------------------------------------------------------------
duel 4
send dump
expect '"screen": ?23' "the class duel's screen"
expect '"path": ?"infos\.val1"[^}]*"text": ?"un adjectif\."' "J1's side names the class"
expect '"texte1": ?"Un chat \+noir\+ dort\."' "J1 starts with the bank's first sentence"
expect '"texte2": ?"Le ciel \+gris\+ annonce la pluie\."' "J2 starts with the bank's last sentence"
for q in 1 2 3 4 5; do answer 1 2; answer 2 2; done
send "wait 1.5"
send dump
expect '"verbes_identifies1": ?5,' "J1 underlined five adjectives"
expect '"verbes_identifies2": ?5,' "J2 underlined five adjectives"
expect '"asset": ?"BilanMulti4"[^{}]*"path": ?"bilan1"' "the class duel's results panel"
send "tap bilan1.btQuitter"; send "wait 1"
send dump
expect '"screen": ?2' "leaving the results leads to the menu"
send quit
wait "$drive_pid" 2>/dev/null || true
echo "duel: ok"
