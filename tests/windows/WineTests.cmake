# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the 32-bit Windows build, run under wine through CMAKE_CROSSCOMPILING_EMULATOR.
set(MESHFOLD_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
  "GoogleTest's source (Debian's googletest package), built here for the target")
if(NOT EXISTS ${MESHFOLD_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest source in ${MESHFOLD_GOOGLETEST_SOURCE}: install googletest")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${MESHFOLD_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(lib gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${lib})
    add_library(GTest::${lib} ALIAS ${lib})
  endif()
endforeach()

# A program that wine could not start (no 32-bit wine, say) prints nothing and exits 0, which
# would count as a pass. So a test passes only when GoogleTest itself says that it ran and
# passed, and is skipped only when it says so. ("[[]" and "[]]" match the brackets without a
# backslash, which would not survive the way to ctest's files.)
set(MESHFOLD_WINE_TEST_PROPERTIES
  PASS_REGULAR_EXPRESSION "[[]  PASSED  []] 1 test"
  FAIL_REGULAR_EXPRESSION "[[]  FAILED  []]"
  SKIP_REGULAR_EXPRESSION "[[]  SKIPPED []] 1 test")

# gtest_discover_tests for a test program of this build: the tests are listed when ctest runs
# (wine in a build step is slow and can hang), with time for wine's first start. Each property
# takes one value: gtest_discover_tests splits a list ("windows;wine") into further arguments,
# which shifted every pair after it and lost the wine label and the two expressions above.
function(meshfold_wine_tests target)
  cmake_parse_arguments(arg "" "TEST_PREFIX;TIMEOUT" "" ${ARGN})
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${arg_TEST_PREFIX}"
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${arg_TIMEOUT} LABELS wine ${MESHFOLD_WINE_TEST_PROPERTIES})
endfunction()
