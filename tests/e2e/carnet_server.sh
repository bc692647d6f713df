#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The school's server through the automation mode: a tablet started with --carnet postgresql://...,
# a pupil made on "Qui joue ?" and a verb-hunt series of five answers played while the server is
# stopped. The menu's badge counts the answers waiting; the server started again, every answer is
# found there once and the badge goes. Needs the server tools/with-postgres.sh starts; skips without.
set -euo pipefail
phrasello=$1
if [ -z "${PHRASELLO_TEST_POSTGRES:-}" ] || [ -z "${PHRASELLO_TEST_POSTGRES_CTL:-}" ]; then
    echo "SKIP: no PostgreSQL server given (PHRASELLO_TEST_POSTGRES); run under tools/with-postgres.sh"
    exit 77
fi
server=$PHRASELLO_TEST_POSTGRES
work=$(mktemp -d)
trap '"$PHRASELLO_TEST_POSTGRES_CTL" start >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
mkdir -p "$work/data/1"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<contenu>\n' > "$work/data/1/niv1.xml"
for sentence in "Le chat +dort+ au soleil." "Mon frère +prépare+ une tarte." "La cloche +sonne+ à midi." \
    "Nos voisins +partiront+ demain." "Le chien +aboie+ très fort."; do
    printf '  <phrase>%s</phrase>\n' "$sentence" >> "$work/data/1/niv1.xml"
done
printf '</contenu>\n' >> "$work/data/1/niv1.xml"

fail() { echo "FAIL: $*" >&2; exit 1; }
on_server() { psql -X -q -t -A -v ON_ERROR_STOP=1 "$server" -c "$1"; }
answers_of() {   # answers_of FIRSTNAME: how many of that pupil's answers the server holds
    on_server "SELECT count(*) FROM answers a JOIN series s ON s.id = a.series_id
               JOIN profiles p ON p.id = s.profile_id WHERE p.first_name = '$1'"
}
# Waits in real time (the server's thread does not run on the program's clock) for N answers.
until_on_server() {   # until_on_server FIRSTNAME N
    for _ in $(seq 60); do
        [ "$(answers_of "$1" 2>/dev/null || echo 0)" -ge "$2" ] && return 0
        sleep 0.5
    done
    return 1
}

# The schema is made on the first connection: a first short run, the server up.
printf 'wait 1\nquit\n' | "$phrasello" --drive --tablet --carnet "$server" > "$work/first.out"
for _ in $(seq 40); do on_server "SELECT 1 FROM answers LIMIT 0" >/dev/null 2>&1 && break; sleep 0.5; done
on_server "SELECT 1 FROM answers LIMIT 0" >/dev/null || fail "the program made no carnet on the server"

"$PHRASELLO_TEST_POSTGRES_CTL" stop
{
    printf 'wait 1\ntap btQuiJoue\nwait 0.5\ntap quiJoue.carte.btNouveau\nwait 0.5\n'
    # I, n, è, s on the screen's keys (Inès), the second face.
    for key in 0_7 2_5 3_1 1_1; do printf 'tap nouveauProfil.carte.clavier.touche%s\n' "$key"; done
    printf 'tap nouveauProfil.carte.visage1\nwait 0.1\ndump\ntap nouveauProfil.carte.btGarder\nwait 0.6\n'
    printf 'tap menu.bt01\nwait 1\ntap options.boxQuestions.bt01\nwait 0.3\ntap options.btValider\nwait 2.5\n'
    for block in 2 0 2 0 2; do printf 'tap arrayBlocs.%s\nwait 0.4\ntap btValider\nwait 0.6\ntap 20 400\nwait 2\n' "$block"; done
    printf 'wait 2\ntap bilan.btQuitter\nwait 1.5\n'
    sleep 1
    printf 'wait 0.5\ndump\n'
    "$PHRASELLO_TEST_POSTGRES_CTL" start >/dev/null
    until_on_server Inès 5 || true
    sleep 0.5
    printf 'wait 0.5\ndump\nquit\n'
} | "$phrasello" --drive --tablet --test-data-mode --data "$work/data" --carnet "$server" --window 1024x768 --seed 3 \
    > "$work/run.out"
! grep -q '^error' "$work/run.out" || fail "$(grep -m1 '^error' "$work/run.out")"
mapfile -t dumps < <(grep '^{' "$work/run.out")
[ "${#dumps[@]}" -eq 3 ] || fail "three dumps expected, ${#dumps[@]} read"
grep -Eq '"prenomTape": ?"Inès"' <<<"${dumps[0]}" || fail "the screen's keys typed Inès"
grep -Eq '"reponsesEnAttente": ?5[,}]' <<<"${dumps[1]}" || fail "five answers wait while the server is stopped"
grep -Eq '"path": ?"attenteEnvoi"' <<<"${dumps[1]}" || fail "the menu shows the badge while answers wait"
[ "$(answers_of Inès)" = 5 ] || fail "the server holds $(answers_of Inès) of Inès's answers, not 5"
grep -Eq '"reponsesEnAttente": ?0[,}]' <<<"${dumps[2]}" || fail "no answer waits once the server is back"
! grep -q 'attenteEnvoi' <<<"${dumps[2]}" || fail "the badge goes once every answer is sent"
echo "ok: five answers kept while the server was stopped, sent once when it came back"
