# Runs at install time (from cmake/install.cmake): writes the desktop entry with
# the absolute paths of the prefix being installed to. DESTDIR, when set,
# stages the files without changing the paths written into them.

include("${CMAKE_CURRENT_LIST_DIR}/install_paths.cmake")

quellar_full_path("${QUELLAR_BINDIR}" _bindir)
quellar_full_path("${QUELLAR_DATA_SUBDIR}" QUELLAR_DESKTOP_PATH)
quellar_full_path("${QUELLAR_APPS_SUBDIR}" _appsdir)
# A string value of a desktop entry escapes its backslashes.
string(REPLACE "\\" "\\\\" QUELLAR_DESKTOP_PATH "${QUELLAR_DESKTOP_PATH}")

# Exec= splits at blanks and gives meaning to a few characters; a plain path
# goes as is, one with blanks in quotes, and one that would need escapes falls
# back to the name looked up in PATH.
set(QUELLAR_DESKTOP_EXEC "${_bindir}/quellar")
if(QUELLAR_DESKTOP_EXEC MATCHES "[\"`$\\%\n]")
  message(WARNING "The program path ${QUELLAR_DESKTOP_EXEC} cannot be written into a desktop entry; "
                  "it will start \"quellar\" from PATH.")
  set(QUELLAR_DESKTOP_EXEC quellar)
elseif(NOT QUELLAR_DESKTOP_EXEC MATCHES "^[A-Za-z0-9/._+-]+$")
  set(QUELLAR_DESKTOP_EXEC "\"${QUELLAR_DESKTOP_EXEC}\"")
endif()

set(_desktop "$ENV{DESTDIR}${_appsdir}/quellar.desktop")
message(STATUS "Installing: ${_desktop}")
configure_file("${QUELLAR_DESKTOP_IN}" "${_desktop}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_desktop}")
