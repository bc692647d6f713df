# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The pupils' carnet on a tablet: "Qui joue ?" empty, "Nouveau" with the screen's keys, the pupil on
# the menu, a results panel with "À retravailler", the teacher's code and carnet. PHRASELLO_CARNET
# names a carnet to look at instead (a year of a class from bench_carnet_year, say): it is copied.
mkdir -p "$work/carnet/1"
( bank "Le chat +dort+ au soleil." "Mon frère +prépare+ une tarte." "La cloche +sonne+ à midi." ) > "$work/carnet/1/niv1.xml"
book="$work/carnet-$size.sqlite"
rm -f "$book" "$book.code-enseignant"
[ -n "${PHRASELLO_CARNET:-}" ] && cp "$PHRASELLO_CARNET" "$book"
{ printf 'wait 1\n'
  if [ -z "${PHRASELLO_CARNET:-}" ]; then
      printf 'tap btQuiJoue\nwait 0.5\nshot %s/carnet-who-empty%s.png\n' "$out" "$s"
      printf 'tap quiJoue.carte.btNouveau\nwait 0.5\n'
      for key in 1_8 3_0 0_0; do printf 'tap nouveauProfil.carte.clavier.touche%s\n' "$key"; done
      printf 'tap nouveauProfil.carte.visage3\nwait 0.2\nshot %s/carnet-new%s.png\n' "$out" "$s"
      printf 'tap nouveauProfil.carte.btGarder\nwait 0.6\n'
  else
      printf 'shot %s/carnet-who%s.png\ntap quiJoue.carte.eleve0\nwait 0.6\n' "$out" "$s"
  fi
  printf 'shot %s/carnet-menu%s.png\ntap menuTop.cocheTest\nwait 0.5\n' "$out" "$s"
  game 1; printf 'tap options.btValider\nwait 2.5\n'
  for b in 2 0 0; do answer "$b"; next; done
  printf 'wait 2\nshot %s/carnet-results%s.png\ntap bilan.btQuitter\nwait 1.5\n' "$out" "$s"
  printf 'tap btCarnet\nwait 0.5\nshot %s/carnet-code%s.png\n' "$out" "$s"
  printf 'key 2\nkey 0\nkey 2\nkey 6\nkey 2\nkey 0\nkey 2\nkey 6\nwait 0.5\nshot %s/carnet-class%s.png\n' "$out" "$s"
  printf 'tap carnetEnseignant.carte.eleves.eleve0\nwait 0.3\nshot %s/carnet-pupil%s.png\n' "$out" "$s"
  printf 'tap carnetEnseignant.carte.onglet2\nwait 0.3\nshot %s/carnet-clauses%s.png\nquit\n' "$out" "$s"
} | "$phrasello" --drive --tablet --test-data-mode --window "$size" --seed 5 --data "$work/carnet" --carnet "$book" \
    | { grep '^error' || true; }
