#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The pupils' carnet through the automation mode, on a tablet, on a real SQLite file: a pupil made
# on "Qui joue ?" with the screen's keys, a series of each game and both duels played with known
# answers, then the rows of the file checked against them; the results panel's "À retravailler"
# line; the teacher's code chosen, refused when wrong, and the carnet opened with it.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/1" "$work/data/2" "$work/data/3" "$work/data/4" "$work/data/5"
bank() {   # bank ENTRY-NAME SENTENCES...
    local name=$1
    shift
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<contenu>\n'
    for sentence in "$@"; do printf '  <%s>%s</%s>\n' "$name" "$sentence" "$name"; done
    printf '</contenu>\n'
}
# The word to find is block 2 of each sentence, block 0 never.
bank phrase "Le chat +dort+ au soleil." "Mon frère +prépare+ une tarte." "La cloche +sonne+ à midi." \
    "Nos voisins +partiront+ demain." "Le chien +aboie+ très fort." > "$work/data/1/niv1.xml"
bank phrase "Léa prépare +une tarte+." "Malik +les+ partage." "Le chien dort." > "$work/data/2/1.xml"
bank phrase "Le livre +que tu lis+ est beau." "La ville +où il vit+ est grande." "Nous partirons demain." \
    > "$work/data/5/1.xml"
for code in 1 2 3 5; do
    bank phrase "Hier, +le_petit_chat+ dormait au soleil./${code}1" "Hier, +le_petit_chat+ dormait au soleil./${code}1" \
        > "$work/data/3/$code.xml"
done
bank adj "Un chat +noir+ dort." "La maison +abandonnée+ fait peur." "Ce matin +ensoleillé+ nous réjouit." \
    "Une fleur +rouge+ pousse." "Le ciel +gris+ annonce la pluie." > "$work/data/4/2.xml"
carnet=$work/carnet.sqlite

fail() { echo "FAIL: $*" >&2; exit 1; }
run() {   # run NAME: commands on stdin, answers in $work/NAME.out; no answer may be an error
    "$phrasello" --drive --tablet --test-data-mode --data "$work/data" --carnet "$carnet" --window 1024x768 --seed 3 \
        > "$work/$1.out"
    ! grep -q '^error' "$work/$1.out" || fail "$1: $(grep -m1 '^error' "$work/$1.out")"
}
last() { grep '^{' "$work/$1.out" | tail -1; }
expect() {   # expect TEXT REGEX WHAT
    grep -Eq "$2" <<<"$1" || fail "$3"
}
rows() { sqlite3 -separator ' ' "$carnet" "$1"; }
next() { printf 'tap 20 400\nwait 2\n'; }
home() { printf 'tap bilan.btQuitter\nwait 1.5\n'; }
quiz() {   # quiz GAME BOXES UNTICK...: one category in play, ten seconds a question: right, wrong, time-out
    local game=$1 boxes=$2
    shift 2
    printf 'tap menu.bt0%s\nwait 1\n' "$game"
    for c in "$@"; do printf 'tap options.%s.c%s\nwait 0.4\n' "$boxes" "$c"; done
    printf 'tap boxDelai.bt04\nwait 0.4\ntap options.btValider\nwait 2\n'
    printf 'tap boxChoix.btVrai\nwait 1\n'; next
    printf 'tap boxChoix.btFaux\nwait 1\n'; next
    printf 'wait 10.5\n'; next
    printf 'wait 2\n'; home
}

# ---- Léa's carnet made, and a series of each one-player game ---------------------------------------
{ printf 'wait 1\ntap btQuiJoue\nwait 0.5\ntap quiJoue.carte.btNouveau\nwait 0.5\n'
  # L, é, a on the screen's keys; the fourth face.
  for key in 1_8 3_0 0_0; do printf 'tap nouveauProfil.carte.clavier.touche%s\n' "$key"; done
  printf 'tap nouveauProfil.carte.visage3\nwait 0.1\ndump\ntap nouveauProfil.carte.btGarder\nwait 0.6\ndump\n'
  printf 'tap menuTop.cocheTest\nwait 0.5\n'
  # The verb hunt: a verb framed, then a word that is none, and again.
  printf 'tap menu.bt01\nwait 1\ntap options.boxQuestions.bt01\nwait 0.3\ntap options.btValider\nwait 2.5\n'
  for block in 2 0 2 0 2; do printf 'tap arrayBlocs.%s\nwait 0.4\ntap btValider\nwait 0.6\n' "$block"; next; done
  printf 'wait 2\ndump\n'; home
  quiz 2 boxFonctions1 2 4
  quiz 5 boxFonctions 2 3 4 5
  # The class hunt, the adjectives alone, every sentence of the bank: right, the time runs out, wrong,
  # right, right.
  printf 'tap menu.bt04\nwait 1\ntap options.boxClasse.btModifChoix\nwait 0.5\ntap clipClasses.c3\ntap clipClasses.c4\n'
  printf 'wait 0.4\ntap clipClasses.btQuitter\nwait 0.5\ntap boxDelai.bt04\nwait 0.5\ntap options.btValider\nwait 2\n'
  printf 'tap arrayBlocs.2\nwait 0.4\ntap btValider\nwait 0.6\n'; next
  printf 'wait 11\n'; next
  for block in 0 2 2; do printf 'tap arrayBlocs.%s\nwait 0.4\ntap btValider\nwait 0.6\n' "$block"; next; done
  printf 'wait 2\n'; home
  # The lab, thirty seconds a question: the time runs out while probing, then while choosing.
  printf 'tap menu.bt03\nwait 1\ntap boxDelai.bt04\nwait 0.4\ntap options.btValider\nwait 2.5\n'
  printf 'dump\nwait 31\ntap 20 400\nwait 1.5\ntap menu.btContinuer\nwait 0.6\ndump\nwait 31\ntap 20 400\nwait 3\n'; home
  printf 'dump\nquit\n'
} | run solo
d=$(grep '^{' "$work/solo.out" | sed -n 1p)
expect "$d" '"prenomTape": ?"Léa"' "the screen's keys typed Léa"
d=$(grep '^{' "$work/solo.out" | sed -n 2p)
expect "$d" '"eleve": ?"Léa"' "Léa plays"
expect "$d" '"path": ?"btQuiJoue\.nom"[^}]*"text": ?"Léa"' "her name on the menu"
d=$(grep '^{' "$work/solo.out" | sed -n 3p)
expect "$d" '"path": ?"bilan\.aRetravailler\.texte"[^}]*"text": ?"À retravailler : le verbe conjugué\."' \
    "the verb hunt's results name what Léa missed"

[ "$(rows 'SELECT first_name, face FROM profiles')" = "Léa 3" ] || fail "one profile, Léa with the fourth face"
# Every series Léa's, finished, with its questions counted.
[ "$(rows 'SELECT game, ending, questions_asked FROM series s JOIN profiles p ON p.id = s.profile_id ORDER BY start_ms')" = \
"1 1 5
2 1 3
5 1 3
4 1 5
3 1 2" ] || fail "a finished series of each game: $(rows 'SELECT game, ending, questions_asked FROM series')"
answers() {   # answers GAME: outcome, time-out and category asked of each answer, in order
    rows "SELECT group_concat(a.outcome || '/' || a.timed_out || '/' || a.category_asked || '/' || a.answer, ' | ')
          FROM (SELECT a.* FROM answers a JOIN series s ON s.id = a.series_id WHERE s.game = $1 ORDER BY a.answered_ms) a"
}
[ "$(answers 1)" = "1/0/Verbe conjugué/dort | 0/0/Verbe conjugué/Mon | 1/0/Verbe conjugué/sonne | 0/0/Verbe conjugué/Nos | 1/0/Verbe conjugué/aboie" ] \
    || fail "the verb hunt's answers: $(answers 1)"
[ "$(answers 2)" = "1/0/COD/Vrai | 0/0/COD/Faux | 0/1/COD/" ] || fail "the function quiz's answers: $(answers 2)"
[ "$(answers 5)" = "1/0/Relative/Vrai | 0/0/Relative/Faux | 0/1/Relative/" ] || fail "the clause quiz's answers: $(answers 5)"
[ "$(answers 4)" = "1/0/Adjectif/noir | 0/1/Adjectif/ | 0/0/Adjectif/Ce | 1/0/Adjectif/rouge | 1/0/Adjectif/gris" ] || fail "the class hunt's answers: $(answers 4)"
# The lab's question is about the function of the bank it was drawn from.
function_name() {   # function_name DUMP: the lab's function in play, as its bank's number names it
    case $(grep -oE '"numF": ?[0-9]+' <<<"$1" | grep -oE '[0-9]+$') in
    1) echo Sujet ;; 2) echo COD ;; 3) echo Attribut ;; 5) echo COI ;; *) fail "no function in play" ;; esac
}
first=$(function_name "$(grep '^{' "$work/solo.out" | sed -n 4p)")
second=$(function_name "$(grep '^{' "$work/solo.out" | sed -n 5p)")
[ "$(answers 3)" = "0/1/$first/ | 0/1/$second/" ] || fail "the lab's answers, two time-outs: $(answers 3)"
# Where each sentence comes from: its bank and its place in it, and its text as the pupil read it.
[ "$(rows "SELECT bank_file, entry_index, sentence FROM answers a JOIN series s ON s.id = a.series_id
           WHERE s.game = 1 ORDER BY answered_ms LIMIT 2")" = "1/niv1.xml 0 Le chat dort au soleil.
1/niv1.xml 1 Mon frère prépare une tarte." ] || fail "the bank and entry of each answer"

# ---- the duels: Léa against an Invité, then an Invité against Léa ----------------------------------
duel() {   # duel GAME: two players, five questions, ten seconds each, up to the choice of players
    printf 'tap menu.bt0%s\nwait 1\ntap options.boxJoueurs.bt02\nwait 0.5\n' "$1"
    printf 'tap options.boxQuestions.bt01\ntap boxDelai.bt04\nwait 0.3\n'
    if [ "$1" = 4 ]; then
        printf 'tap options.boxClasse.btModifChoix\nwait 0.5\ntap clipClasses.c3\ntap clipClasses.c4\n'
        printf 'tap clipClasses.btQuitter\nwait 0.5\n'
    fi
    printf 'tap options.btValider\nwait 1\n'
}
answer() { printf 'tap arrayBlocs%s.%s\ntap btValider%s\nwait 0.5\ntap zone%s\nwait 0.9\n' "$1" "$2" "$1" "$1"; }
{ printf 'wait 1\ntap quiJoue.carte.btInvite\nwait 0.5\n'
  duel 1
  printf 'dump\ntap quiJoue.carte.eleve0\nwait 0.5\ntap quiJoue.carte.btInvite\nwait 6.5\n'
  for q in 1 2 3 4 5; do answer 1 2; answer 2 0; done
  printf 'wait 1.5\ntap bilan1.btQuitter\nwait 1\n'
  duel 4
  printf 'tap quiJoue.carte.btInvite\nwait 0.5\ntap quiJoue.carte.eleve0\nwait 6.5\n'
  for q in 1 2 3 4 5; do answer 1 0; answer 2 2; done
  printf 'wait 1.5\ntap bilan1.btQuitter\nwait 1\ndump\nquit\n'
} | run duels
d=$(grep '^{' "$work/duels.out" | sed -n 1p)
expect "$d" '"path": ?"quiJoue\.carte\.titre"[^}]*"text": ?"Joueur 1 : qui joue \?"' "the duel asks who plays first"
# On a tablet the panel is turned toward the player's side: taller than wide on the landscape screen.
card=$(grep -oE '"bounds": ?\[[^]]*\][^{}]*"path": ?"quiJoue\.carte"' <<<"$d" | grep -oE '\[[^]]*\]' | tr -d '[]' | tr ',' ' ')
[ -n "$card" ] || fail "no panel for the first player"
awk '{ exit !($4 > $3) }' <<<"$card" || fail "the first player's panel faces their side: $card"
# The Invité's halves keep nothing; Léa's score has her five right answers' points and her time's.
[ "$(rows 'SELECT count(*) FROM series s WHERE s.game <= 5 AND abs(s.score - (SELECT COALESCE(SUM(points), 0) FROM answers a WHERE a.series_id = s.id)) > 0.001')" = 0 ] \
    || fail "a one-player series keeps its points, as its answers add them: $(rows 'SELECT game, score FROM series')"
[ "$(rows 'SELECT game, ending, questions_asked, score >= 5000 FROM series WHERE game > 5 ORDER BY start_ms')" = "6 1 5 1
7 1 5 1" ] || fail "one duel series each, Léa's only: $(rows 'SELECT game, ending, questions_asked, score FROM series WHERE game > 5')"
# The duel shuffles its sentences: Léa's answers read in the verbs' order.
duel_answers() {
    rows "SELECT group_concat(outcome || '/' || category_asked || '/' || answer, ' | ') FROM (SELECT a.* FROM answers a
          JOIN series s ON s.id = a.series_id WHERE s.game = $1 ORDER BY a.answer)"
}
[ "$(duel_answers 6)" = "$(printf '1/Verbe conjugué/%s | ' aboie dort partiront prépare sonne | sed 's/ | $//')" ] \
    || fail "Léa framed every verb of the verb duel: $(duel_answers 6)"
[ "$(duel_answers 7)" = "$(printf '1/Adjectif/%s | ' abandonnée ensoleillé gris noir rouge | sed 's/ | $//')" ] \
    || fail "Léa, the second player, underlined every adjective: $(duel_answers 7)"

# ---- the keyboard alone: Tab to the first tile, Return chooses it -----------------------------------
printf 'wait 1\nkey Tab\ndump\nkey Return\nwait 0.6\ndump\nquit\n' | run keyboard
expect "$(grep '^{' "$work/keyboard.out" | sed -n 1p)" '"focus": ?"quiJoue\.carte\.eleve0"' "Tab starts on the first pupil"
expect "$(grep '^{' "$work/keyboard.out" | sed -n 2p)" '"eleve": ?"Léa"' "Return chooses her"

# ---- the teacher's code: chosen twice, refused when wrong, then the carnet -------------------------
{ printf 'wait 1\ntap quiJoue.carte.btInvite\nwait 0.5\ntap btCarnet\nwait 0.5\ndump\n'
  for digit in 2 0 2 6 2 0 2 6; do printf 'tap codeEnseignant.carte.chiffre%s\n' "$digit"; done
  printf 'wait 0.5\ndump\ntap carnetEnseignant.carte.btFermer\nwait 0.5\ntap btCarnet\nwait 0.5\n'
  printf 'key 1\nkey 1\nkey 1\nkey 1\ndump\nkey 2\nkey 0\nkey 2\nkey 6\nwait 0.5\ndump\nquit\n'
} | run teacher
d=$(grep '^{' "$work/teacher.out" | sed -n 1p)
expect "$d" '"path": ?"codeEnseignant\.carte\.titre"[^}]*"text": ?"Choisis un code à quatre chiffres"' "the first opening asks for a code"
d=$(grep '^{' "$work/teacher.out" | sed -n 2p)
expect "$d" '"path": ?"carnetEnseignant\.carte\.titre"[^}]*"text": ?"Carnet de la classe"' "the code chosen opens the carnet"
expect "$d" '"path": ?"carnetEnseignant\.carte\.eleves\.eleve0"' "Léa is on the list"
d=$(grep '^{' "$work/teacher.out" | sed -n 3p)
expect "$d" '"path": ?"codeEnseignant\.carte\.message"[^}]*"text": ?"Ce n.est pas le code\. Essaie encore\."' "a wrong code is refused"
! grep -q '"path": ?"carnetEnseignant' <<<"$d" || fail "a wrong code opens nothing"
d=$(grep '^{' "$work/teacher.out" | sed -n 4p)
expect "$d" '"path": ?"carnetEnseignant\.carte\.chiffres"[^}]*"text": ?"7 séries' "the right code opens the class's figures"
[ -f "$carnet.code-enseignant" ] || fail "the code's key lies beside the carnet"

# ---- the teacher's care: exports where the screen says, a rename, an import, a deletion -------------
home=$work/home
mkdir -p "$home"
answers_kept=$(rows 'SELECT count(*) FROM answers')
{ printf 'wait 1\ntap quiJoue.carte.btInvite\nwait 0.5\ntap btCarnet\nwait 0.5\nkey 2\nkey 0\nkey 2\nkey 6\nwait 0.5\n'
  printf 'tap carnetEnseignant.carte.eleves.eleve0\nwait 0.3\ntap carnetEnseignant.carte.btCsv\ndump\n'
  printf 'tap carnetEnseignant.carte.btPdf\ndump\ntap carnetEnseignant.carte.btExporterCarnet\n'
  printf 'tap carnetEnseignant.carte.btImporter\ndump\n'
  printf 'tap carnetEnseignant.carte.btRenommer\nwait 0.5\n'
  for key in 1_8 0_0 3_8 1_1 0_0; do printf 'tap renommer.carte.clavier.touche%s\n' "$key"; done
  printf 'tap renommer.carte.btGarder\nwait 0.5\ndump\nquit\n'
} | HOME=$home XDG_CONFIG_HOME=$home/.config run care
folder=$home/Documents/Phrasello
d=$(grep '^{' "$work/care.out" | sed -n 1p)
expect "$d" "\"path\": ?\"carnetEnseignant\\.carte\\.message\"[^}]*\"text\": ?\"Tableau écrit : ${folder//./\\.}/carnet-de-lea-" \
    "the CSV's place is said"
csv=$(ls "$folder"/carnet-de-lea-*.csv)
[ "$(($(wc -l < "$csv") - 1))" = "$answers_kept" ] || fail "the CSV holds a row per answer under its header"
grep -q 'Léa' "$csv" || fail "the CSV names the pupil"
ls "$folder"/carnet-de-lea-*.pdf > /dev/null || fail "the pupil's PDF is written"
ls "$folder"/carnet-appareil-*.phrasello-carnet > /dev/null || fail "the device's carnet is written"
d=$(grep '^{' "$work/care.out" | sed -n 3p)
expect "$d" '"text": ?"1 carnet importé : 0 élève et 0 réponse ajoutés\."' "importing this device's own carnet adds nothing"
d=$(grep '^{' "$work/care.out" | sed -n 4p)
expect "$d" '"path": ?"carnetEnseignant\.carte\.titre"[^}]*"text": ?"Carnet de Laïsa"' "the rename shows"
[ "$(rows 'SELECT first_name FROM profiles')" = "Laïsa" ] || fail "the rename is kept"
{ printf 'wait 1\ntap quiJoue.carte.btInvite\nwait 0.5\ntap btCarnet\nwait 0.5\nkey 2\nkey 0\nkey 2\nkey 6\nwait 0.5\n'
  printf 'tap carnetEnseignant.carte.eleves.eleve0\nwait 0.3\ntap carnetEnseignant.carte.btSupprimer\ndump\n'
  printf 'tap carnetEnseignant.carte.btSupprimer\nwait 0.3\ndump\nquit\n'
} | run deletion
d=$(grep '^{' "$work/deletion.out" | sed -n 1p)
expect "$d" '"path": ?"carnetEnseignant\.carte\.btSupprimer\.#0"[^}]*"text": ?"Confirmer"' "the deletion asks first"
expect "$d" '"text": ?"Supprimer le carnet de Laïsa et toutes ses réponses \? Touche « Confirmer »\."' "and says what goes"
d=$(grep '^{' "$work/deletion.out" | sed -n 2p)
expect "$d" '"text": ?"Le carnet de Laïsa est supprimé\."' "the deletion is said"
[ "$(rows 'SELECT (SELECT count(*) FROM profiles) || (SELECT count(*) FROM series) || (SELECT count(*) FROM answers)')" = 000 ] \
    || fail "the pupil's series and answers go with her"

# ---- Escape backs out of each panel, the name loses a letter to Backspace ---------------------------
{ printf 'wait 1\ntap btQuiJoue\nwait 0.5\ntap quiJoue.carte.btNouveau\nwait 0.5\nkey Z\nkey O\nkey Backspace\ndump\n'
  printf 'key Escape\nwait 0.5\nkey Escape\nwait 0.5\ntap btCarnet\nwait 0.5\nkey Escape\nwait 0.5\ndump\nquit\n'
} | run keys
d=$(grep '^{' "$work/keys.out" | sed -n 1p)
expect "$d" '"prenomTape": ?"Z"' "Backspace takes the last letter off"
d=$(grep '^{' "$work/keys.out" | sed -n 2p)
! grep -Eq '"path": ?"(quiJoue|nouveauProfil|codeEnseignant)"' <<<"$d" || fail "Escape closes the pupils' and the teacher's panels"
expect "$d" '"screen": ?2,' "the menu is still there"
[ "$(rows 'SELECT count(*) FROM profiles')" = 0 ] || fail "a name left with Escape makes no profile"

# ---- a damaged carnet: its line on the menu, the file kept aside, play goes on as Invité -----------
broken=$work/broken/carnet.sqlite
mkdir -p "$work/broken"
printf 'ceci n est pas un carnet' > "$broken"
printf 'wait 1\ntap btQuiJoue\nwait 0.5\ndump\ntap menu.bt01\nwait 1\ndump\nquit\n' \
    | "$phrasello" --drive --data "$work/data" --carnet "$broken" --window 1024x768 > "$work/broken.out"
d=$(grep '^{' "$work/broken.out" | sed -n 1p)
expect "$d" '"path": ?"ligneCarnet"[^}]*"text": ?"Carnet : Le carnet était abîmé' "the menu says the carnet was damaged"
expect "$d" '"carnetGarde": ?false' "nothing is kept"
! grep -Eq '"path": ?"quiJoue"' <<<"$d" || fail "no pupil to choose in a carnet that keeps nothing"
expect "$(grep '^{' "$work/broken.out" | sed -n 2p)" '"screen": ?5,' "play goes on"
ls "$work/broken" | grep -q '^carnet-abime-' || fail "the damaged file is kept aside"
# ---- a panel over the menu stops taps from its first frame: a game button tapped as it comes in
# opens nothing ---------------------------------------------------------------------------------------
printf 'wait 1\ntap btCarnet\ntap menu.bt03\nwait 1\ndump\nquit\n' \
    | "$phrasello" --drive --data "$work/data" --window 1024x768 > "$work/modal.out"
d=$(grep '^{' "$work/modal.out" | tail -1)
expect "$d" '"screen": ?2,' "the menu stays under the teacher's code"
expect "$d" '"path": ?"codeEnseignant"' "the teacher's code is open"

echo "carnet: ok"
