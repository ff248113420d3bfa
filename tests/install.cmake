# The installed tree and the Debian package, checked after the build.
if(QUELLAR_BUILD_UI)
  add_test(NAME Install
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install_check.sh ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR}
            ${PROJECT_VERSION} "${QUELLAR_RELEASE_MONTH}" ${QUELLAR_RELEASE_DATE} ${QUELLAR_APP_ID})
  add_test(NAME Package
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/package_check.sh ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR}
            ${PROJECT_VERSION} "${QUELLAR_RELEASE_MONTH}" ${QUELLAR_RELEASE_DATE} ${QUELLAR_APP_ID}
            $<IF:$<BOOL:${QUELLAR_HARDENED}>,hardened,unhardened>)
  set_tests_properties(Install Package PROPERTIES ENVIRONMENT "${QUELLAR_TEST_ENV}")
endif()
