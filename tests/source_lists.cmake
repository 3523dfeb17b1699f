# Every source on disk is named by a build list (support/source_lists_check.cmake).
add_test(NAME build.sources_listed
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/support/source_lists_check.cmake)
