# GoogleTest for the Win32 build, compiled from source with MinGW-w64. It gives the same
# targets as find_package(GTest) natively: GTest::gtest, GTest::gtest_main, GTest::gmock,
# GTest::gmock_main.
set(TARMELON_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest source tree")
if(NOT EXISTS ${TARMELON_GTEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest source at ${TARMELON_GTEST_SOURCE_DIR}; set TARMELON_GTEST_SOURCE_DIR or TARMELON_TESTS=OFF")
endif()

# The win32 thread model has no pthreads.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${TARMELON_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Our port customisation (gtest-win32/gtest/internal/custom/gtest-port.h) must be found before
# GoogleTest's empty one, when GoogleTest is compiled and when tests include it.
foreach(target IN ITEMS gtest gtest_main gmock gmock_main)
  target_include_directories(${target} BEFORE PUBLIC ${CMAKE_CURRENT_LIST_DIR}/gtest-win32)
endforeach()
