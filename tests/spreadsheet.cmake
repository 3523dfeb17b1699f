# The Linux tolvik's clipboard text pasted into LibreOffice Calc (headless) and compared cell for
# cell with the drawn tables (tests/e2e/spreadsheet_calc.py); a CI stage of its own.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME spreadsheet.calc_paste
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/spreadsheet_calc.py
    $<TARGET_FILE:tolvik>)
set_tests_properties(spreadsheet.calc_paste PROPERTIES TIMEOUT 600 LABELS spreadsheet)
