#!/usr/bin/env bash
# Installs what is missing, builds, and runs the app on its bundled data (extra arguments go to sarvoni).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" release
cd "$root"
exec "$root/build/release/app/sarvoni" "$@"
