# Run by CTest before the tests (see kolvex_qtest_cases in tests/CMakeLists.txt): one case per
# test function of a Qt Test executable, as the executable itself lists them (-functions), so
# that a function is a case without the build reading the test's source. The list is kept
# beside the executable and asked again only when the executable is newer.
if(NOT EXISTS "${kolvex_qtest_executable}")
  add_test("${kolvex_qtest_target}_NOT_BUILT" "${kolvex_qtest_target}_NOT_BUILT")
  return()
endif()

set(listing_file "${kolvex_qtest_executable}.functions")
if(NOT EXISTS "${listing_file}" OR "${kolvex_qtest_executable}" IS_NEWER_THAN "${listing_file}")
  execute_process(
    COMMAND "${kolvex_cmake}" -E env QT_QPA_PLATFORM=offscreen "${kolvex_qtest_executable}" -functions
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${kolvex_qtest_executable} -functions failed (${status}):\n${errors}")
  endif()
  file(WRITE "${listing_file}" "${listing}")
endif()

file(STRINGS "${listing_file}" functions REGEX "^[A-Za-z0-9_]+\\(\\)$")
foreach(line IN LISTS functions)
  string(REGEX REPLACE "\\(\\)$" "" function "${line}")
  set(name "${kolvex_qtest_target}.${function}")
  add_test("${name}" "${kolvex_qtest_executable}" "${function}")
  set_tests_properties("${name}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  list(FIND kolvex_qtest_serial "${function}" serial)
  if(serial GREATER -1)
    set_tests_properties("${name}" PROPERTIES RUN_SERIAL TRUE)
  endif()
endforeach()
