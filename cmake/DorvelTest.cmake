# SPDX-License-Identifier: MIT
# dorvel_add_test(NAME name LABEL label SOURCES ... LIBS ...)
# One GoogleTest executable per test folder; CTest runs it as a single test so that a failing case
# shows in its output and the executable keeps its own fixtures.
function(dorvel_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_color=no)
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT}
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${T_ENV}")
  dorvel_mark_sanitized(${T_NAME} ${T_LABEL})
endfunction()

# The sanitizer build runs only the unit, integration and server tests, so it builds only what
# they need (target dorvel_sanitized_tests) and skips the app, its QML and the UI tests.
function(dorvel_mark_sanitized target label)
  if(label MATCHES "^(unit|integration|server)$")
    set_property(GLOBAL APPEND PROPERTY DORVEL_SANITIZED_TESTS ${target})
  endif()
endfunction()

function(dorvel_add_sanitized_target)
  get_property(targets GLOBAL PROPERTY DORVEL_SANITIZED_TESTS)
  add_custom_target(dorvel_sanitized_tests)
  if(targets)
    add_dependencies(dorvel_sanitized_tests ${targets})
  endif()
endfunction()

# Leak detection for a test in the sanitizer run (scripts/test turns it off for the rest, whose
# Qt parts, the QML engine and the media stacks, keep caches for the life of the process). Set
# per test, it replaces the run's ASAN_OPTIONS for that test alone; tests/lsan.supp names the
# few outside libraries allowed to keep what they took.
function(dorvel_detect_leaks test)
  if(CMAKE_CXX_FLAGS MATCHES "sanitize=address")
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
                 "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1"
                 "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  endif()
endfunction()
