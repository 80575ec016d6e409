# One CTest tree: the native build also builds the Win32 configuration (with its tests) as an
# external project and runs that tree's tests, which go through Wine, with its own.
if(WIN32 OR CMAKE_CROSSCOMPILING)
  return()
endif()

find_program(TARMELON_WINE_PROGRAM wine)
find_program(TARMELON_MINGW_CXX i686-w64-mingw32-g++)
if(TARMELON_WINE_PROGRAM AND TARMELON_MINGW_CXX)
  set(wine_tests_default ON)
else()
  set(wine_tests_default OFF)
endif()
option(TARMELON_WINE_TESTS "Build the Win32 configuration and run its tests under Wine"
       ${wine_tests_default})
if(NOT TARMELON_WINE_TESTS)
  return()
endif()
if(NOT TARMELON_WINE_PROGRAM OR NOT TARMELON_MINGW_CXX)
  message(FATAL_ERROR "TARMELON_WINE_TESTS needs wine and i686-w64-mingw32-g++ (scripts/install-deps.sh)")
endif()

include(ExternalProject)
set(TARMELON_WIN32_BINARY_DIR ${CMAKE_BINARY_DIR}/win32)
ExternalProject_Add(tarmelon_win32
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${TARMELON_WIN32_BINARY_DIR}
  PREFIX ${CMAKE_BINARY_DIR}/win32-external
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-i686.cmake
    -DCMAKE_BUILD_TYPE=Release
    -DTARMELON_TESTS=ON
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  USES_TERMINAL_CONFIGURE ON
  USES_TERMINAL_BUILD ON)

# CTest descends into the Win32 tree once it has been configured; before that one failing
# entry says why its tests are missing.
set(wine_tests_include ${CMAKE_BINARY_DIR}/WineTests.cmake)
file(CONFIGURE OUTPUT ${wine_tests_include} @ONLY CONTENT [[
if(EXISTS "@TARMELON_WIN32_BINARY_DIR@/CTestTestfile.cmake")
  subdirs("@TARMELON_WIN32_BINARY_DIR@")
else()
  add_test(wine.not_built sh -c "echo 'The Win32 tree is not built yet: build the native tree first.'; exit 1")
endif()
]])
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${wine_tests_include})
