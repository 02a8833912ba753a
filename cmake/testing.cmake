# Test support shared by the subsystems.
#
# tn_gtest(NAME SOURCES... [LIBS libs...])      a 64-bit GoogleTest program
# tn_gtest32(NAME SOURCES... [LIBS libs...])    the same, built with -m32
# Each becomes one CTest case named after the program.
#
# With TN_UNIT_TESTS off (-DTN_UNIT_TESTS=OFF) GoogleTest is not needed:
# the unit-test programs are declared but never built or run, so that the
# folders' further settings on them still apply, and every other test
# (golden files, programs, images) runs as before.

option(TN_UNIT_TESTS "build and run the GoogleTest unit tests" ON)

if(TN_UNIT_TESTS)
  find_package(GTest REQUIRED)
  # The 32-bit runtime is tested with a GoogleTest compiled from Debian's
  # googletest sources, since the installed libraries are 64-bit only.
  find_path(TN_GTEST_SRC src/gtest-all.cc
    PATHS /usr/src/googletest/googletest /usr/src/gtest
    DOC "GoogleTest's sources, for the 32-bit unit tests")
  if(NOT TN_GTEST_SRC)
    message(FATAL_ERROR "GoogleTest's sources (Debian package googletest) are missing; "
      "install them or configure with -DTN_UNIT_TESTS=OFF")
  endif()
endif()

function(tn_need_gtest32)
  if(NOT TARGET tn_gtest32_lib)
    add_library(tn_gtest32_lib STATIC
      ${TN_GTEST_SRC}/src/gtest-all.cc ${TN_GTEST_SRC}/src/gtest_main.cc)
    target_include_directories(tn_gtest32_lib SYSTEM PUBLIC
      ${TN_GTEST_SRC}/include ${TN_GTEST_SRC})
    target_compile_options(tn_gtest32_lib PUBLIC -m32)
    target_link_options(tn_gtest32_lib PUBLIC -m32)
    find_package(Threads REQUIRED)
    target_link_libraries(tn_gtest32_lib PUBLIC Threads::Threads)
  endif()
endfunction()

# The program NAME linked with the GoogleTest library GTEST, one CTest case;
# without unit tests a program that is never built.
function(tn_unit_program name gtest)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  if(TN_UNIT_TESTS)
    add_executable(${name} ${T_UNPARSED_ARGUMENTS})
    add_test(NAME ${name} COMMAND ${name})
  else()
    add_executable(${name} EXCLUDE_FROM_ALL ${T_UNPARSED_ARGUMENTS})
    set(gtest gtest_main)  # a plain name, not looked up
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${gtest})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()

function(tn_gtest name)
  tn_unit_program(${name} GTest::gtest_main ${ARGN})
endfunction()

function(tn_gtest32 name)
  if(TN_UNIT_TESTS)
    tn_need_gtest32()
  endif()
  tn_unit_program(${name} tn_gtest32_lib ${ARGN})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt, so that
# tests/ and bench/ take new folders without edits here.
function(tn_add_subfolders)
  file(GLOB dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir ${dirs})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
