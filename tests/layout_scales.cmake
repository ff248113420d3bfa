# The layout tests again at two more desktop scales: windows and fonts grow
# together, and every text must still fit and no control overlap another.
if(QUELLAR_BUILD_UI AND TARGET quellar_ui_tests)
  foreach(scale 0.8 1.5)
    add_test(NAME LayoutAtScale${scale} COMMAND quellar_ui_tests --gtest_filter=Layout*)
    set_tests_properties(LayoutAtScale${scale} PROPERTIES
      ENVIRONMENT "${QUELLAR_TEST_ENV};QT_SCALE_FACTOR=${scale}")
  endforeach()
endif()
# The windows on a 1366 × 768 laptop screen at a desktop scale of 125 %, where
# the table and help windows are larger than the screen.
if(QUELLAR_BUILD_UI AND TARGET quellar_ui_tests)
  add_test(NAME ScreenFitOnALaptopAt125 COMMAND quellar_ui_tests --gtest_filter=ScreenFit*:Layout*)
  set_tests_properties(ScreenFitOnALaptopAt125 PROPERTIES ENVIRONMENT
    "LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures/screens/laptop.json;QT_SCALE_FACTOR=1.25")
endif()
# A 1280 × 720 screen at 200 %: the main window and the selection dialog are
# too wide for it but not too high, so they scroll across only.
if(QUELLAR_BUILD_UI AND TARGET quellar_ui_tests)
  add_test(NAME ScreenFitOnASmallScreenAt200 COMMAND quellar_ui_tests --gtest_filter=ScreenFit*)
  set_tests_properties(ScreenFitOnASmallScreenAt200 PROPERTIES ENVIRONMENT
    "LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures/screens/small.json;QT_SCALE_FACTOR=2")
endif()
# A 640 × 480 screen at 300 %, smaller than every window's least size.
if(QUELLAR_BUILD_UI AND TARGET quellar_ui_tests)
  add_test(NAME ScreenFitOnATinyScreenAt300 COMMAND quellar_ui_tests --gtest_filter=ScreenFit.NoWindow*:ScreenFit.TheKeyboard*)
  set_tests_properties(ScreenFitOnATinyScreenAt300 PROPERTIES ENVIRONMENT
    "LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures/screens/tiny.json;QT_SCALE_FACTOR=3")
endif()
