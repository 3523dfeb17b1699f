# Runs the library example: PROGRAM IN OUT, then compares stdout with expected_stdout.txt and OUT
# with expected_out.txt (bytes), and wants exit 0 and nothing on stderr.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
  COMMAND ${PROGRAM} ${IN} ${WORK_DIR}/OUT.TXT
  OUTPUT_FILE ${WORK_DIR}/stdout
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)
set(failures "")
if(NOT rc EQUAL 0)
  string(APPEND failures "exit ${rc}, expected 0\n")
endif()
if(NOT err STREQUAL "")
  string(APPEND failures "stderr: ${err}\n")
endif()
foreach(pair "stdout;expected_stdout.txt" "OUT.TXT;expected_out.txt")
  list(GET pair 0 got)
  list(GET pair 1 want)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${got}
                          ${EXPECTED_DIR}/${want} RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    string(APPEND failures "${got} differs from ${want}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
