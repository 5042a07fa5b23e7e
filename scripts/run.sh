#!/usr/bin/env bash
# Installs what is missing, builds Tavok and starts it. Arguments go to Tavok.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec "${TAVOK_BUILD_DIR:-build}/bin/Tavok" "$@"
