# Real save failures of jwc and the Linux tolvik: a full disk and folders in place of the files
# (tests/e2e/failures_linux.sh).
add_test(NAME failures_linux_e2e
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/failures_linux.sh $<TARGET_FILE:jwc>
    $<TARGET_FILE:tolvik>)
set_tests_properties(failures_linux_e2e PROPERTIES TIMEOUT 300)
