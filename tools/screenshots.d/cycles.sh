# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The level of games 2 to 5: each options panel set on Cycle 4, then, in both sentence fonts, the
# longest sentence of each bank's Cycle 4 part asked by its game. Every category chosen at start
# asks that one sentence (the lab's with a code of the category's own).
longest_entry() {   # longest_entry FILE: the entry with the most words, as <element>text</element>
    python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
entries = [e for e in ET.parse(sys.argv[1]).getroot() if (e.text or "").strip()]
e = max(entries, key=lambda e: len(e.text.split()))
print("<%s>%s</%s>" % (e.tag, e.text.strip().replace("&", "&amp;").replace("<", "&lt;"), e.tag))
PY
}
declare -A cycle_banks=([2]="1 2 3 4 5 6" [3]="1 2 3 4 5 6 7" [4]="1 2 3 4 5 6 7 8 9 10" [5]="1 2 3 4 5")
declare -A cycle_chosen=([2]="1 2 4" [3]="1 2 3 5" [4]="2 3 4" [5]="1 2 3 4 5")
for g in 2 3 4 5; do
    { printf 'wait 1\n'; game "$g"; printf 'tap options.boxNiveau.bt02\nwait 0.5\nshot %s/cycles-options%s%s.png\nquit\n' "$out" "$g" "$s"; } \
        | drive "$size" ""
    for b in ${cycle_banks[$g]}; do
        entry=$(longest_entry "dataPhrasello/$g/$b-cycle4.xml")
        rm -rf "$work/cycles" && mkdir -p "$work/cycles/$g"
        for c in ${cycle_chosen[$g]}; do
            [ "$g" = 3 ] && entry=$(echo "$entry" | sed -E "s|/[0-9]+<|/${c}1<|")
            printf '<contenu>%s</contenu>\n' "$entry" > "$work/cycles/$g/$c-cycle4.xml"
        done
        for font in andika opendyslexic; do
            { printf 'wait 1\n'; game "$g"
              printf 'tap options.boxNiveau.bt02\nwait 0.4\ntap options.btValider\nwait 2.5\n'
              printf 'shot %s/cycles-longest%s-%s-%s%s.png\nquit\n' "$out" "$g" "$b" "$font" "$s"; } \
                | "$phrasello" --drive --window "$size" --seed 5 --font "$font" --data "$work/cycles" | { grep '^error' || true; }
        done
    done
done
