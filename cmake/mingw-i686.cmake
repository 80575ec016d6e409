# Cross toolchain: 32-bit Windows programs with MinGW-w64 (i686, win32 thread model).
# The tools are looked up by their prefixed names on PATH, so the same file serves a Linux
# host and a Windows host that has the MinGW-w64 i686 tools on PATH. A toolchain built to run
# on Windows names its binutils without the prefix, so windres is also taken by its plain name.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++)

# Libraries and headers come from the cross sysroot only; programs (code generators) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
find_program(CMAKE_RC_COMPILER NAMES i686-w64-mingw32-windres windres)

# Every program runs on a bare Windows: no MinGW runtime DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
