#!/usr/bin/env bash
# Builds both programs and starts the calculator (./dev.sh run) or builds and runs every test
# (./dev.sh test).
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev libfontconfig-dev libxcb-damage0-dev xvfb xauth
          xdotool fonts-nanum qt6-translations-l10n clang clang-format libclang-rt-14-dev locales
          openbox x11-utils)

ensure_packages() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Missing packages. Install them as root with:" >&2
        echo "  apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

jobs=$(nproc)

# Each command builds in folders of its own and names every option, so that neither keeps
# options the other left in a folder.
case "${1:-}" in
run)
    ensure_packages
    cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=OFF \
        -DKV_WERROR=OFF -DKV_SANITIZE=OFF -DKV_FUZZ=OFF
    cmake --build build/run -j "$jobs" --target kv_cal lum_uninstall
    exec build/run/calculator/kv_cal
    ;;
test)
    ensure_packages
    # Every source file as .clang-format writes it.
    find bench calculator platform tests uninstaller -name '*.cpp' -o -name '*.h' |
        xargs clang-format --dry-run --Werror
    # The optimised build too: some warnings only show there.
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=ON \
        -DKV_WERROR=ON -DKV_SANITIZE=OFF -DKV_FUZZ=OFF
    cmake --build build/release -j "$jobs"
    cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_TESTS=ON -DKV_BENCH=ON \
        -DKV_WERROR=ON -DKV_SANITIZE=ON -DKV_FUZZ=OFF
    cmake --build build/asan -j "$jobs"
    # The fuzz targets need clang's libFuzzer: a build of their own.
    cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DKV_FUZZ=ON -DKV_TESTS=OFF -DKV_BENCH=OFF -DKV_WERROR=ON -DKV_SANITIZE=OFF
    cmake --build build/fuzz -j "$jobs" --target fuzz_targets
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # GUI tests start an X server each (tests/support/with_display.sh); each test sets its
    # own language.
    ctest --test-dir build/asan --output-on-failure -j "$jobs"
    # Each fuzz target runs a few seconds from its starting corpus.
    ctest --test-dir build/fuzz --output-on-failure -j "$jobs"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
