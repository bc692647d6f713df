# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The gestures lab's screens (sourced by tools/screenshots.sh for each size): a sentence with
# its blue group over the tool bar, each gesture's result, an open list, a drag in progress,
# the choice box, both verdicts, the time-out correction, the recap and the results.
# Two seeds: one draws the subject's sentence first, the other the complement's.
lab_bank() {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<phrases>\n'
    for e in "$@"; do printf '  <phrase>%s</phrase>\n' "$e"; done
    printf '</phrases>\n'
}
if [ ! -d "$work/lab/3" ]; then
    mkdir -p "$work/lab/3"
    lab_bank "+Le_petit_chat+ dort sur le canapé du salon./13" "+Mes_cousines+ habitent au bord de la mer./19" \
        > "$work/lab/3/1.xml"
    lab_bank "Ma grand*mère a tricoté +une_écharpe_rouge+ pour Noël./22" \
        "Le jardinier arrose +les_tomates+ chaque soir./23" > "$work/lab/3/2.xml"
    lab_bank "Paul a prêté son vélo +à_sa_sœur+./51" "Nous parlons souvent +de_nos_vacances+./53" > "$work/lab/3/5.xml"
    lab_bank "Les enfants jouent au ballon +dans_la_cour+ pendant la récréation./71" \
        "+Chaque_matin+, mon voisin promène son chien./72" > "$work/lab/3/7.xml"
fi
lab_subject=1 lab_complement=2
lab_drive() {   # lab_drive SEED: commands on stdin, the dumps' lines on stdout
    "$phrasello" --drive --window "$size" --seed "$1" --test-data-mode --data "$work/lab" | { grep -v '^ok$' || true; }
}
lab_start() {   # test data on, the lab with Sujet, COD, COI and CC, delay choice $1, first question shown
    printf 'wait 1\ntap menuTop.cocheTest\nwait 0.5\n'
    game 3
    printf 'tap options.boxFonctions1.c3\nwait 0.2\ntap options.boxFonctions1.c7\nwait 0.2\n'
    printf 'tap boxDelai.bt0%s\nwait 0.4\ntap options.btValider\nwait 2.5\n' "$1"
}
lab_node() {   # lab_node DUMP PATH: that object's entry in the dump's tree
    grep -oE "\{\"alpha\"[^{}]*\"path\": ?\"$2\"[^{}]*(\{[^{}]*\}[^{}]*)?\}" <<<"$1" | sed -n 1p
}
lab_centre() {   # lab_centre DUMP PATH: "x y" at the middle of its bounds
    lab_node "$1" "$2" | grep -oE '"bounds": ?\[[-0-9.]+, ?[-0-9.]+, ?[-0-9.]+, ?[-0-9.]+\]' \
        | sed -E 's/.*\[([-0-9.]+), ?([-0-9.]+), ?([-0-9.]+), ?([-0-9.]+)\]/\1 \2 \3 \4/' \
        | awk '{ printf "%d %d", $1 + $3 / 2, $2 + $4 / 2 }'
}
lab_right_row() {   # lab_right_row DUMP: the choice row naming the question's function
    local numF name k
    numF=$(grep -oE '"numF": ?[0-9]+' <<<"$1" | grep -oE '[0-9]+$')
    case $numF in 1) name=Sujet ;; 2) name=COD ;; 5) name=COI ;; 7) name=CC ;; esac
    for k in 1 2 3; do
        grep -qE "\"text\": ?\"$name\"" <<<"$(lab_node "$1" "exercice\.f$k\.val")" && { echo "$k"; return; }
    done
    echo 1
}

# The subject's sentence: shown, framed with C'est...qui, replaced by a pronoun, deleted.
{ lab_start 1; printf 'shot %s/lab-question%s.png\n' "$out" "$s"
  printf 'tap menu.btnEncadre\nwait 0.3\ntap arrayBlocs.0\nwait 0.3\nshot %s/lab-frame-list%s.png\n' "$out" "$s"
  printf 'tap clipDropdownEnc.item0\nwait 0.3\nshot %s/lab-framed%s.png\n' "$out" "$s"
  printf 'tap menu.btnRemplace\nwait 0.3\ntap arrayBlocs.0\nwait 0.3\nshot %s/lab-replace-list%s.png\n' "$out" "$s"
  printf 'tap 20 400\nwait 0.2\ntap menu.btnAnnule\nwait 0.3\ntap arrayBlocs.0\nwait 0.3\ndump\nquit\n'; } \
    | lab_drive $lab_subject > "$work/lab-subject.json"
d=$(tail -1 "$work/lab-subject.json")
il=$(grep -oE '"path": ?"clipDropdown\.item[0-9]\.#[0-9]", ?"text": ?"il"' <<<"$d" | grep -oE 'item[0-9]' | grep -oE '[0-9]')
{ lab_start 1; printf 'tap menu.btnRemplace\nwait 0.3\ntap arrayBlocs.0\nwait 0.3\n'
  printf 'tap clipDropdown.item%s\nwait 0.3\nshot %s/lab-replaced%s.png\n' "$il" "$out" "$s"
  printf 'tap menu.btnAnnule\nwait 0.3\ntap menu.btnSupprime\nwait 0.3\nshot %s/lab-deleted%s.png\n' "$out" "$s"
  printf 'tap menu.btnSupprime\nwait 0.3\ntap menu.btContinuer\nwait 0.6\nshot %s/lab-choice%s.png\ndump\nquit\n' "$out" "$s"; } \
    | lab_drive $lab_subject > "$work/lab-choice.json"
d=$(tail -1 "$work/lab-choice.json")
right=$(lab_right_row "$d")
wrong=$(( right % 3 + 1 ))
{ lab_start 1; printf 'tap menu.btContinuer\nwait 0.6\ntap exercice.f%s\nwait 0.4\nshot %s/lab-chosen%s.png\n' "$wrong" "$out" "$s"
  printf 'tap exercice.f%s\nwait 0.3\ntap exercice.btValider\nwait 0.6\nshot %s/lab-right%s.png\n' "$right" "$out" "$s"
  printf 'tap 20 400\nwait 2\ntap menu.btContinuer\nwait 0.6\ndump\nquit\n'; } \
    | lab_drive $lab_subject > "$work/lab-second.json"
d=$(tail -1 "$work/lab-second.json")
right2=$(lab_right_row "$d")
wrong2=$(( right2 % 3 + 1 ))
{ lab_start 1; printf 'tap menu.btContinuer\nwait 0.6\ntap exercice.f%s\nwait 0.3\ntap exercice.btValider\nwait 0.6\n' "$right"
  printf 'tap 20 400\nwait 2\ntap menu.btContinuer\nwait 0.6\n'
  printf 'tap exercice.f%s\nwait 0.3\ntap exercice.btValider\nwait 0.6\nshot %s/lab-wrong%s.png\n' "$wrong2" "$out" "$s"
  printf 'tap 20 400\nwait 3\nshot %s/lab-results%s.png\n' "$out" "$s"
  printf 'over bilan.btClasses\nwait 0.4\nshot %s/lab-results-recap%s.png\nquit\n' "$out" "$s"; } \
    | lab_drive $lab_subject > /dev/null

# The complement's sentence: a drag in progress, then the group moved to the head.
{ lab_start 1; printf 'dump\nquit\n'; } | lab_drive $lab_complement > "$work/lab-where.json"
d=$(tail -1 "$work/lab-where.json")
read -r gx gy <<<"$(lab_centre "$d" 'arrayBlocs\.5')"
read -r hx hy <<<"$(lab_centre "$d" 'arrayBlocs\.0')"
{ lab_start 1; printf 'tap menu.btnDeplace\nwait 0.3\nshot %s/lab-move-armed%s.png\n' "$out" "$s"
  printf 'press %s %s 1\nmove %s %s 1\nmove %s %s 1\nwait 0.1\nshot %s/lab-drag%s.png\n' \
      "$gx" "$gy" $(( (gx + hx) / 2 )) $(( gy - 20 )) $(( hx + 10 )) $(( hy + 8 )) "$out" "$s"
  printf 'release %s %s 1\nwait 0.3\nshot %s/lab-moved%s.png\n' $(( hx + 10 )) $(( hy + 8 )) "$out" "$s"
  printf 'over infos.btClasses\nwait 0.3\nshot %s/lab-recap%s.png\nquit\n' "$out" "$s"; } \
    | lab_drive $lab_complement > /dev/null

# Sixty seconds a question: the time runs out while probing.
{ lab_start 2; printf 'tap menu.btnEncadre\nwait 0.3\ntap arrayBlocs.0\nwait 0.3\ntap clipDropdownEnc.item0\nwait 0.3\n'
  printf 'wait 61\nshot %s/lab-timeout%s.png\nquit\n' "$out" "$s"; } | lab_drive $lab_subject > /dev/null
