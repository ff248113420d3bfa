# How every target of the project is compiled and linked, as interface targets
# that each target links, instead of flags for the whole directory:
#   quellar_options     warnings, sanitizers (QUELLAR_SANITIZE) and Debian's
#                       hardening (QUELLAR_HARDENING); every target links it
#   quellar_qt_options  the strict Qt defines; every Qt target gets them
#                       through quellar_forms
# Warnings become errors with CMake's own -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.

option(QUELLAR_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
option(QUELLAR_HARDENING "Build with Debian's hardening: fortify, stack protector, relro, bind-now" ON)

add_library(quellar_options INTERFACE)
target_compile_options(quellar_options INTERFACE -Wall -Wextra -Wshadow)

if(QUELLAR_SANITIZE)
  target_compile_options(quellar_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(quellar_options INTERFACE -fsanitize=address,undefined)
endif()

# What dpkg-buildflags gives a package on Debian 12 with hardening=+all (PIE
# is the compiler's default there). Fortify needs the optimiser, and the
# sanitizers and the fuzzers bring their own checks of the same calls.
set(QUELLAR_HARDENED OFF)
if(QUELLAR_HARDENING AND NOT QUELLAR_SANITIZE AND NOT QUELLAR_FUZZ)
  set(QUELLAR_HARDENED ON)
  target_compile_options(quellar_options INTERFACE
    -fstack-protector-strong -Wformat -Werror=format-security
    $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  target_link_options(quellar_options INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()

# As KDE builds Qt code: no bare signals/slots/emit, no implicit conversion
# between QString and char*, nothing that Qt 6.4 (Debian 12) deprecates. Qt 6.4
# reads QT_DISABLE_DEPRECATED_BEFORE; Qt 6.5 renamed it QT_DISABLE_DEPRECATED_UP_TO.
add_library(quellar_qt_options INTERFACE)
target_compile_definitions(quellar_qt_options INTERFACE
  QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CONTEXTLESS_CONNECT
  QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_DISABLE_DEPRECATED_UP_TO=0x060400)
