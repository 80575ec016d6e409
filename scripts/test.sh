#!/usr/bin/env bash
# Installs what is missing, builds the native tree (which builds the Win32 tree inside it) and
# runs every test: the native unit tests and the Win32 tests under Wine. Exits non-zero when
# anything fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh
cmake --preset native
cmake --build --preset native
ctest --preset native -j "$(nproc)"
