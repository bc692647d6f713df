# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The rule cards: one opened from a wrong answer of each game, in both sentence fonts; one in a
# duel half on a tablet and on a desktop; and a question with its speaker. Uses the banks of the other parts.
rappel() { printf 'tap btRappel\nwait 0.5\nshot %s/rappel-%s%s.png\nkey Escape\nwait 0.5\n' "$out" "$1" "$f"; }
for font in andika opendyslexic; do
    f="-$font$s"
    police() { printf 'wait 1\n'; [ "$font" = opendyslexic ] && printf 'tap menuTop.btPolice\nwait 0.3\n'; printf 'tap menuTop.cocheTest\nwait 0.5\n'; }
    { police; game 1; printf 'tap options.btValider\nwait 2.5\nshot %s/speaker%s.png\n' "$out" "$f"
      answer 1; rappel verbs; echo quit; } | drive "$size" "$work/verbs"
    { police; game 2; printf 'tap options.boxFonctions1.c2\ntap options.boxFonctions1.c4\nwait 0.4\n'
      printf 'tap options.btValider\nwait 2\ntap boxChoix.btFaux\nwait 1\n'; rappel quiz2; echo quit; } | drive "$size" "$work/quizzes"
    { police; game 5; printf 'tap options.boxFonctions.c2\ntap options.boxFonctions.c3\ntap options.boxFonctions.c4\ntap options.boxFonctions.c5\nwait 0.4\n'
      printf 'tap options.btValider\nwait 2\ntap boxChoix.btFaux\nwait 1\n'; rappel quiz5; echo quit; } | drive "$size" "$work/quizzes"
    { police; game 4; printf 'tap options.btValider\nwait 2.5\n'; answer 0; rappel classes; echo quit; } \
        | drive "$size" "$work/classes"
    # The lab's time-out: the correction says what the blue group is.
    { police; game 3; printf 'tap options.boxFonctions1.c3\nwait 0.2\ntap options.boxFonctions1.c7\nwait 0.2\n'
      printf 'tap boxDelai.bt04\nwait 0.4\ntap options.btValider\nwait 32\n'; rappel lab; echo quit; } \
        | drive "$size" "$work/lab"
done
f=$s
{ duel_start 1; printf 'wait 5.4\n'; duel_answer 1 0; printf 'tap btRappel1\nwait 0.5\nshot %s/rappel-duel-tablet%s.png\nquit\n' "$out" "$s"; } \
    | duel_drive tablet
{ duel_start 4; printf 'wait 5.4\n'; duel_answer 2 0; printf 'tap btRappel2\nwait 0.5\nshot %s/rappel-duel-desktop%s.png\nquit\n' "$out" "$s"; } \
    | duel_drive pc
