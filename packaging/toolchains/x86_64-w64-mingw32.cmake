# A host of the gameport kit cross-built for 64-bit Windows with MinGW-w64:
#
#   cmake -S <project> -B <build> -DCMAKE_TOOLCHAIN_FILE=<kit>/cmake/toolchains/x86_64-w64-mingw32.cmake \
#     -DCMAKE_PREFIX_PATH=<kit>
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
