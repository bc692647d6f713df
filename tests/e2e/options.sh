#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program answers on the terminal: help, version, argument errors, and the bank
# checker pointed at a folder in either spelling.
set -euo pipefail
phrasello=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The shipped banks alone: a teacher's folder on this machine is not the checker's subject here.
export XDG_DATA_HOME="$work/home"

fail() { echo "FAIL: $*" >&2; exit 1; }
status() {   # status NAME ARGS...: exit code in $work/NAME.rc, output in NAME.out and NAME.err
    local name=$1; shift
    local rc=0
    "$phrasello" "$@" > "$work/$name.out" 2> "$work/$name.err" || rc=$?
    echo "$rc" > "$work/$name.rc"
}
expect_rc() { [ "$(cat "$work/$1.rc")" = "$2" ] || fail "$1: exit code $(cat "$work/$1.rc"), expected $2"; }
expect() { grep -Eq -- "$3" "$work/$1.$2" || fail "$1: no '$3' in its standard $2"; }

for arg in -h --help; do
    status "help$arg" "$arg"
    expect_rc "help$arg" 0
    expect "help$arg" out '^Usage: .*phrasello \[options\] \[folder\]'
    expect "help$arg" out '^Phrasello: French-grammar games for pupils\.'
    expect "help$arg" out '--check-banks'
done

for arg in -v --version; do
    status "version$arg" "$arg"
    expect_rc "version$arg" 0
    { [ "$(wc -l < "$work/version$arg.out")" = 1 ] && grep -Eqx 'phrasello [0-9]+(\.[0-9]+)+' "$work/version$arg.out"; } \
        || fail "$arg prints '$(cat "$work/version$arg.out")', expected one line 'phrasello <version>'"
done

status unknown --fly
expect_rc unknown 2
expect unknown err "Unknown option 'fly'"
expect unknown err '^Usage: '

status stray my/banks
expect_rc stray 2
expect stray err 'only with --check-banks'

# A missing folder is the checker's error, with the folder named: it reached the checker.
for spelling in apart joined; do
    if [ $spelling = apart ]; then status "missing-$spelling" --check-banks "$work/nowhere"
    else status "missing-$spelling" --check-banks="$work/nowhere"; fi
    expect_rc "missing-$spelling" 1
    expect "missing-$spelling" out "dossier $work/nowhere\$"
    expect "missing-$spelling" out 'introuvable'
done

status shipped --check-banks
expect_rc shipped 0
expect shipped out 'dossier .*dataPhrasello$'
echo "options: ok"
