# The test programs' own sources may be compiled with options of their own
# (scripts/setup-common.sh gives a lower optimisation): they run little of the
# time of a test, which goes into Qt and the program's libraries, but take
# most of the build's.
set(CHANMIRA_TEST_COMPILE_OPTIONS "" CACHE STRING "Compile options of the test programs' own sources")

# chanmira_tests: every test program, and through them what they start (the
# two programs); scripts/test builds this target alone in each tree, and so no
# benchmark.
add_custom_target(chanmira_tests)

# chanmira_add_test(<name> SOURCES <files...> LIBS <targets...>)
# Builds one GoogleTest program linked with the shared test main (which starts a
# QApplication on the offscreen platform, in a private settings folder) and
# registers every test case with CTest.
function(chanmira_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  add_dependencies(chanmira_tests ${name})
  target_compile_options(${name} PRIVATE ${CHANMIRA_TEST_COMPILE_OPTIONS})
  if(CHANMIRA_TEST_PCH)
    target_precompile_headers(${name} REUSE_FROM chanmira_test_pch)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} chanmira_testmain chanmira_testsupport GTest::gtest Qt6::Test)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The tests that measure the heap over a hundred rounds (named so, see
  # tests/support/HeapGrowth.h) run in the plain tree: under the sanitizers
  # they would measure the sanitizer's allocator and its quarantine, and
  # LeakSanitizer guards that tree against leaks instead.
  set(filter "")
  set(exclude "")
  if(CHANMIRA_SANITIZE)
    set(exclude "-*.*OverAHundredRounds")
    set(filter TEST_FILTER ${exclude})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    ${filter}
    # One variable only: a list here would be split into separate properties.
    # The test main itself picks the offscreen platform when none is set.
    PROPERTIES ENVIRONMENT "CHANMIRA_BIN_DIR=${CMAKE_BINARY_DIR}/bin"
               TIMEOUT 300)
  list(LENGTH T_SOURCES files)
  chanmira_whole_program_test(${name} "${exclude}" ${files})
endfunction()

# chanmira_whole_program_test(<name> <gtest filter> <source files>)
# CTest runs each test case in a process of its own, which lets `ctest -R`
# pick single tests and names each in the report.  The start and end of a test
# process (loading Qt, the sanitizers' set-up and LeakSanitizer's scan of the
# heap) cost more than most tests: in the sanitizer tree half a second of
# processor time each, ten times the tests of a whole program run in one.
# When CHANMIRA_WHOLE_PROGRAMS is set in CTest's environment (scripts/test sets
# it for its runs of every test), each test program runs in a few processes
# instead, one for every four of its sources (GoogleTest's shards), so that
# the largest programs still spread over the cores; the per-test registration
# that gtest_discover_tests made is used otherwise.
function(chanmira_whole_program_test name filter files)
  get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  list(POP_BACK includes each)
  set(arguments "")
  if(filter)
    set(arguments "--gtest_filter=${filter}")
  endif()
  math(EXPR shards "(${files} + 3) / 4")
  if(shards LESS 1)
    set(shards 1)
  endif()
  set(content "if(DEFINED ENV{CHANMIRA_WHOLE_PROGRAMS})\n")
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    math(EXPR number "${shard} + 1")
    string(APPEND content "  add_test([==[${name}/${number}]==] [==[$<TARGET_FILE:${name}>]==] ${arguments})
  set_tests_properties([==[${name}/${number}]==] PROPERTIES TIMEOUT 3600 ENVIRONMENT
    [==[CHANMIRA_BIN_DIR=${CMAKE_BINARY_DIR}/bin;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}]==])\n")
  endforeach()
  string(APPEND content "else()\n  include([==[${each}]==])\nendif()\n")
  set(chooser ${CMAKE_CURRENT_BINARY_DIR}/${name}_whole_or_each.cmake)
  file(GENERATE OUTPUT ${chooser} CONTENT "${content}")
  list(APPEND includes ${chooser})
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${includes})
endfunction()

# chanmira_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
# Builds one Google Benchmark program around the shared benchmark main, named
# *_bench in bench/ of the build folder, where scripts/bench finds it; the
# target chanmira_benchmarks builds them all.
if(CHANMIRA_BENCHMARKS)
  add_custom_target(chanmira_benchmarks)
endif()
function(chanmira_add_benchmark name)
  if(NOT CHANMIRA_BENCHMARKS)
    return()
  endif()
  if(NOT name MATCHES "_bench$")
    message(FATAL_ERROR "benchmark ${name}: scripts/bench runs the programs named *_bench")
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} chanmira_benchmain benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  add_dependencies(chanmira_benchmarks ${name})
endfunction()
