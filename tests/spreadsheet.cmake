# The Linux tolvik's clipboard text pasted into LibreOffice Calc (headless) and compared cell for
# cell with the drawn tables (tests/e2e/spreadsheet_calc.py); a CI stage of its own.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME spreadsheet.calc_paste
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/spreadsheet_calc.py
    $<TARGET_FILE:tolvik>)
set_tests_properties(spreadsheet.calc_paste PROPERTIES TIMEOUT 600 LABELS spreadsheet)

# The HTML clipboard block pasted into Calc through UNO (insertTransferable, "HTML Format") and
# read back cell for cell (tests/e2e/html_paste_calc.py); needs Debian's python3 with uno.
add_executable(html_fixture support/html_fixture.cpp)
target_link_libraries(html_fixture PRIVATE tolvik_app)
add_test(NAME spreadsheet.calc_html_paste
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/html_paste_calc.py
    $<TARGET_FILE:html_fixture>)
set_tests_properties(spreadsheet.calc_html_paste PROPERTIES TIMEOUT 600 LABELS spreadsheet)

# Sheets built in Calc through UNO (merges, two-line cells, codes), Calc's own HTML drawn by
# tolvik-draw, the drawing exported by tolvik and pasted back into Calc (tests/e2e/calc_html_draw.py).
add_test(NAME spreadsheet.calc_html_draw
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/calc_html_draw.py
    $<TARGET_FILE:tolvik-draw> $<TARGET_FILE:tolvik>)
set_tests_properties(spreadsheet.calc_html_draw PROPERTIES TIMEOUT 600 LABELS spreadsheet)

# Drawn tables with the troubles real drawings have (pictures in cells, doubled and offset lines,
# tick marks, chamfered boxes, three of the real tables beside the project) read by tolvik with
# the shape box ticked and pasted into Calc (tests/e2e/calc_drawn_tables.py).
add_test(NAME spreadsheet.calc_drawn_tables
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/calc_drawn_tables.py
    $<TARGET_FILE:tolvik> ${CMAKE_SOURCE_DIR})
set_tests_properties(spreadsheet.calc_drawn_tables PROPERTIES TIMEOUT 600 LABELS spreadsheet)
