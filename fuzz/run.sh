#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each of them for SECONDS on seeds made from the
# shipped banks, JOBS processes a target; prints each target's executions and their total,
# and fails on any crash, hang (over a second for one input) or sanitizer report.
#   fuzz/run.sh [SECONDS] [JOBS]          (default: 60 seconds, 1 job a target)
# Findings land in build-fuzz/findings/<target>/, the grown corpus in build-fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-1}
targets=(bankreader tokenisers layout checker)

# clang and its libFuzzer only when fuzzing is asked for: they are no part of the build.
if ! command -v clang++ > /dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-dev 2> /dev/null | grep -q "install ok installed"; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi

out=build-fuzz
cmake -S fuzz -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$out" -j"$(nproc)" > /dev/null
"$out/make_corpus" dataPhrasello "$out/seeds" > /dev/null

failed=0
for t in "${targets[@]}"; do
    mkdir -p "$out/corpus/$t" "$out/findings/$t" "$out/logs/$t"
    rm -f "$out/logs/$t"/*.log
    max_len=16384
    [ "$t" = tokenisers ] || [ "$t" = layout ] && max_len=4096
    # One second an input at most: past that it is a hang. Findings are written as they come.
    (cd "$out/logs/$t" && ../../fuzz_$t -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -max_len=$max_len \
        -jobs="$jobs" -workers="$jobs" -print_final_stats=1 -artifact_prefix="../../findings/$t/" \
        ../../corpus/$t ../../seeds/$t > /dev/null 2>&1) &
done
wait || true

total=0
for t in "${targets[@]}"; do
    runs=0
    for log in "$out/logs/$t"/fuzz-*.log; do
        n=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo 0)
        runs=$((runs + n))
        if grep -Eq 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|ALARM: working on the last Unit|==ERROR' "$log"; then
            echo "$t: a finding, see $log"
            failed=1
        fi
    done
    if [ -n "$(ls -A "$out/findings/$t")" ]; then
        echo "$t: findings in $out/findings/$t"
        failed=1
    fi
    printf '%-11s %12d executions\n' "$t" "$runs"
    total=$((total + runs))
done
printf '%-11s %12d executions\n' total "$total"
exit $failed
