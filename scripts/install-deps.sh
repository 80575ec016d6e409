#!/usr/bin/env bash
# Installs what building and testing need on Debian 12: the native toolchain and test
# libraries, GoogleTest's source (built again for Windows), the MinGW-w64 i686 cross
# compiler, clang and lld with the sanitizer runtimes (the second compiler, for both trees),
# 32-bit Wine with its fonts, a virtual X server, a window manager for it and the tools that
# find and capture windows.
# Installs only what is missing, asks nothing, and uses sudo only when not run as root.
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev libgmock-dev googletest libbenchmark-dev
          g++-mingw-w64-i686 binutils-mingw-w64-i686 clang lld libclang-rt-dev clang-format
          wine wine32:i386 fonts-wine xvfb openbox x11-apps x11-utils imagemagick xdotool)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${as_root[@]}" dpkg --add-architecture i386
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq </dev/null
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
