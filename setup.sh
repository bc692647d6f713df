#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets Phrasello up on a Debian machine (Debian 12 or later) and runs it, tests it or packages it.
#   ./setup.sh run       installs what is missing, builds the program, starts it full screen
#   ./setup.sh test      installs what is missing, builds everything, runs every test (beside a
#                        PostgreSQL server of its own on 127.0.0.1, stopped at the end)
#   ./setup.sh package   installs what is missing, builds a .deb in build-package/
#   ./setup.sh monkey    installs what is missing, builds under AddressSanitizer and UBSan, runs
#                        short seeded passes of tools/monkey.py that reach every screen
#                        ([STEPS] [SEED...]: 4000 steps with seeds 2, 7 and 11 by default)
# Extra arguments after "run" go to the program (for example: ./setup.sh run --window 1280x800).
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libgl-dev
          libqt6svg6 libqt6multimedia6 qt6-wayland gstreamer1.0-plugins-base gstreamer1.0-plugins-good
          fonts-sil-andika fonts-opendyslexic fonts-dosis python3
          libespeak-ng-dev libespeak-ng1 espeak-ng-data
          libqt6sql6 libqt6sql6-sqlite libqt6sql6-psql postgresql poppler-utils file dpkg-dev
          libhunspell-dev hunspell-fr sqlite3 openssl)

# sudo without a password, or with one typed at a terminal.
can_sudo() {
    command -v sudo >/dev/null 2>&1 || return 1
    sudo -n true 2>/dev/null && return 0
    [ -t 0 ] && sudo -v
}

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if ! can_sudo; then
            echo "Phrasello needs these Debian packages, which only an administrator can install:" >&2
            echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
            echo "Ask for that command to be run as root, then run ./setup.sh again." >&2
            exit 1
        fi
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {   # configure DIR BUILD_TYPE
    cmake -S . -B "$1" -DCMAKE_BUILD_TYPE="$2" >/dev/null
}

mode=${1:-run}
[ $# -gt 0 ] && shift
case "$mode" in
    run)
        install_missing
        configure build RelWithDebInfo
        echo "Building Phrasello (the first time takes a minute or two)..."
        cmake --build build -j"$(nproc)" --target phrasello | { grep --line-buffered -E '^\[ *[0-9]+%\]' || true; }
        exec ./build/phrasello "$@"
        ;;
    test)
        install_missing
        configure build RelWithDebInfo
        cmake --build build -j"$(nproc)"
        # Beside a PostgreSQL server of their own, for the carnet's school-server tests.
        tools/with-postgres.sh ctest --test-dir build --output-on-failure -j"$(nproc)"
        ;;
    monkey)
        install_missing
        cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPHRASELLO_SANITIZE=ON >/dev/null
        cmake --build build-asan -j"$(nproc)" --target phrasello >/dev/null
        steps=${1:-4000}
        [ $# -gt 0 ] && shift
        seeds=("$@")
        [ ${#seeds[@]} -eq 0 ] && seeds=(2 7 11)
        for seed in "${seeds[@]}"; do
            python3 tools/monkey.py build-asan/phrasello --commands "$steps" --seed "$seed"
        done
        ;;
    package)
        install_missing
        # The program and its documents only: the package holds no test program, and CPack's
        # install step does not build them (CMAKE_SKIP_INSTALL_ALL_DEPENDENCY).
        configure build-package Release
        cmake --build build-package -j"$(nproc)" --target phrasello phrasello_docs
        (cd build-package && cpack -G DEB)
        ;;
    *)
        echo "usage: $0 run|test|package|monkey" >&2
        exit 2
        ;;
esac
