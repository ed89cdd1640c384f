include(GoogleTest)

# tm_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [QT] [FULL_LEAK_STACKS])
# GoogleTest executables; each case becomes one ctest test. Widgets run offscreen.
# FULL_LEAK_STACKS: in sanitizer builds, record every allocation's whole stack. Libraries
# built without frame pointers (glib, libgsf) otherwise cut the stack short, so a leak
# inside them cannot be told apart from one of ours nor matched by its suppression.
# Sanitizer builds run the fuzz tests' thousands of inputs many times slower.
if(SANITIZE)
  set(TM_TEST_TIMEOUT 1800)
else()
  set(TM_TEST_TIMEOUT 300)
endif()

function(tm_add_test)
  cmake_parse_arguments(T "QT;FULL_LEAK_STACKS" "NAME" "SOURCES;LIBS" ${ARGN})
  # Properties of every test; each value is one item, as the test discovery passes them on.
  set(TM_TEST_PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(TM_LSAN_SUPPRESSIONS)
    set(lsan "suppressions=${TM_LSAN_SUPPRESSIONS}")
    if(T_FULL_LEAK_STACKS)
      string(APPEND lsan ":fast_unwind_on_malloc=0")
    endif()
    list(APPEND TM_TEST_PROPERTIES ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:${lsan}")
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_compile_options(${T_NAME} PRIVATE ${TM_WARNINGS})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} tm_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${T_NAME} PRIVATE
    TM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TM_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    # Listing the cases can be slow in sanitizer builds on a busy machine.
    DISCOVERY_TIMEOUT 120
    PROPERTIES ${TM_TEST_PROPERTIES} TIMEOUT ${TM_TEST_TIMEOUT})
  # The whole executable in one process, its cases in a random order (the seed is in the
  # output), to catch a case that leans on the ones run before it. Only under
  # `ctest -C Shuffled -L shuffled` (scripts/run-tests.sh); a plain ctest runs each case alone.
  add_test(NAME ${T_NAME}.shuffled COMMAND ${T_NAME} --gtest_shuffle CONFIGURATIONS Shuffled)
  set_tests_properties(${T_NAME}.shuffled PROPERTIES ${TM_TEST_PROPERTIES} TIMEOUT 1800 LABELS shuffled)
endfunction()
