#!/usr/bin/env bash
# Runs every fuzz target for longer than the test suite does, one after another:
#   scripts/fuzz.sh [SECONDS]      (default 600 seconds each)
# Builds the targets first (build/fuzz, with clang and libFuzzer). New inputs stay in
# build/fuzz/corpus-*; a crash is kept in build/fuzz/artifacts/ and ends the script with its
# target named.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
build="${TAVOK_BUILD_DIR:-build}"
cmake -S . -B "$build" -DTAVOK_FUZZ=ON >/dev/null
cmake --build "$build" --target tavok_fuzz >/dev/null
fuzz="$build/fuzz"
mkdir -p "$fuzz/artifacts"

# target, corpus folder, seed folder
targets=(
  "fuzz_statsfile corpus tests/fixtures"
  "fuzz_richtext corpus-richtext texts"
  "fuzz_bml corpus-bml tests/fixtures/pictures"
  "fuzz_options corpus-options tests/fixtures/options"
  "fuzz_language corpus-language tests/fixtures/language"
  "fuzz_splash corpus-splash tests/fixtures/splash"
)
for entry in "${targets[@]}"; do
  read -r target corpus seeds <<<"$entry"
  mkdir -p "$fuzz/$corpus"
  echo "== $target for ${seconds}s"
  if ! "$fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$fuzz/artifacts/${target#fuzz_}-" "$fuzz/$corpus" "$seeds" \
      2>"$fuzz/$target.log"; then
    tail -40 "$fuzz/$target.log"
    echo "$target found a fault; the input is in $fuzz/artifacts/" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$fuzz/$target.log" | tail -2
  echo "corpus: $(ls "$fuzz/$corpus" | wc -l) inputs"
done
