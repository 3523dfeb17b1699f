# `jwc call` with a wrong number of arguments: exit 2 and the usage text on stderr.
cmake_minimum_required(VERSION 3.25)
foreach(args "only-one" "one;two;three")
  execute_process(COMMAND ${JWC} call ${args} INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "usage: jwc call IN OUT")
    message(FATAL_ERROR "jwc call ${args}: exit ${rc}, stderr: ${err}")
  endif()
endforeach()
