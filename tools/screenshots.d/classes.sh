# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The word-class hunt: the options with their class box (several, none, one class chosen), the
# class-choice panel, a question with an underlined word, a right and a wrong correction, the
# recap on the bar, the results and their recap. In every bank the word of the class is block 1
# of each sentence and block 0 never is, so the answers hold whatever class is drawn.
mkdir -p "$work/classes/4"
# bank() loops with the variable s, which names the pictures here: it runs in a subshell.
( bank "Ce +vieux+ marin raconte une histoire +étonnante+." "Un +grand+ arbre ombrage la cour." \
     "Cette +jolie+ maison au bord de la mer, avec ses volets +bleus+ et son jardin +fleuri+, est très +ancienne+." ) \
     > "$work/classes/4/2.xml"
( bank "C'est +très+ +bien+ fait." "Marchez +doucement+ !" "Viens +vite+, on part +maintenant+ !" ) > "$work/classes/4/3.xml"
( bank "Alors +nous+ partons." "Puis +ils+ chantent." "Ensuite +je+ +le+ range dans l'armoire." ) > "$work/classes/4/4.xml"

{ printf 'wait 1\ntap menuTop.cocheTest\nwait 0.5\n'; game 4
  printf 'shot %s/classes-options%s.png\n' "$out" "$s"
  printf 'tap options.boxClasse.btModifChoix\nwait 0.5\nshot %s/classes-choice%s.png\n' "$out" "$s"
  printf 'tap clipClasses.c2\ntap clipClasses.c3\ntap clipClasses.c4\nwait 0.4\nshot %s/classes-choice-none%s.png\n' "$out" "$s"
  printf 'tap clipClasses.btQuitter\nwait 0.5\nshot %s/classes-options-none%s.png\n' "$out" "$s"
  printf 'tap options.boxClasse.btChoix\nwait 0.5\ntap clipClasses.c2\nwait 0.4\ntap clipClasses.btQuitter\nwait 0.5\n'
  printf 'shot %s/classes-options-one%s.png\n' "$out" "$s"
  printf 'tap options.boxClasse.btModifChoix\nwait 0.5\ntap clipClasses.c3\ntap clipClasses.c4\nwait 0.4\n'
  printf 'tap clipClasses.btQuitter\nwait 0.5\ntap options.btValider\nwait 2.5\n'
  printf 'tap arrayBlocs.1\nwait 0.4\nshot %s/classes-underlined%s.png\n' "$out" "$s"
  printf 'tap btValider\nwait 0.6\nshot %s/classes-right%s.png\n' "$out" "$s"; next
  answer 0; printf 'shot %s/classes-wrong%s.png\n' "$out" "$s"
  printf 'over infos.btClasses\nwait 0.4\nshot %s/classes-recap%s.png\nout infos.btClasses\nwait 0.2\n' "$out" "$s"; next
  printf 'shot %s/classes-question%s.png\n' "$out" "$s"
  answer 1; next; printf 'wait 1.5\nshot %s/classes-results%s.png\n' "$out" "$s"
  printf 'over bilan.btClasses\nwait 0.4\nshot %s/classes-results-recap%s.png\nquit\n' "$out" "$s"
} | drive "$size" "$work/classes"
