#!/usr/bin/env bash
# Formats every C++ file of the repository with its .clang-format; with --check, changes nothing and
# fails naming each file that does not match.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.h' '*.cpp')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
  echo "format: all ${#files[@]} files match .clang-format"
else
  clang-format -i "${files[@]}"
fi
