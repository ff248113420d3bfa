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

foreach(name fuzz_data_tool fuzz_forms fuzz_ini_file fuzz_verb_list)
  add_executable(${name} fuzz/${name}.cpp fuzz/fuzz_support.h)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer ${QUELLAR_FUZZ_SANITIZERS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer ${QUELLAR_FUZZ_SANITIZERS})
  # fuzz_data_tool runs the data tool's commands; the others need the core only.
  target_link_libraries(${name} PRIVATE quellar_core quellar_tools quellar_options)
  list(APPEND QUELLAR_FUZZ_TARGETS ${name})
endforeach()
add_custom_target(fuzz_targets DEPENDS ${QUELLAR_FUZZ_TARGETS})
