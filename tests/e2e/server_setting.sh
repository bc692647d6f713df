#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's "Serveur de l'école" through the automation mode, on a tablet: an address typed on
# the screen's keys with a password in it is refused with its reason and the panel stays; erased
# and typed again without it, the address and the class are kept, and the carnet says when they serve.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

rows=("1234567890" "azertyuiop" "qsdfghjklm" "wxcvbn-_" "@:/.?=")
type_on_keys() {   # type_on_keys TEXT: a tap on the address keys for each character (" " is ␣)
    local text=$1 i r c
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        if [ "$c" = " " ]; then printf 'tap serveurEcole.carte.clavier.touche4_6\n'; continue; fi
        for r in 0 1 2 3 4; do
            local at=${rows[r]%%"$c"*}
            if [ "$at" != "${rows[r]}" ]; then printf 'tap serveurEcole.carte.clavier.touche%d_%d\n' "$r" "${#at}"; break; fi
        done
    done
}
erase() { for ((i = 0; i < $1; i++)); do printf 'tap serveurEcole.carte.clavier.touche3_8\n'; done; }

wrong="postgresql://ecole:secret@serveur/base"
{ printf 'wait 1\ntap btCarnet\nwait 0.5\n'
  for digit in 2 0 2 6 2 0 2 6; do printf 'tap codeEnseignant.carte.chiffre%s\n' "$digit"; done
  printf 'wait 0.5\ntap carnetEnseignant.carte.btServeur\nwait 0.5\n'
  type_on_keys "$wrong"
  printf 'tap serveurEcole.carte.btGarder\nwait 0.5\ndump\n'
  erase ${#wrong}
  type_on_keys "postgresql://ecole@serveur/base"
  printf 'tap serveurEcole.carte.champClasse\n'
  type_on_keys "cm2 b"
  printf 'wait 0.2\ndump\ntap serveurEcole.carte.btGarder\nwait 0.6\ndump\nquit\n'
} | "$phrasello" --drive --tablet --window 1024x768 > "$work/run.out"
! grep -q '^error' "$work/run.out" || fail "$(grep -m1 '^error' "$work/run.out")"
mapfile -t dumps < <(grep '^{' "$work/run.out")
[ "${#dumps[@]}" -eq 3 ] || fail "three dumps expected, ${#dumps[@]} read"
grep -Eq '"path": ?"serveurEcole\.carte\.message"[^}]*"text": ?"Le mot de passe ne s.écrit pas dans l.adresse[^"]*~/\.pgpass\.?"' \
    <<<"${dumps[0]}" || fail "a password in the address is refused with its reason"
grep -Eq '"path": ?"serveurEcole\.carte\.champAdresse\.texte"[^}]*"text": ?"postgresql://ecole@serveur/base"' \
    <<<"${dumps[1]}" || fail "the address typed again on the keys"
grep -Eq '"path": ?"serveurEcole\.carte\.champClasse\.texte"[^}]*"text": ?"cm2 b"' <<<"${dumps[1]}" \
    || fail "the class typed on the keys, its space too"
! grep -q '"path": \?"serveurEcole' <<<"${dumps[2]}" || fail "the panel closes once the setting is kept"
grep -Eq '"path": ?"carnetEnseignant\.carte\.message"[^}]*"text": ?"Serveur de l.école enregistré : il servira dès le prochain démarrage\."' \
    <<<"${dumps[2]}" || fail "the carnet says the server serves from the next start"

# On a computer, the keyboard alone: the address, Tab to the class, Return keeps both.
{ printf 'wait 1\ntap btCarnet\nwait 0.5\n'
  for digit in 2 0 2 6 2 0 2 6; do printf 'key %s\n' "$digit"; done
  printf 'wait 0.5\ntap carnetEnseignant.carte.btServeur\nwait 0.5\n'
  for k in P O S T G R E S Q L : / / E @ H / B; do printf 'key %s\n' "$k"; done
  printf 'key Tab\nkey 6\nkey Space\nkey A\nwait 0.2\ndump\nkey Return\nwait 0.6\ndump\nquit\n'
} | "$phrasello" --drive --pc --window 1024x768 > "$work/keys.out"
! grep -q '^error' "$work/keys.out" || fail "keys: $(grep -m1 '^error' "$work/keys.out")"
typed=$(grep '^{' "$work/keys.out" | sed -n 1p)
grep -Eq '"path": ?"serveurEcole\.carte\.champAdresse\.texte"[^}]*"text": ?"postgresql://e@h/b"' <<<"$typed" \
    || fail "the address typed on the keyboard"
grep -Eq '"path": ?"serveurEcole\.carte\.champClasse\.texte"[^}]*"text": ?"6 a"' <<<"$typed" || fail "Tab moves to the class"
grep -Eq '"text": ?"Serveur de l.école enregistré' <<<"$(grep '^{' "$work/keys.out" | sed -n 2p)" || fail "Return keeps the setting"
echo "ok: the school server's setting refused with its reason, then kept, on the screen's keys and the keyboard"
