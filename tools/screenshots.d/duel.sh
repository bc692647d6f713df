# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The duel, on a tablet and on a desktop: the start countdown, both halves mid-question (one
# verb framed, one answer corrected), one player waiting while the other plays, the results with
# a winner and with a tie; then the class duel's question and results. In every bank the word to
# find is block 2 of each sentence and block 0 never is, whatever order the duel draws.
mkdir -p "$work/duel/1" "$work/duel/4"
( bank "Le chat +dort+ au soleil sur le vieux mur du jardin." "Mon frère +prépare+ une tarte aux pommes pour le goûter." \
       "La cloche +sonne+ à midi." "Nos voisins +partiront+ en vacances demain matin." \
       "Le chien +aboie+ très fort devant la porte." ) > "$work/duel/1/niv1.xml"
( bank "Un chat +noir+ dort sur le muret." "La maison +abandonnée+ fait peur aux enfants du quartier." \
       "Ce matin +ensoleillé+ nous réjouit." "Une fleur +rouge+ pousse au jardin." "Le ciel +gris+ annonce la pluie." ) \
       > "$work/duel/4/2.xml"

duel_drive() {   # duel_drive PROFILE: commands on stdin, the duel's banks
    "$phrasello" --drive "--$1" --window "$size" --seed 5 --data "$work/duel" | { grep '^error' || true; }
}
duel_start() {   # duel_start GAME: two players, five questions, ten seconds a question
    printf 'wait 1\n'; game "$1"
    printf 'tap options.boxJoueurs.bt02\nwait 0.5\ntap options.boxQuestions.bt01\ntap boxDelai.bt04\nwait 0.3\n'
    [ "$1" = 4 ] && printf 'tap options.boxClasse.btModifChoix\nwait 0.5\ntap clipClasses.c3\ntap clipClasses.c4\nwait 0.4\ntap clipClasses.btQuitter\nwait 0.5\n'
    printf 'tap options.btValider\nwait 1\n'
}
duel_answer() {  # duel_answer PLAYER BLOCK: choose the block and validate
    printf 'tap arrayBlocs%s.%s\nwait 0.2\ntap btValider%s\nwait 0.5\n' "$1" "$2" "$1"
}
duel_next() { printf 'tap zone%s\nwait 1.5\n' "$1"; }

for profile in tablet pc; do
    p="-$profile$s"
    # J1 right every time, J2 wrong: J1 wins. J2 finishes first and waits.
    { duel_start 1; printf 'wait 2.4\nshot %s/duel-countdown%s.png\nwait 3\n' "$out" "$p"
      printf 'tap arrayBlocs1.2\nwait 0.4\n'; duel_answer 2 0
      printf 'shot %s/duel-question%s.png\n' "$out" "$p"
      printf 'tap btValider1\nwait 0.5\n'; duel_next 1; duel_next 2
      for q in 2 3 4; do duel_answer 1 2; duel_next 1; duel_answer 2 0; duel_next 2; done
      duel_answer 2 0; duel_next 2; printf 'wait 1\nshot %s/duel-waiting%s.png\n' "$out" "$p"
      duel_answer 1 2; duel_next 1
      printf 'wait 2\nshot %s/duel-results-winner%s.png\nquit\n' "$out" "$p"
    } | duel_drive "$profile"
    # Both right in the same frame every time: a tie.
    { duel_start 1; printf 'wait 5.4\n'
      for q in 1 2 3 4 5; do
          printf 'tap arrayBlocs1.2\ntap arrayBlocs2.2\nwait 0.4\ntap btValider1\ntap btValider2\nwait 0.5\n'
          printf 'tap zone1\ntap zone2\nwait 1.5\n'
      done
      printf 'wait 2\nshot %s/duel-results-tie%s.png\nquit\n' "$out" "$p"
    } | duel_drive "$profile"
    # The class duel: the class to find on each player's side of the bar, and its results.
    { duel_start 4; printf 'wait 5.4\ntap arrayBlocs1.2\nwait 0.4\n'; duel_answer 2 0
      printf 'shot %s/duel-classes-question%s.png\n' "$out" "$p"
      printf 'tap btValider1\nwait 0.5\n'; duel_next 1; duel_next 2
      for q in 2 3 4 5; do duel_answer 1 2; duel_next 1; duel_answer 2 2; duel_next 2; done
      printf 'wait 2\nshot %s/duel-classes-results%s.png\nquit\n' "$out" "$p"
    } | duel_drive "$profile"
done
