# The release this tree builds, from project(VERSION) and QUELLAR_RELEASE_DATE:
# the About box, the metainfo, the package and the manual pages all take it
# from here. Gives QUELLAR_RELEASE_MONTH ("December 2026") and the target
# quellar_version, whose header qlr_version.h holds both.

if(NOT QUELLAR_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "QUELLAR_RELEASE_DATE is \"${QUELLAR_RELEASE_DATE}\", not YYYY-MM-DD")
endif()
set(_year ${CMAKE_MATCH_1})
math(EXPR _month_index "${CMAKE_MATCH_2} - 1")
set(_months January February March April May June July August September October November December)
list(GET _months ${_month_index} _month)
set(QUELLAR_RELEASE_MONTH "${_month} ${_year}")

configure_file(cmake/qlr_version.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/qlr_version.h @ONLY)
add_library(quellar_version INTERFACE)
target_include_directories(quellar_version INTERFACE ${CMAKE_CURRENT_BINARY_DIR}/generated)
