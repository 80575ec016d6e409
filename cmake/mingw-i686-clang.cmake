# Cross toolchain: 32-bit Windows programs with clang and lld for the MinGW-w64 i686 target, on
# the MinGW-w64 GCC's headers and libraries (its libstdc++, win32 thread model, and runtime).
# The second compiler holds the sources to the standard where GCC lets things pass.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake)

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET i686-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET i686-w64-mingw32)
# The other tools are LLVM's, but the download's check reads the cross binutils' objdump wording.
find_program(CMAKE_OBJDUMP i686-w64-mingw32-objdump)

# Clang 14 does not recognise Debian's "12-win32" GCC folder as a GCC installation, so the cross
# GCC names its own C++ header folders and library folder.
execute_process(COMMAND i686-w64-mingw32-g++ -xc++ -E -v -
                INPUT_FILE /dev/null OUTPUT_QUIET ERROR_VARIABLE gcc_report RESULT_VARIABLE failed)
execute_process(COMMAND i686-w64-mingw32-g++ -print-libgcc-file-name
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX MATCH "search starts here:\n(.*)\nEnd of search list" search_list "${gcc_report}")
string(REGEX MATCHALL "[^ \n]+/c\\+\\+[^ \n]*" cxx_includes "${search_list}")
if(failed OR NOT cxx_includes OR NOT EXISTS "${libgcc}")
  message(FATAL_ERROR "i686-w64-mingw32-g++ did not name its C++ headers and libgcc (scripts/install-deps.sh)")
endif()
get_filename_component(gcc_libraries "${libgcc}" DIRECTORY)

set(cxx_flags --sysroot=${CMAKE_FIND_ROOT_PATH})
foreach(folder IN LISTS cxx_includes)
  list(APPEND cxx_flags -stdlib++-isystem ${folder})
endforeach()
list(JOIN cxx_flags " " cxx_flags)
set(CMAKE_C_FLAGS_INIT "--sysroot=${CMAKE_FIND_ROOT_PATH}")
set(CMAKE_CXX_FLAGS_INIT "${cxx_flags}")
# -B makes the link take GCC's crtbegin.o and crtend.o, which register the unwind tables with
# libgcc's DWARF unwinder; the MinGW-w64 ones clang picks otherwise register nothing, and every
# exception then ends the program.
set(link_flags "-fuse-ld=lld -B${gcc_libraries} -L${gcc_libraries}")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " ${link_flags}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${link_flags}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${link_flags}")
