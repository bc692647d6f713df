# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The function quiz and the clause quiz: the options with their check boxes (and with none ticked,
# the cover over validate), a question, the recap on the bar, the three corrections (right with
# its group in green, wrong with its group in orange, wrong without a group, time ran out), the
# results and their recap. One category is in play, its bank read in file order.
mkdir -p "$work/quizzes/2" "$work/quizzes/5"
# bank() loops with the variable s, which names the pictures here: it runs in a subshell.
( bank "Léa prépare +une tarte aux pommes+ pour le goûter." \
       "Malik +les+ partage avec sa petite sœur." \
       "Le chien dort au soleil dans sa niche." \
       "Chaque matin, Papa +nous+ emmène à l'école en vélo." ) > "$work/quizzes/2/1.xml"
( bank "Le livre +que tu m'as prêté+ est passionnant." \
       "La maison +où j'ai grandi+ a été vendue l'été dernier." \
       "Nous partirons demain matin." \
       "J'aime les gens +qui sourient+ et ceux +qui chantent+." ) > "$work/quizzes/5/1.xml"

quiz() {   # quiz GAME BOXES UNTICK...: that game with only its first category in play
    local game=$1 boxes=$2
    shift 2
    printf 'wait 1\ntap menuTop.cocheTest\nwait 0.5\n'; game "$game"
    for c in "$@"; do printf 'tap options.%s.c%s\nwait 0.4\n' "$boxes" "$c"; done
    printf 'shot %s/quiz%s-options%s.png\n' "$out" "$game" "$s"
    printf 'tap options.%s.c1\nwait 0.4\nshot %s/quiz%s-options-none%s.png\n' "$boxes" "$out" "$game" "$s"
    printf 'tap options.%s.c1\nwait 0.4\ntap boxDelai.bt04\nwait 0.4\ntap options.btValider\nwait 2\n' "$boxes"
    printf 'shot %s/quiz%s-question%s.png\n' "$out" "$game" "$s"
    printf 'tap boxChoix.btVrai\nwait 1\nshot %s/quiz%s-right%s.png\n' "$out" "$game" "$s"; next
    printf 'over infos.btClasses\nwait 0.4\nshot %s/quiz%s-recap%s.png\nout infos.btClasses\nwait 0.2\n' "$out" "$game" "$s"
    printf 'tap boxChoix.btFaux\nwait 1\nshot %s/quiz%s-wrong%s.png\n' "$out" "$game" "$s"; next
    printf 'tap boxChoix.btVrai\nwait 1\nshot %s/quiz%s-wrong-none%s.png\n' "$out" "$game" "$s"; next
    printf 'wait 10.5\nshot %s/quiz%s-timeout%s.png\n' "$out" "$game" "$s"; next
    printf 'wait 1\nshot %s/quiz%s-results%s.png\n' "$out" "$game" "$s"
    printf 'over bilan.btClasses\nwait 0.4\nshot %s/quiz%s-results-recap%s.png\nquit\n' "$out" "$game" "$s"
}
quiz 2 boxFonctions1 2 4 | drive "$size" "$work/quizzes"
quiz 5 boxFonctions 2 3 4 5 | drive "$size" "$work/quizzes"
