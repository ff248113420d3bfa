# Writes the files that the install puts beside the programs, for one install
# prefix, into one folder: the desktop entry, the launcher bin/quellar and the
# manual pages, which name absolute installed paths, and the AppStream data
# and the changelog. Run by the build (cmake -P, see cmake/install.cmake); an
# install to a prefix the build did not write them for runs it too.
#
# In: QUELLAR_SOURCE_DIR, QUELLAR_OUT_DIR, QUELLAR_PREFIX (absolute), the
# folders QUELLAR_BINDIR, QUELLAR_DATA_SUBDIR and QUELLAR_PROGRAM_SUBDIR (below
# the prefix unless absolute), QUELLAR_APP_ID, PROJECT_VERSION,
# QUELLAR_RELEASE_MONTH and QUELLAR_RELEASE_DATE.

foreach(_var QUELLAR_SOURCE_DIR QUELLAR_OUT_DIR QUELLAR_PREFIX QUELLAR_BINDIR QUELLAR_DATA_SUBDIR
             QUELLAR_PROGRAM_SUBDIR QUELLAR_APP_ID PROJECT_VERSION QUELLAR_RELEASE_MONTH QUELLAR_RELEASE_DATE)
  if("${${_var}}" STREQUAL "")
    message(FATAL_ERROR "write_installed_files.cmake: ${_var} is not set")
  endif()
endforeach()

set(_packaging "${QUELLAR_SOURCE_DIR}/packaging")
set(_readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(_executable ${_readable} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
file(MAKE_DIRECTORY "${QUELLAR_OUT_DIR}")

# The absolute path of a folder below the prefix (an absolute folder stays).
function(quellar_full_path sub out)
  if(IS_ABSOLUTE "${sub}")
    set(${out} "${sub}" PARENT_SCOPE)
  else()
    set(${out} "${QUELLAR_PREFIX}/${sub}" PARENT_SCOPE)
  endif()
endfunction()

# gzip -9n, as Debian has its pages and changelogs: no name, no time stamp.
function(quellar_gzip plain gz)
  execute_process(COMMAND gzip -9n -c "${plain}" OUTPUT_FILE "${gz}" RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "gzip -9n failed on ${plain}: ${_rc}")
  endif()
  file(CHMOD "${gz}" PERMISSIONS ${_readable})
endfunction()

quellar_full_path("${QUELLAR_BINDIR}" _bindir)
quellar_full_path("${QUELLAR_DATA_SUBDIR}" _datadir)
quellar_full_path("${QUELLAR_PROGRAM_SUBDIR}" _progdir)

# --- the desktop entry --------------------------------------------------------
# A string value of a desktop entry escapes its backslashes.
string(REPLACE "\\" "\\\\" QUELLAR_DESKTOP_PATH "${_datadir}")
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
configure_file("${_packaging}/${QUELLAR_APP_ID}.desktop.in" "${QUELLAR_OUT_DIR}/${QUELLAR_APP_ID}.desktop"
  @ONLY FILE_PERMISSIONS ${_readable})

# --- the launcher --------------------------------------------------------------
# A word for sh: in single quotes, each quote in it written as '\''.
function(quellar_sh_quote text out)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()
quellar_sh_quote("${_datadir}" QUELLAR_LAUNCH_DATADIR)
quellar_sh_quote("${_progdir}/quellar" QUELLAR_LAUNCH_PROGRAM)
configure_file("${_packaging}/quellar.sh.in" "${QUELLAR_OUT_DIR}/quellar" @ONLY FILE_PERMISSIONS ${_executable})

# --- the manual pages -------------------------------------------------------------
# roff: a backslash is its escape, a minus sign is written \-, and the path
# goes in double quotes.
set(QUELLAR_MAN_DATADIR "${_datadir}")
string(REPLACE "\\" "\\e" QUELLAR_MAN_DATADIR "${QUELLAR_MAN_DATADIR}")
string(REPLACE "-" "\\-" QUELLAR_MAN_DATADIR "${QUELLAR_MAN_DATADIR}")
string(REPLACE "\"" "\\(dq" QUELLAR_MAN_DATADIR "${QUELLAR_MAN_DATADIR}")
foreach(_page quellar quellar-data)
  configure_file("${_packaging}/man/${_page}.1.in" "${QUELLAR_OUT_DIR}/${_page}.1" @ONLY)
  quellar_gzip("${QUELLAR_OUT_DIR}/${_page}.1" "${QUELLAR_OUT_DIR}/${_page}.1.gz")
endforeach()

# --- the AppStream data and the changelog -------------------------------------------
configure_file("${_packaging}/${QUELLAR_APP_ID}.metainfo.xml.in" "${QUELLAR_OUT_DIR}/${QUELLAR_APP_ID}.metainfo.xml"
  @ONLY FILE_PERMISSIONS ${_readable})
# A native package has its Debian changelog as changelog.gz.
quellar_gzip("${_packaging}/changelog" "${QUELLAR_OUT_DIR}/changelog.gz")
