# `jwc dump` from the outside.
#
# Golden dumps: one test per tests/cases/<name>/ that holds expected.json (and no script.txt,
# which marks a `jwc call` case). The case's in.txt is dumped twice, once by path and once as
# JWC_TEMP.TXT in the current folder without an argument; a case without in.txt dumps a file
# that does not exist. Both outputs must parse to expected.json (compared as parsed JSON).
find_package(Python3 COMPONENTS Interpreter)
set(DUMP_CHECK ${CMAKE_CURRENT_SOURCE_DIR}/support/golden_dump_check.py)

function(add_dump_test name)
  if(Python3_Interpreter_FOUND)
    add_test(NAME ${name} COMMAND ${Python3_EXECUTABLE} ${DUMP_CHECK} $<TARGET_FILE:jwc> ${ARGN})
  else()
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "python3 is needed for this test")
    set_tests_properties(${name} PROPERTIES WILL_FAIL TRUE)
  endif()
endfunction()

file(GLOB GOLDEN_DUMPS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cases/*/expected.json)
foreach(expected ${GOLDEN_DUMPS})
  get_filename_component(case_dir ${expected} DIRECTORY)
  get_filename_component(case_name ${case_dir} NAME)
  if(NOT EXISTS ${case_dir}/script.txt)
    add_dump_test(golden_dump.${case_name} case ${case_dir}
                  ${CMAKE_CURRENT_BINARY_DIR}/golden_dump/${case_name})
  endif()
endforeach()

# Usage errors: exit 2, a message on stderr, nothing on stdout.
add_dump_test(jwc_dump.usage_two_files usage a.txt b.txt)
add_dump_test(jwc_dump.usage_option usage --help)
add_dump_test(jwc_dump.usage_option_before_file usage -v in.txt)
