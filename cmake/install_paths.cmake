# For the install-time scripts: the absolute path of a folder below the prefix
# being installed to (an absolute folder stays as it is).
function(quellar_full_path sub out)
  if(IS_ABSOLUTE "${sub}")
    set(${out} "${sub}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${sub}" PARENT_SCOPE)
  endif()
endfunction()
