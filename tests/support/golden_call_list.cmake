# `jwc call --list` from the outside: exit 0, the listing on stdout (a few known forms), nothing
# on stderr, no file read or written.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${JWC} call --list INPUT_FILE /dev/null
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "jwc call --list: exit ${rc}, stderr: ${err}")
endif()
foreach(form "\nS_Line real real real real\n" "\nS_Comment \"text\n" "\nA_Line@ int int int int int int int real real real real\n")
  string(FIND "\n${out}" "${form}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "jwc call --list lacks ${form}:\n${out}")
  endif()
endforeach()
