#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each of them for SECONDS on seeds made from the
# shipped banks, JOBS processes a target; prints each target's executions and their total,
# and fails on any crash, hang (over a second for one input, more for the targets that take a
# whole bank or session) or sanitizer report.
#   fuzz/run.sh [SECONDS] [JOBS]          (default: 60 seconds, 1 job a target)
# Findings land in build-fuzz/findings/<target>/, the grown corpus in build-fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-1}
targets=(bankreader tokenisers layout checker labentry catalogue commandline automation)

# clang and its libFuzzer only when fuzzing is asked for: they are no part of the build.
if ! command -v clang++ > /dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-dev 2> /dev/null | grep -q "install ok installed"; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi

out=build-fuzz
cmake -S fuzz -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$out" -j"$(( $(nproc) < 4 ? $(nproc) : 4 ))" > /dev/null
"$out/make_corpus" dataPhrasello "$out/seeds" > /dev/null

failed=0
for t in "${targets[@]}"; do
    mkdir -p "$out/corpus/$t" "$out/findings/$t" "$out/logs/$t"
    rm -f "$out/logs/$t"/*.log
    # A bank may weigh up to the loader's limit (4 MB), the checker's input one place byte more.
    # A hang is a second on one input, or longer where an input may be a bank of that size (a
    # whole report under the sanitizers) or a session on the whole program.
    case $t in
        bankreader|catalogue) max_len=4194304; hang=10 ;;
        checker) max_len=4194305; hang=60 ;;
        automation) max_len=4096; hang=5 ;;
        *) max_len=4096; hang=1 ;;
    esac
    # Findings are written as they come.
    # The font and display libraries under the program keep caches until exit: no leak check there.
    leaks=1
    [ "$t" = automation ] && leaks=0
    (cd "$out/logs/$t" && ASAN_OPTIONS=detect_leaks=$leaks ../../fuzz_$t -max_total_time="$seconds" -timeout=$hang -report_slow_units=$hang -rss_limit_mb=2048 -max_len=$max_len \
        -detect_leaks=$leaks \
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
