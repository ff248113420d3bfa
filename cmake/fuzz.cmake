# libFuzzer targets (fuzz/*.cpp), one executable each. The core is built with
# the same coverage and sanitizer instrumentation, so that findings in it are
# seen; fuzz/run.sh configures a separate tree for this with clang.

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "QUELLAR_FUZZ needs clang (configure with CC=clang CXX=clang++)")
endif()

set(QUELLAR_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
foreach(library quellar_core quellar_tools)
  target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link ${QUELLAR_FUZZ_SANITIZERS})
endforeach()
# Whatever links the instrumented core needs the sanitizer runtimes.
target_link_options(quellar_core INTERFACE -fsanitize=address,undefined)

file(GLOB QUELLAR_FUZZ_SOURCES CONFIGURE_DEPENDS fuzz/fuzz_*.cpp)
foreach(source ${QUELLAR_FUZZ_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer ${QUELLAR_FUZZ_SANITIZERS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer ${QUELLAR_FUZZ_SANITIZERS})
  # fuzz_data_tool runs the data tool's commands; the others need the core only.
  target_link_libraries(${name} PRIVATE quellar_core quellar_tools)
  list(APPEND QUELLAR_FUZZ_TARGETS ${name})
endforeach()
add_custom_target(fuzz_targets DEPENDS ${QUELLAR_FUZZ_TARGETS})
