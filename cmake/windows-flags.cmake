# Flags for everything the cross build makes.
# GCC 12 reports false -Wrestrict overlaps inside std::string's operator+ at -O2.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wno-restrict)
# Programs and tests carry their C++ runtime inside: they run on a Windows that has
# none of the toolchain's DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)

# The architecture this tree builds for, as the host kit names its folders.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(GAMEPORT_ARCH x64)
else()
  set(GAMEPORT_ARCH x86)
endif()

# Everything that goes into the DLL: no exceptions, no RTTI, nothing that needs
# the C runtime's start-up code. In 32 bits no unwind tables are needed; in 64
# bits they are what lets an access violation inside an export reach the
# host's own handler, so they stay.
set(GAMEPORT_DLL_FLAGS -O2 -falign-functions=32 -mstringop-strategy=unrolled_loop -fno-exceptions -fno-rtti -fno-stack-protector)
if(GAMEPORT_ARCH STREQUAL x86)
  list(APPEND GAMEPORT_DLL_FLAGS -fno-asynchronous-unwind-tables)
endif()

# The DLL and every Windows program of one architecture sit in one folder, so
# each finds the DLL beside itself, as a host does.
set(GAMEPORT_BIN_DIR ${CMAKE_BINARY_DIR}/bin/${GAMEPORT_ARCH})
