# run.sh's and test.sh's set-up for a user without root and without sudo.
add_test(NAME SetupWithoutSudo COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/setup_check.sh ${CMAKE_CURRENT_SOURCE_DIR})
# run.sh on a machine without a display.
add_test(NAME RunWithoutDisplay COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/run_display_check.sh ${CMAKE_CURRENT_SOURCE_DIR})
