#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the project's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc' '*.c' | xargs -0 -r clang-format --dry-run -Werror
echo "format: every C++ file matches .clang-format"
