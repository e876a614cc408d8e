#!/usr/bin/env bash
# All that is run under Wine. test.sh builds first and provides the screen.
set -euo pipefail
source tests/screen.sh

program=build/windows/velmaro.exe
headers=$(x86_64-w64-mingw32-objdump --private-headers $program)
size=$(stat --format=%s $program)
((size <= 1536 * 1024)) || fail "the executable has $size bytes, more than 1.5 MiB"
[[ $headers == *'(Windows GUI)'* ]] || fail "the executable would open a console"
if grep 'DLL Name' <<<"$headers" | grep -viE ' (comctl32|gdi32|kernel32|msvcrt|user32)\.dll$'; then
    fail "the executable needs a library that is not Windows' own"
fi
echo "Passed: one file of $size bytes, with no console and no foreign library."

export WINEPREFIX=$PWD/build/windows/wine WINEDEBUG=-all
# Wine would offer to download the first two, and the third writes into the desktop's menus.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

stop_wine() {
    wineserver --kill || true
    wineserver --wait
}
trap 'stop_wine; stop_jobs' EXIT

# Debian's Wine does not find its own fonts, "MS Sans Serif" among them.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts"

# Wine's services stay up throughout. Started by a test, they would hold its output open.
wineserver --persistent

# A window manager moves the focus in its own time, so the journeys do without one.
# This first command also makes the prefix.
wine reg add 'HKCU\Software\Wine\AppDefaults\velmaro_tests.exe\X11 Driver' /v Managed /d N /f
ctest --preset windows

start_window_manager
solve_one_triangle wine $program
