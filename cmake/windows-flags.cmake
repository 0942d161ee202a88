# Flags for everything the cross build makes.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
# Programs and tests carry their C++ runtime inside: they run on a Windows that has
# none of the toolchain's DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)

# Everything that goes into the DLL: no exceptions, no RTTI, nothing that needs
# the C runtime's start-up code.
set(GAMEPORT_DLL_FLAGS -O2 -mstringop-strategy=unrolled_loop -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables -fno-stack-protector)

# The DLL and every Windows program sit in one folder, so each finds the DLL
# beside itself, as a host does.
set(GAMEPORT_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
