# The README's library example run on the demo drawing: its stdout and the file it saves must be
# exactly the expected bytes (examples/library/expected_*.txt).
add_test(NAME example.library_frame
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:example_frame>
    -DIN=${PROJECT_SOURCE_DIR}/examples/JWC_TEMP.TXT
    -DEXPECTED_DIR=${PROJECT_SOURCE_DIR}/examples/library
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/library_example
    -P ${CMAKE_CURRENT_SOURCE_DIR}/support/library_example_run.cmake)
