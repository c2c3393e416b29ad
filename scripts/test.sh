#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (kind: release by default, or sanitize).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$kind"
cd "$root/build/$kind"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
