# Runs one golden case of `jwc call` and compares bytes exactly.
#
# A case folder holds:
#   script.txt          the calls, fed to stdin
#   in.txt              (optional) the exchange file loaded first; absent means IN "-". A
#                       variant (a case folder inside a case folder) without one loads its
#                       parent's, so cases that differ only in their calls share one input
#   expected.txt        the exact bytes of OUT; absent means OUT must not be written
#   expected_exit       (optional) the exit status, default 0
#   expected_stdout     (optional) the exact bytes of stdout; absent means stdout must be empty
#   expected_stderr     (optional) a text that stderr must contain
#   out_is_directory    (optional, any content) OUT is an existing folder, so the save fails
#
# OUT starts as a file holding a sentinel, so "not written" and "replaced" are both visible.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(out ${WORK_DIR}/OUT.TXT)
set(sentinel "sentinel: not written by jwc\n")
if(EXISTS ${CASE_DIR}/out_is_directory)
  file(MAKE_DIRECTORY ${out})
else()
  file(WRITE ${out} "${sentinel}")
endif()
file(WRITE ${WORK_DIR}/sentinel "${sentinel}")

set(in "-")
get_filename_component(parent_dir ${CASE_DIR} DIRECTORY)
if(EXISTS ${CASE_DIR}/in.txt)
  set(in ${CASE_DIR}/in.txt)
elseif(NOT EXISTS ${parent_dir}/script.txt AND EXISTS ${parent_dir}/in.txt)
  set(in ${parent_dir}/in.txt)
endif()

execute_process(
  COMMAND ${JWC} call ${in} ${out}
  INPUT_FILE ${CASE_DIR}/script.txt
  OUTPUT_FILE ${WORK_DIR}/stdout
  ERROR_FILE ${WORK_DIR}/stderr
  RESULT_VARIABLE rc)

set(failures "")
file(READ ${WORK_DIR}/stderr err)

set(want_rc 0)
if(EXISTS ${CASE_DIR}/expected_exit)
  file(STRINGS ${CASE_DIR}/expected_exit want_rc LIMIT_COUNT 1)
  string(STRIP "${want_rc}" want_rc)
endif()
if(NOT "${rc}" STREQUAL "${want_rc}")
  string(APPEND failures "exit status ${rc}, expected ${want_rc}\n")
endif()

function(compare_bytes what actual_file expected_file)
  file(READ ${actual_file} got HEX)
  file(READ ${expected_file} want HEX)
  if(NOT got STREQUAL want)
    set(failures "${failures}${what} differs\n  got:      ${got}\n  expected: ${want}\n"
        PARENT_SCOPE)
  endif()
endfunction()

if(EXISTS ${CASE_DIR}/expected.txt)
  if(IS_DIRECTORY ${out} OR NOT EXISTS ${out})
    string(APPEND failures "OUT was not written\n")
  else()
    compare_bytes("OUT" ${out} ${CASE_DIR}/expected.txt)
  endif()
elseif(EXISTS ${CASE_DIR}/out_is_directory)
  if(NOT IS_DIRECTORY ${out})
    string(APPEND failures "the folder at OUT was replaced\n")
  endif()
else()
  if(want_rc STREQUAL "0")
    string(APPEND failures "a case that succeeds needs expected.txt\n")
  endif()
  compare_bytes("OUT (must be left untouched)" ${out} ${WORK_DIR}/sentinel)
endif()

if(EXISTS ${CASE_DIR}/expected_stdout)
  compare_bytes("stdout" ${WORK_DIR}/stdout ${CASE_DIR}/expected_stdout)
else()
  file(SIZE ${WORK_DIR}/stdout stdout_size)
  if(NOT stdout_size EQUAL 0)
    string(APPEND failures "unexpected output on stdout\n")
  endif()
endif()

if(EXISTS ${CASE_DIR}/expected_stderr)
  file(READ ${CASE_DIR}/expected_stderr want_err)
  string(STRIP "${want_err}" want_err)
  string(FIND "${err}" "${want_err}" at)
  if(at EQUAL -1)
    string(APPEND failures "stderr lacks \"${want_err}\"\n")
  endif()
elseif(want_rc STREQUAL "0" AND NOT err STREQUAL "")
  string(APPEND failures "unexpected output on stderr\n")
endif()

# Leftover temporary files beside OUT would be read by nobody and pile up.
file(GLOB leftovers ${WORK_DIR}/*)
list(REMOVE_ITEM leftovers ${out} ${WORK_DIR}/stdout ${WORK_DIR}/stderr ${WORK_DIR}/sentinel)
if(leftovers)
  string(APPEND failures "stray files beside OUT: ${leftovers}\n")
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "golden case ${CASE_DIR}:\n${failures}stderr was:\n${err}")
endif()
