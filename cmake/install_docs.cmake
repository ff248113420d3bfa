# Runs at install time (from cmake/install.cmake): writes the manual pages,
# which name the installed data folder, and the changelog, both compressed as
# Debian has them (gzip -9n: no name, no time stamp).

include("${CMAKE_CURRENT_LIST_DIR}/install_paths.cmake")

function(quellar_install_gzipped plain destdir)
  get_filename_component(_name "${plain}" NAME)
  set(_gz "$ENV{DESTDIR}${destdir}/${_name}.gz")
  message(STATUS "Installing: ${_gz}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${destdir}")
  execute_process(COMMAND gzip -9n -c "${plain}" OUTPUT_FILE "${_gz}" RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "gzip -9n failed on ${plain}: ${_rc}")
  endif()
  file(CHMOD "${_gz}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${_gz}" PARENT_SCOPE)
endfunction()

quellar_full_path("${QUELLAR_DATA_SUBDIR}" QUELLAR_MAN_DATADIR)
quellar_full_path("${QUELLAR_MAN1_SUBDIR}" _man1dir)
quellar_full_path("${QUELLAR_DOC_SUBDIR}" _docdir)
# Installs run side by side (the tests install and package at once): each
# writes its pages in a folder of its own.
string(MD5 _install_id "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(_workdir "${QUELLAR_DOCS_WORKDIR}/${_install_id}")
# roff: a backslash is its escape, a minus sign is written \-, and the path
# goes in double quotes.
string(REPLACE "\\" "\\e" QUELLAR_MAN_DATADIR "${QUELLAR_MAN_DATADIR}")
string(REPLACE "-" "\\-" QUELLAR_MAN_DATADIR "${QUELLAR_MAN_DATADIR}")
string(REPLACE "\"" "\\(dq" QUELLAR_MAN_DATADIR "${QUELLAR_MAN_DATADIR}")

foreach(_page quellar quellar-data)
  configure_file("${QUELLAR_MAN_SOURCE_DIR}/${_page}.1.in" "${_workdir}/${_page}.1" @ONLY)
  quellar_install_gzipped("${_workdir}/${_page}.1" "${_man1dir}")
endforeach()
quellar_install_gzipped("${QUELLAR_CHANGELOG}" "${_docdir}")
