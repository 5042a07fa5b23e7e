#!/usr/bin/env bash
# Configures and builds Tavok into build/ (or $TAVOK_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${TAVOK_BUILD_DIR:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
