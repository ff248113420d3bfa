# Runs at install time (from cmake/install.cmake): installs the set of written
# files (desktop entry, launcher, manual pages, metainfo, changelog) that the
# build wrote for the prefix being installed to. A prefix given only to the
# install (cmake --install --prefix DIR) gets its set written now, by the same
# command as the build's, in a folder of its own (installs may run side by
# side), which goes once they are installed. DESTDIR, when set, stages the
# files without changing their paths.

string(REGEX REPLACE "(.)/+$" "\\1" _prefix "${CMAKE_INSTALL_PREFIX}")
set(_written_now OFF)
if(_prefix STREQUAL QUELLAR_BUILD_PREFIX)
  set(_dir "${QUELLAR_INSTALLED_DIR}/prefix")
elseif(_prefix STREQUAL QUELLAR_PACKAGE_PREFIX)
  set(_dir "${QUELLAR_INSTALLED_DIR}/package")
else()
  string(MD5 _id "$ENV{DESTDIR}|${_prefix}")
  set(_dir "${QUELLAR_INSTALLED_DIR}/other-${_id}")
  set(_written_now ON)
  message(STATUS "Writing the desktop entry, launcher, manual pages and metainfo for ${_prefix}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" ${QUELLAR_WRITE_ARGS} "-DQUELLAR_PREFIX=${_prefix}" "-DQUELLAR_OUT_DIR=${_dir}"
            -P "${CMAKE_CURRENT_LIST_DIR}/write_installed_files.cmake"
    RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "Writing the installed files for ${_prefix} failed: ${_rc}")
  endif()
endif()

# A folder below the prefix, or an absolute one as it is.
function(quellar_install_written sub file type)
  if(IS_ABSOLUTE "${sub}")
    set(_dest "${sub}")
  else()
    set(_dest "${_prefix}/${sub}")
  endif()
  file(INSTALL DESTINATION "${_dest}" TYPE ${type} FILES "${_dir}/${file}")
endfunction()

quellar_install_written("${QUELLAR_BINDIR}" quellar PROGRAM)
quellar_install_written("${QUELLAR_APPS_SUBDIR}" "${QUELLAR_APP_ID}.desktop" FILE)
quellar_install_written("${QUELLAR_METAINFO_SUBDIR}" "${QUELLAR_APP_ID}.metainfo.xml" FILE)
quellar_install_written("${QUELLAR_MAN1_SUBDIR}" quellar.1.gz FILE)
quellar_install_written("${QUELLAR_MAN1_SUBDIR}" quellar-data.1.gz FILE)
quellar_install_written("${QUELLAR_DOC_SUBDIR}" changelog.gz FILE)

# What lintian is told about the package (a system install in the package's
# prefix has it too).
if(_prefix STREQUAL QUELLAR_PACKAGE_PREFIX)
  file(INSTALL DESTINATION "${_prefix}/share/lintian/overrides" TYPE FILE
       FILES "${QUELLAR_SOURCE_DIR}/packaging/lintian-overrides" RENAME quellar)
endif()

if(_written_now)
  file(REMOVE_RECURSE "${_dir}")
endif()
