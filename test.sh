#!/usr/bin/env bash
# Installs what is missing, builds the program and tests it. Needs no display.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

build() {
    cmake --preset "$@" --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    cmake --build --preset "$1"
}

on_a_virtual_screen() {
    xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -dpi 96 -noreset' "$@"
}

test_linux() {
    need "${for_linux[@]}" "${for_a_screen[@]}" libgmock-dev clang-format-14
    find src tests bench \( -name '*.cpp' -o -name '*.h' \) \
        -exec clang-format-14 --dry-run --Werror {} +
    build linux
    build sanitized
    on_a_virtual_screen tests/linux.sh
}

test_windows() {
    need "${for_windows[@]}" "${for_a_screen[@]}" googletest wine wine64 fonts-wine fonts-liberation2
    build windows -DVELMARO_TESTS=ON
    on_a_virtual_screen tests/windows.sh
}

case ${1:-linux} in
linux) test_linux ;;
windows) test_windows ;;
*) echo "usage: $0 [windows]" >&2 && exit 2 ;;
esac
