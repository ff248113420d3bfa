# Installation as a desktop program, and a Debian package of the same tree.
# The program reads its data from its working directory: the launcher bin/quellar
# starts it in the installed data folder unless the current one holds a verb
# list, and the desktop entry starts it in the data folder.

include(GNUInstallDirs)

set(QUELLAR_INSTALL_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/quellar)
# The program itself, private to the package; bin/quellar starts it.
set(QUELLAR_INSTALL_PROGRAM_SUBDIR lib/quellar)
set(QUELLAR_INSTALL_DOC_SUBDIR ${CMAKE_INSTALL_DATADIR}/doc/quellar)
# The package installs below /usr, whatever prefix the build is for.
set(QUELLAR_PACKAGE_PREFIX /usr)

install(TARGETS quellar-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quellar RUNTIME DESTINATION ${QUELLAR_INSTALL_PROGRAM_SUBDIR})
# The compilers' version notes (.comment) are of no use in a shipped program,
# and Debian strips them (lintian: binary-has-unneeded-section); the programs
# leave the build without them, so no install or package carries them.
foreach(target quellar quellar-data)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:${target}>
    VERBATIM)
endforeach()

install(FILES data/verbs.txt data/conj.txt data/help.txt DESTINATION ${QUELLAR_INSTALL_DATA_SUBDIR})
install(DIRECTORY data/verbs/ DESTINATION ${QUELLAR_INSTALL_DATA_SUBDIR}/verbs FILES_MATCHING PATTERN "*.ini")

install(FILES packaging/${QUELLAR_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The licence, where Debian keeps it.
install(FILES packaging/copyright DESTINATION ${QUELLAR_INSTALL_DOC_SUBDIR})

# --- the files written for a prefix -----------------------------------------------
# The desktop entry, the launcher and the manual pages name absolute installed
# paths. The build writes them, with the AppStream data and the changelog, for
# the prefix it is configured for (build/installed/prefix) and for the
# package's (build/installed/package); an install takes the set written for
# its prefix (cmake/install_written_files.cmake).
set(QUELLAR_WRITTEN_FILES
  ${QUELLAR_APP_ID}.desktop quellar quellar.1.gz quellar-data.1.gz ${QUELLAR_APP_ID}.metainfo.xml changelog.gz)
set(QUELLAR_WRITE_ARGS
  -DQUELLAR_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}
  -DQUELLAR_BINDIR=${CMAKE_INSTALL_BINDIR}
  -DQUELLAR_DATA_SUBDIR=${QUELLAR_INSTALL_DATA_SUBDIR}
  -DQUELLAR_PROGRAM_SUBDIR=${QUELLAR_INSTALL_PROGRAM_SUBDIR}
  -DQUELLAR_APP_ID=${QUELLAR_APP_ID}
  -DPROJECT_VERSION=${PROJECT_VERSION}
  -DQUELLAR_RELEASE_MONTH=${QUELLAR_RELEASE_MONTH}
  -DQUELLAR_RELEASE_DATE=${QUELLAR_RELEASE_DATE})
set(QUELLAR_WRITE_DEPENDS
  cmake/write_installed_files.cmake
  packaging/${QUELLAR_APP_ID}.desktop.in packaging/quellar.sh.in
  packaging/man/quellar.1.in packaging/man/quellar-data.1.in
  packaging/${QUELLAR_APP_ID}.metainfo.xml.in packaging/changelog)

# Writes the set for prefix into build/installed/name; its files go to out.
function(quellar_write_files prefix name out)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/installed/${name})
  list(TRANSFORM QUELLAR_WRITTEN_FILES PREPEND ${dir}/ OUTPUT_VARIABLE outputs)
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} ${QUELLAR_WRITE_ARGS} -DQUELLAR_PREFIX=${prefix} -DQUELLAR_OUT_DIR=${dir}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/write_installed_files.cmake
    DEPENDS ${QUELLAR_WRITE_DEPENDS}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Writing the desktop entry, launcher, manual pages and metainfo for ${prefix}"
    VERBATIM)
  set(${out} ${outputs} PARENT_SCOPE)
endfunction()

# A prefix without its trailing slashes, so that /usr/ is /usr.
string(REGEX REPLACE "(.)/+$" "\\1" QUELLAR_BUILD_PREFIX "${CMAKE_INSTALL_PREFIX}")
quellar_write_files("${QUELLAR_BUILD_PREFIX}" prefix QUELLAR_BUILD_PREFIX_FILES)
if(QUELLAR_BUILD_PREFIX STREQUAL QUELLAR_PACKAGE_PREFIX)
  set(QUELLAR_PACKAGE_PREFIX_FILES)
else()
  quellar_write_files("${QUELLAR_PACKAGE_PREFIX}" package QUELLAR_PACKAGE_PREFIX_FILES)
endif()
add_custom_target(quellar_installed_files ALL DEPENDS ${QUELLAR_BUILD_PREFIX_FILES} ${QUELLAR_PACKAGE_PREFIX_FILES})

install(CODE "
  set(QUELLAR_BUILD_PREFIX \"${QUELLAR_BUILD_PREFIX}\")
  set(QUELLAR_PACKAGE_PREFIX \"${QUELLAR_PACKAGE_PREFIX}\")
  set(QUELLAR_SOURCE_DIR \"${CMAKE_CURRENT_SOURCE_DIR}\")
  set(QUELLAR_INSTALLED_DIR \"${CMAKE_CURRENT_BINARY_DIR}/installed\")
  set(QUELLAR_WRITE_ARGS \"${QUELLAR_WRITE_ARGS}\")
  set(QUELLAR_APP_ID \"${QUELLAR_APP_ID}\")
  set(QUELLAR_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(QUELLAR_MAN1_SUBDIR \"${CMAKE_INSTALL_MANDIR}/man1\")
  set(QUELLAR_APPS_SUBDIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  set(QUELLAR_METAINFO_SUBDIR \"${CMAKE_INSTALL_DATADIR}/metainfo\")
  set(QUELLAR_DOC_SUBDIR \"${QUELLAR_INSTALL_DOC_SUBDIR}\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/install_written_files.cmake\")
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
set(CPACK_PACKAGING_INSTALL_PREFIX ${QUELLAR_PACKAGE_PREFIX})
# Staged with DESTDIR, the install's prefix is the package's own (/usr), for
# which the build has written its files.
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
# The source package (cpack --config CPackSourceConfig.cmake) holds the
# sources as a clone has them: no build trees, no Git data, none of the files
# .gitignore names.
# Written into the CPack configuration as they stand here.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME quellar-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES
  "/\\.git/" "/\\.git$" "/build/" "/build-[^/]*/" "/fuzz/corpus-[^/]*/" "/fuzz/crash-[^/]*$"
  "\\.swp$" "/\\.cache/" "/compile_commands\\.json$")
# A build tree of another name inside the sources is left out too.
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" QUELLAR_BINARY_DIR_PATTERN "${CMAKE_BINARY_DIR}")
list(APPEND CPACK_SOURCE_IGNORE_FILES "^${QUELLAR_BINARY_DIR_PATTERN}/")
include(CPack)
