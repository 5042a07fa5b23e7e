#!/usr/bin/env bash
# Installs what is missing, builds Tavok with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DTAVOK_FUZZ=ON
cd "${TAVOK_BUILD_DIR:-build}"
ctest --output-on-failure --timeout 900 "$@"
