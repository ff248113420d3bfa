# Installation as a desktop program, and a Debian package of the same tree.
# The program reads its data from its working directory: the launcher bin/quellar
# starts it in the installed data folder unless the current one holds a verb
# list, and the desktop entry starts it in the data folder.

include(GNUInstallDirs)

set(QUELLAR_APP_ID io.github.quellar.Quellar)
set(QUELLAR_INSTALL_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/quellar)
# The program itself, private to the package; bin/quellar starts it.
set(QUELLAR_INSTALL_PROGRAM_SUBDIR lib/quellar)
set(QUELLAR_INSTALL_DOC_SUBDIR ${CMAKE_INSTALL_DATADIR}/doc/quellar)

install(TARGETS quellar-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quellar RUNTIME DESTINATION ${QUELLAR_INSTALL_PROGRAM_SUBDIR})

install(FILES data/verbs.txt data/conj.txt data/help.txt DESTINATION ${QUELLAR_INSTALL_DATA_SUBDIR})
install(DIRECTORY data/verbs/ DESTINATION ${QUELLAR_INSTALL_DATA_SUBDIR}/verbs FILES_MATCHING PATTERN "*.ini")

install(FILES packaging/quellar.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(packaging/${QUELLAR_APP_ID}.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/${QUELLAR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${QUELLAR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The licence and the history, where Debian keeps them; a native package has
# its Debian changelog as changelog.gz, written by cmake/install_docs.cmake.
install(FILES packaging/copyright DESTINATION ${QUELLAR_INSTALL_DOC_SUBDIR})

# The desktop entry, the launcher and the manual pages name absolute paths,
# which are only known once the prefix is (cmake --install --prefix, or the
# package's prefix), so they are written at install time.
install(CODE "
  set(QUELLAR_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(QUELLAR_DATA_SUBDIR \"${QUELLAR_INSTALL_DATA_SUBDIR}\")
  set(QUELLAR_PROGRAM_SUBDIR \"${QUELLAR_INSTALL_PROGRAM_SUBDIR}\")
  set(QUELLAR_MAN1_SUBDIR \"${CMAKE_INSTALL_MANDIR}/man1\")
  set(QUELLAR_DOC_SUBDIR \"${QUELLAR_INSTALL_DOC_SUBDIR}\")
  set(QUELLAR_APPS_SUBDIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  set(QUELLAR_DESKTOP_IN \"${CMAKE_CURRENT_SOURCE_DIR}/packaging/quellar.desktop.in\")
  set(QUELLAR_LAUNCHER_IN \"${CMAKE_CURRENT_SOURCE_DIR}/packaging/quellar.sh.in\")
  set(QUELLAR_MAN_SOURCE_DIR \"${CMAKE_CURRENT_SOURCE_DIR}/packaging/man\")
  set(QUELLAR_DOCS_WORKDIR \"${CMAKE_CURRENT_BINARY_DIR}/docs\")
  set(QUELLAR_CHANGELOG \"${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(QUELLAR_RELEASE_MONTH \"${QUELLAR_RELEASE_MONTH}\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/install_desktop.cmake\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/install_launcher.cmake\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/install_docs.cmake\")
")

# --- Debian package (cpack -G DEB) -------------------------------------------
set(CPACK_PACKAGE_NAME quellar)
set(CPACK_PACKAGE_VENDOR "The Quellar developers")
set(CPACK_PACKAGE_CONTACT "The Quellar developers <quellar@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Conjugation trainer for Spanish verbs ending in -er")
set(CPACK_PACKAGE_DESCRIPTION "Quellar asks conjugation questions about Spanish -er verbs, checks each\n\
typed answer exactly and keeps a score; it also shows the full conjugation\n\
table of its 100 verbs.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The desktop entry is written from CMAKE_INSTALL_PREFIX; with DESTDIR staging
# that prefix is the package's own (/usr), not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for Liberation Sans (a wider sans lets texts run
# out of their boxes). The window icon is built in as plain pixels, so no SVG
# engine is needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
include(CPack)
