#!/usr/bin/env bash
# Builds and starts the stand-in web services on a free loopback port, writes DATA_DIR/deployment.json
# pointing at them and serves until stopped (Ctrl-C). Then `bash scripts/run.sh --data-dir DATA_DIR`
# shows the online screens with the stand-in's data.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: bash scripts/standin.sh DATA_DIR" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
if [ ! -f "$root/build/release/build.ninja" ]; then
  cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$root/build/release" --target sarvoni_standin
# From the caller's folder, so a relative DATA_DIR means what the caller meant.
exec "$root/build/release/tests/standin/sarvoni_standin" "$1"
