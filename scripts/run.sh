#!/usr/bin/env bash
# Installs what is missing, builds, and runs the app on its bundled data (extra arguments go to sarvoni).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" release
# Run from the caller's folder, so that relative paths in the options (--data-dir, --screenshot)
# mean what the caller meant; the program finds its assets by itself.
exec "$root/build/release/app/sarvoni" "$@"
