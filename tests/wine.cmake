# End-to-end tests of the Windows programs under Wine on a private X server (tests/wine/).
# wine.build cross-builds tolvik.exe, jwc.exe and the helpers into <build>/windows first; the
# other tests need it (a fixture). They share one cached Wine prefix, so they run one at a
# time. Registered only when the cross compiler and Wine's tools are installed
# (scripts/install-deps.sh). A sanitizer build leaves them out unless asked
# (-DTOLVIK_WINE_TESTS=ON, as CI does with its one Linux build), so that a developer's debug and
# sanitizer builds do not both run the same Windows programs.
find_program(TOLVIK_MINGW_CXX x86_64-w64-mingw32-g++-posix)
find_program(TOLVIK_WINE wine)
find_program(TOLVIK_XVFB Xvfb)
find_program(TOLVIK_XDOTOOL xdotool)
find_program(TOLVIK_BASH bash)
find_package(Python3 COMPONENTS Interpreter)

set(wine_default ON)
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(wine_default OFF)
endif()
option(TOLVIK_WINE_TESTS "Cross-build the Windows programs and test them under Wine" ${wine_default})

set(wine_missing "")
foreach(tool TOLVIK_MINGW_CXX TOLVIK_WINE TOLVIK_XVFB TOLVIK_XDOTOOL TOLVIK_BASH)
  if(NOT ${tool})
    list(APPEND wine_missing ${tool})
  endif()
endforeach()
if(NOT Python3_Interpreter_FOUND)
  list(APPEND wine_missing python3)
endif()

if(NOT TOLVIK_WINE_TESTS)
  message(STATUS "Wine tests: off (TOLVIK_WINE_TESTS)")
elseif(wine_missing)
  message(STATUS "Wine tests: skipped, missing ${wine_missing}")
else()
  set(wine_dir ${CMAKE_CURRENT_SOURCE_DIR}/wine)
  set(wine_bin ${CMAKE_BINARY_DIR}/windows/bin)
  add_test(NAME wine.build
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBUILD_DIR=${CMAKE_BINARY_DIR}/windows
      -DWERROR=${TOLVIK_WERROR} -P ${wine_dir}/build_windows.cmake)
  set_tests_properties(wine.build PROPERTIES FIXTURES_SETUP wine_programs TIMEOUT 900
    LABELS wine)

  add_test(NAME wine.imports COMMAND ${TOLVIK_BASH} ${wine_dir}/check_imports.sh ${wine_bin})
  set(wine_tests wine.imports wine.jwc_golden wine.jwc_locked wine.load_pieces)
  add_test(NAME wine.jwc_golden COMMAND ${TOLVIK_BASH} ${wine_dir}/jwc_golden.sh ${wine_bin})
  add_test(NAME wine.jwc_locked COMMAND ${TOLVIK_BASH} ${wine_dir}/jwc_locked.sh ${wine_bin})
  add_test(NAME wine.load_pieces COMMAND ${TOLVIK_BASH} ${wine_dir}/load_pieces.sh ${wine_bin})
  execute_process(COMMAND ${TOLVIK_BASH} ${wine_dir}/tolvik_e2e.sh --list
    OUTPUT_VARIABLE wine_scenarios OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(wine_scenarios UNIX_COMMAND "${wine_scenarios}")
  foreach(scenario ${wine_scenarios})
    add_test(NAME wine.tolvik.${scenario}
      COMMAND ${CMAKE_COMMAND} -E env TOLVIK_LINUX=$<TARGET_FILE:tolvik>
        ${TOLVIK_BASH} ${wine_dir}/tolvik_e2e.sh ${wine_bin} ${scenario})
    list(APPEND wine_tests wine.tolvik.${scenario})
  endforeach()
  execute_process(COMMAND ${TOLVIK_BASH} ${wine_dir}/tolvik_draw_e2e.sh --list
    OUTPUT_VARIABLE draw_scenarios OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(draw_scenarios UNIX_COMMAND "${draw_scenarios}")
  foreach(scenario ${draw_scenarios})
    add_test(NAME wine.tolvik_draw.${scenario}
      COMMAND ${TOLVIK_BASH} ${wine_dir}/tolvik_draw_e2e.sh ${wine_bin} ${scenario})
    list(APPEND wine_tests wine.tolvik_draw.${scenario})
  endforeach()
  # The first test to run boots the cached prefix (about 15 s cold); every step inside has
  # its own timeout, this one only catches a script gone wrong.
  set_tests_properties(${wine_tests} PROPERTIES FIXTURES_REQUIRED wine_programs TIMEOUT 400
    LABELS wine RESOURCE_LOCK wine_prefix ENVIRONMENT "TOLVIK_WINE_CACHE=${CMAKE_BINARY_DIR}/wine-cache")
endif()
