#!/usr/bin/env bash
# Measures the Linux program on a virtual screen. It takes a few minutes and asserts nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

need "${for_linux[@]}" "${for_a_screen[@]}" python3 x11-utils
cmake --preset linux --log-level=WARNING
cmake --build --preset linux --target velmaro one_button
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
    xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -dpi 96 -noreset' \
    python3 -u bench/measure.py
