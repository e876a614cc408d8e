#!/usr/bin/env bash
# All that is run on Linux. test.sh builds first and provides the screen.
set -euo pipefail
source tests/screen.sh
trap stop_jobs EXIT

ctest --preset sanitized --parallel 4

# Never the developer's own desktop, whatever its settings.
export QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1

status=0
complaint=$(env -u DISPLAY build/linux/velmaro 2>&1) || status=$?
[[ $status == 1 && $complaint == *DISPLAY* && $complaint != *$'\n'* ]] ||
    fail "with no display: status $status, $complaint"
echo "Passed: with no display, one line and exit status 1."

start_window_manager
solve_one_triangle build/linux/velmaro
