# The Linux tolvik driven through stdin in a temporary folder (tests/e2e/tolvik_linux.sh).
add_test(NAME tolvik_linux_e2e
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/tolvik_linux.sh $<TARGET_FILE:tolvik>)
set_tests_properties(tolvik_linux_e2e PROPERTIES TIMEOUT 300)
