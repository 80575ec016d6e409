#!/usr/bin/env bash
# Installs what is missing, checks every C++ source against .clang-format, builds the native
# tree (which builds the Win32 tree inside it) and runs every test: the native unit tests and
# the Win32 tests under Wine. Then builds both trees again with clang and lld, which hold the
# sources to the standard where GCC lets things pass: the native tree runs its unit tests under
# its sanitizers, and the clang-built Tarmelon.exe runs the download's check and one
# whole-program Wine test. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh
scripts/check-format.sh
for preset in native native-clang win32-clang; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
