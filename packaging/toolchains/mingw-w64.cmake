# What the kit's two toolchain files share: a cross build for Windows with the
# MinGW-w64 toolchain of CMAKE_SYSTEM_PROCESSOR (i686 or x86_64) on the PATH,
# Debian's g++-mingw-w64 for instance.
#
# Libraries, headers and packages are looked for under the target's own root
# only, never the build machine's; the kit is one of those roots, so that
# find_package(gameport) finds it through CMAKE_PREFIX_PATH as through
# gameport_DIR. Another toolchain file does the same with
# list(APPEND CMAKE_FIND_ROOT_PATH <kit>).
set(CMAKE_SYSTEM_NAME Windows)
set(_gameport_triplet ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)
set(CMAKE_C_COMPILER ${_gameport_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${_gameport_triplet}-g++)
set(CMAKE_RC_COMPILER ${_gameport_triplet}-windres)

get_filename_component(_gameport_kit "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH /usr/${_gameport_triplet} ${_gameport_kit})
unset(_gameport_kit)
unset(_gameport_triplet)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
