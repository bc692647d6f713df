# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The recaps kept open by a tap, with a Rappel beside each name in play, and a card opened from
# one, in both sentence fonts: the class hunt's on a correction, the clause quiz's on its results.
# Uses the banks of the other parts (four sentences of one kind: a series of four).
for font in andika opendyslexic; do
    f="-$font$s"
    police() { printf 'wait 1\n'; [ "$font" = opendyslexic ] && printf 'tap menuTop.btPolice\nwait 0.3\n'; printf 'tap menuTop.cocheTest\nwait 0.5\n'; }
    { police; game 4; printf 'tap options.btValider\nwait 2.5\n'; answer 0
      printf 'tap infos.btClasses\nwait 0.5\nshot %s/recap-classes%s.png\n' "$out" "$f"
      printf 'tap recapClasses.rappel_c3\nwait 0.5\nshot %s/recap-card-classes%s.png\nquit\n' "$out" "$f"; } \
        | drive "$size" "$work/classes"
    { police; game 5; printf 'tap options.boxFonctions.c2\ntap options.boxFonctions.c3\ntap options.boxFonctions.c4\ntap options.boxFonctions.c5\nwait 0.4\n'
      printf 'tap options.boxQuestions.bt01\nwait 0.4\ntap options.btValider\nwait 2\n'
      for q in 1 2 3 4; do printf 'tap boxChoix.btFaux\nwait 1\n'; next; done
      printf 'wait 1\ntap bilan.btClasses\nwait 0.5\nshot %s/recap-results-quiz5%s.png\n' "$out" "$f"
      printf 'tap recap.rappel_c1\nwait 0.5\nshot %s/recap-card-quiz5%s.png\nquit\n' "$out" "$f"; } \
        | drive "$size" "$work/quizzes"
done
