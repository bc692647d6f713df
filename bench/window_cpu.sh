#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real window under a virtual X server, 1920 x 1080 unless given: the share
# of a core it spends idle at the menu and while a verb-hunt question's 30 s countdown runs, and
# its resident memory at each. Needs Xvfb and xdotool (Debian: xvfb, xdotool).
#   bench/window_cpu.sh [PROGRAM] [SECONDS] [WxH]
# The pointer is clicked where the automation mode says each button is, so layout changes do
# not break the run.
set -euo pipefail
cd "$(dirname "$0")/.."
phrasello=$(realpath "${1:-build/phrasello}")
seconds=${2:-10}
size=${3:-1920x1080}
work=$(mktemp -d)
display=:$((90 + RANDOM % 9))
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/data/1"
{ printf '<?xml version="1.0" encoding="UTF-8"?>\n<phrases>\n'
  for s in "Le petit chat +dort+ au soleil." "Demain, Léa +partira+ tôt." "Le vent +souffle+."; do
      printf '  <phrase>%s</phrase>\n' "$s"; done
  printf '</phrases>\n'; } > "$work/data/1/niv1.xml"
args=(--window "$size" --test-data-mode --data "$work/data" --seed 5)

# Where each button's centre is once the step before it is done, from the automation mode.
steps=("wait 1.5" "tap menuTop.cocheTest" "wait 0.5" "tap menu.bt01" "wait 1.5" "tap boxDelai.bt02"
       "wait 0.5" "tap options.btValider")
centre() {   # centre PATH COMMANDS...: x y of PATH after the commands
    local path=$1; shift
    { printf '%s\n' "$@"; echo dump; echo quit; } | QT_QPA_PLATFORM=offscreen "$phrasello" --drive "${args[@]}" \
        | tail -n 2 | head -n 1 | python3 -c '
import json, sys
path = sys.argv[1]
for node in json.load(sys.stdin)["tree"]:
    if node["path"] == path:
        x, y, w, h = node["bounds"]
        print(round(x + w / 2), round(y + h / 2))
        break
else:
    sys.exit("no " + path)' "$path"
}
clicks=()
for i in 1 3 5 7; do
    path=${steps[$i]#tap }
    clicks+=("$(centre "$path" "${steps[@]:0:$i}")")
done

ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
resident() { awk '/VmRSS/ {print $2}' "/proc/$app/status"; }
share() {    # share SECONDS: % of one core over that time
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(ticks); sleep "$1"; after=$(ticks)
    awk -v d=$((after - before)) -v hz="$hz" -v s="$1" 'BEGIN { printf "%.2f", 100 * d / hz / s }'
}

Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb "$phrasello" "${args[@]}" >/dev/null 2>&1 &
app=$!
sleep 6   # the start-up frames and the sweep of their pictures are over
echo "idle at the menu:            $(share "$seconds") % of a core, resident $(resident) KiB"
click() { DISPLAY=$display xdotool mousemove $1 $2 click 1; }
click ${clicks[0]}; sleep 0.7
click ${clicks[1]}; sleep 1.7
click ${clicks[2]}; sleep 0.7
click ${clicks[3]}; sleep 4   # the question comes in; its countdown starts
echo "question, countdown running: $(share "$seconds") % of a core, resident $(resident) KiB"
