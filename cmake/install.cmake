# Installation as a desktop program, and a Debian package of the same tree.
# The program reads its data from its working directory, so the desktop entry
# starts it in the installed data folder.

include(GNUInstallDirs)

set(QUELLAR_APP_ID io.github.quellar.Quellar)
set(QUELLAR_INSTALL_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/quellar)

install(TARGETS quellar quellar-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES data/verbs.txt data/conj.txt data/help.txt DESTINATION ${QUELLAR_INSTALL_DATA_SUBDIR})
install(DIRECTORY data/verbs/ DESTINATION ${QUELLAR_INSTALL_DATA_SUBDIR}/verbs FILES_MATCHING PATTERN "*.ini")

install(FILES packaging/quellar.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/${QUELLAR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop entry names absolute paths, which are only known once the prefix
# is (cmake --install --prefix, or the package's prefix), so it is written at
# install time by cmake/install_desktop.cmake.
install(CODE "
  set(QUELLAR_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(QUELLAR_DATA_SUBDIR \"${QUELLAR_INSTALL_DATA_SUBDIR}\")
  set(QUELLAR_APPS_SUBDIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  set(QUELLAR_DESKTOP_IN \"${CMAKE_CURRENT_SOURCE_DIR}/packaging/quellar.desktop.in\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/install_desktop.cmake\")
")

# --- Debian package (cpack -G DEB) -------------------------------------------
set(CPACK_PACKAGE_NAME quellar)
set(CPACK_PACKAGE_VENDOR "The Quellar developers")
set(CPACK_PACKAGE_CONTACT "The Quellar developers <quellar@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Conjugation trainer for Spanish verbs ending in -er")
set(CPACK_PACKAGE_DESCRIPTION "Quellar asks conjugation questions about Spanish -er verbs, checks each typed answer\n\
exactly and keeps a score; it also shows the full conjugation table of its 100 verbs.")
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
include(CPack)
