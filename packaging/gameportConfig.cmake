# The CMake package of the gameport host kit: the imported target
# gameport::gameport, which is gameport.dll, its import library and
# gameport.h, from the kit's folder of the architecture being built (x86 for
# 32-bit programs, x64 for 64-bit ones).
#
#   find_package(gameport 1.1 CONFIG REQUIRED)   # CMAKE_PREFIX_PATH=<kit>, or gameport_DIR=<kit>/cmake
#   target_link_libraries(app PRIVATE gameport::gameport)
#
# The program runs beside the DLL: copy $<TARGET_FILE:gameport::gameport> next
# to it (examples/cmake does so after each build).
get_filename_component(_gameport_kit "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
# Not found, and why; returns from this file.
macro(_gameport_absent pourquoi)
  set(gameport_FOUND FALSE)
  set(gameport_NOT_FOUND_MESSAGE "${pourquoi}")
  return()
endmacro()
if(NOT WIN32)
  _gameport_absent("gameport.dll is a Windows DLL: configure the project for Windows")
endif()
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(_gameport_arch x64)
elseif(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(_gameport_arch x86)
else()
  _gameport_absent("the pointer size is unknown: enable C or C++ before find_package(gameport)")
endif()
if(NOT EXISTS "${_gameport_kit}/${_gameport_arch}/gameport.dll")
  _gameport_absent("this kit has no ${_gameport_arch} DLL: ${_gameport_kit}/${_gameport_arch}/gameport.dll is missing")
endif()

if(NOT TARGET gameport::gameport)
  add_library(gameport::gameport SHARED IMPORTED)
  set_target_properties(gameport::gameport PROPERTIES
    IMPORTED_LOCATION "${_gameport_kit}/${_gameport_arch}/gameport.dll"
    IMPORTED_IMPLIB "${_gameport_kit}/${_gameport_arch}/gameport.lib"
    INTERFACE_INCLUDE_DIRECTORIES "${_gameport_kit}")
endif()
set(gameport_ARCHITECTURE ${_gameport_arch})
unset(_gameport_arch)
unset(_gameport_kit)
