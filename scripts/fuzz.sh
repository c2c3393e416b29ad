#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short time (SARVONI_FUZZ_SECONDS, default 20).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" fuzz
cmake -S "$root" -B "$root/build/fuzz" -DSARVONI_FUZZ_SECONDS="${SARVONI_FUZZ_SECONDS:-20}" >/dev/null
cd "$root/build/fuzz"
ctest --output-on-failure --parallel "$(nproc)" -L fuzz --no-tests=ignore
