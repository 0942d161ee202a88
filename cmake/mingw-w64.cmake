# What the two toolchain files share: Debian's mingw-w64 compilers of the
# posix threading variant (which GoogleTest needs) for CMAKE_SYSTEM_PROCESSOR,
# its sysroot, and Wine to run what the tree builds (wine-run.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(gameport_triplet ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)

set(CMAKE_C_COMPILER ${gameport_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${gameport_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${gameport_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${gameport_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
