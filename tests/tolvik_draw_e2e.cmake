# The Linux tolvik-draw driven through stdin in a temporary folder (tests/e2e/tolvik_draw_linux.sh).
add_test(NAME tolvik_draw_linux_e2e
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/tolvik_draw_linux.sh $<TARGET_FILE:tolvik-draw>)
set_tests_properties(tolvik_draw_linux_e2e PROPERTIES TIMEOUT 300)
