# Cross-builds the Windows programs the Wine tests run (tolvik.exe, tolvik-draw.exe, jwc.exe
# and the test helpers) into BUILD_DIR with the mingw-w64 toolchain; run by the wine.build test.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... [-DWERROR=ON] [-DJOBS=n] -P build_windows.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT JOBS)
  cmake_host_system_information(RESULT JOBS QUERY NUMBER_OF_LOGICAL_CORES)
endif()
if(NOT WERROR)
  set(WERROR OFF)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR}
    -DCMAKE_TOOLCHAIN_FILE=${SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
    -DCMAKE_BUILD_TYPE=Release -DTOLVIK_TESTS=OFF -DTOLVIK_WERROR=${WERROR}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --parallel ${JOBS}
    --target tolvik tolvik-draw jwc clipboard_dump tolvik_probe fit_hook hold_file host_standin
      hold_clipboard load_pieces_check
  COMMAND_ERROR_IS_FATAL ANY)
