# Test support shared by the subsystems.
#
# tn_gtest(NAME SOURCES... [LIBS libs...])      a 64-bit GoogleTest program
# tn_gtest32(NAME SOURCES... [LIBS libs...])    the same, built with -m32
# Each becomes one CTest case named after the program.

find_package(GTest REQUIRED)

# The 32-bit runtime is tested with a GoogleTest compiled from Debian's
# googletest sources, since the installed libraries are 64-bit only.
set(TN_GTEST_SRC /usr/src/googletest/googletest)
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

function(tn_gtest name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
endfunction()

function(tn_gtest32 name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  tn_need_gtest32()
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} tn_gtest32_lib)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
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
