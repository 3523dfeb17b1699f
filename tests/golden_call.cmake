# One test per golden case of `jwc call`: every tests/cases/<name>/ that holds a script.txt, and
# every variant tests/cases/<name>/<variant>/ of a case whose variants share its in.txt (named
# <name>.<variant>). The case's files and how they are judged are described in
# support/golden_call_run.cmake.
file(GLOB GOLDEN_CALL_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cases/*/script.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/cases/*/*/script.txt)
foreach(script ${GOLDEN_CALL_SCRIPTS})
  get_filename_component(case_dir ${script} DIRECTORY)
  file(RELATIVE_PATH case_name ${CMAKE_CURRENT_SOURCE_DIR}/cases ${case_dir})
  string(REPLACE "/" "." case_name ${case_name})
  add_test(NAME golden_call.${case_name}
    COMMAND ${CMAKE_COMMAND}
      -DJWC=$<TARGET_FILE:jwc>
      -DCASE_DIR=${case_dir}
      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/golden_call/${case_name}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/support/golden_call_run.cmake)
endforeach()

# A wrong number of arguments is a usage error.
add_test(NAME golden_call.usage_error
  COMMAND ${CMAKE_COMMAND} -DJWC=$<TARGET_FILE:jwc>
    -P ${CMAKE_CURRENT_SOURCE_DIR}/support/golden_call_usage.cmake)

# The call language listed.
add_test(NAME golden_call.list
  COMMAND ${CMAKE_COMMAND} -DJWC=$<TARGET_FILE:jwc>
    -P ${CMAKE_CURRENT_SOURCE_DIR}/support/golden_call_list.cmake)
