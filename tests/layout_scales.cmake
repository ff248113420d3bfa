# The layout tests again at two more desktop scales: windows and fonts grow
# together, and every text must still fit and no control overlap another.
if(QUELLAR_BUILD_UI AND TARGET quellar_ui_tests)
  foreach(scale 0.8 1.5)
    add_test(NAME LayoutAtScale${scale} COMMAND quellar_ui_tests --gtest_filter=Layout*)
    set_tests_properties(LayoutAtScale${scale} PROPERTIES
      ENVIRONMENT "${QUELLAR_TEST_ENV};QT_SCALE_FACTOR=${scale}")
  endforeach()
endif()
