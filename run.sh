#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

need "${for_linux[@]}"
cmake --preset linux --log-level=WARNING
cmake --build --preset linux
exec build/linux/velmaro
