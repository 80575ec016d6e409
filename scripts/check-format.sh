#!/usr/bin/env bash
# Fails when a C++ source of the checkout differs from what the project's .clang-format makes
# of it, and names each such file. Run with --fix to format them in place instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/dev/null; then
  echo "These files differ from .clang-format (scripts/check-format.sh --fix formats them):" >&2
  for f in "${sources[@]}"; do
    clang-format "$f" | cmp -s - "$f" || echo "  $f" >&2
  done
  exit 1
fi
