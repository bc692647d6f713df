# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu with the sound cut, and each game's help page: over its options, and for the verb
# hunt over a question too.
{ printf 'wait 1.5\ntap menuTop.btSon\nwait 0.3\nshot %s/menu-sound-off%s.png\ntap menuTop.btSon\nwait 0.3\n' "$out" "$s"
  for n in 1 2 3 4 5; do
      game "$n"
      printf 'tap clipQuitte.btAide\nwait 0.6\nshot %s/help%s%s.png\ntap aide.btFermer\nwait 0.5\n' "$out" "$n" "$s"
      printf 'tap clipQuitte.btQuitte\nwait 1\n'
  done
  echo quit; } | drive "$size" ""
{ verbs 1; printf 'key F1\nwait 0.6\nshot %s/help-question%s.png\nquit\n' "$out" "$s"; } | drive "$size" "$work/verbs"
