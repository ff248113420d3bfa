# What a screen reader hears of an exercise, through AT-SPI: the program on an
# X server of the test's own, without a window manager, in a D-Bus session of
# its own, worked by synthesised key presses.
if(QUELLAR_BUILD_UI)
  add_test(NAME SpokenThroughAtSpi
    COMMAND dbus-run-session -- /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/tests/atspi/spoken_focus.py
            $<TARGET_FILE:quellar> ${CMAKE_CURRENT_SOURCE_DIR}/data)
  # Alone, after the others: a loaded machine loses synthesised keys.
  set_tests_properties(SpokenThroughAtSpi PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)
endif()
