# CMake generated Testfile for 
# Source directory: /work/main/tests
# Build directory: /work/main/build-test-release/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-test-release/tests/morvik_tests[1]_include.cmake")
add_test([=[host_decodes_records]=] "/usr/bin/cmake" "-DHOST=/work/main/build-test-release/bin/trace-decode" "-DPLUGIN=/work/main/build-test-release/bin/libmorvik_nokia.so" "-DEMULATOR=" "-DDATA=/work/main/tests/data" "-P" "/work/main/tests/HostTest.cmake")
set_tests_properties([=[host_decodes_records]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/main/tests/CMakeLists.txt;13;add_test;/work/main/tests/CMakeLists.txt;0;")
