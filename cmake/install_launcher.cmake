# Runs at install time (from cmake/install.cmake): writes bin/quellar, the
# launcher of the program in QUELLAR_PROGRAM_SUBDIR, with the absolute paths of
# the prefix being installed to. DESTDIR, when set, only stages the file.

include("${CMAKE_CURRENT_LIST_DIR}/install_paths.cmake")

# A word for sh: in single quotes, each quote in it written as '\''.
function(quellar_sh_quote text out)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

quellar_full_path("${QUELLAR_BINDIR}" _bindir)
quellar_full_path("${QUELLAR_DATA_SUBDIR}" _datadir)
quellar_full_path("${QUELLAR_PROGRAM_SUBDIR}" _progdir)
quellar_sh_quote("${_datadir}" QUELLAR_LAUNCH_DATADIR)
quellar_sh_quote("${_progdir}/quellar" QUELLAR_LAUNCH_PROGRAM)

set(_launcher "$ENV{DESTDIR}${_bindir}/quellar")
message(STATUS "Installing: ${_launcher}")
configure_file("${QUELLAR_LAUNCHER_IN}" "${_launcher}" @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_launcher}")
