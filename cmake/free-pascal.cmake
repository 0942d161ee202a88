# Free Pascal programs for this tree's architecture: the i386-win32 cross
# compiler (x86) or the native ppcx64 (x64), with a Windows RTL that
# scripts/fpc-windows.sh builds once into the checkout's build/fpc and reuses
# across build trees.
#   gameport_pascal_program(NAME SOURCE)  compiles SOURCE against the generated
#                                         unit gameport.pas into
#                                         GAMEPORT_BIN_DIR/NAME.exe
# GAMEPORT_FPC_FOUND tells whether Free Pascal is there at all.
find_program(GAMEPORT_PPCX64 ppcx64)
find_program(GAMEPORT_FPCMAKE fpcmake)
set(GAMEPORT_FPC_DIR ${PROJECT_SOURCE_DIR}/build/fpc CACHE PATH "Where Free Pascal for Windows is built")
if(GAMEPORT_PPCX64 AND GAMEPORT_FPCMAKE)
  set(GAMEPORT_FPC_FOUND TRUE)
else()
  set(GAMEPORT_FPC_FOUND FALSE)
  message(STATUS "Free Pascal (ppcx64, fpcmake) not found: the Pascal programs are not built")
  return()
endif()

if(GAMEPORT_ARCH STREQUAL x86)
  set(fpc_target i386-win32)
  set(GAMEPORT_FPC ${GAMEPORT_FPC_DIR}/ppcross386)
  set(fpc_os -Twin32)
else()
  set(fpc_target x86_64-win64)
  set(GAMEPORT_FPC ${GAMEPORT_PPCX64})
  set(fpc_os -Twin64)
endif()

set(fpc_ready ${GAMEPORT_FPC_DIR}/${fpc_target}.built)
add_custom_command(OUTPUT ${fpc_ready}
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/fpc-windows.sh ${fpc_target} ${GAMEPORT_FPC_DIR}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/fpc-windows.sh
  COMMENT "Free Pascal for ${fpc_target} (built once into ${GAMEPORT_FPC_DIR})")
add_custom_target(gameport_fpc DEPENDS ${fpc_ready})

# -n leaves out the host's fpc.cfg, written for x86_64-linux; -Sew makes a
# warning fatal, in the generated unit too.
set(GAMEPORT_FPC_OPTIONS -n ${fpc_os} -Fu${GAMEPORT_FPC_DIR}/units/${fpc_target} -Sew -vewn)

function(gameport_pascal_program name source)
  set(exe ${GAMEPORT_BIN_DIR}/${name}.exe)
  # Each program compiles the unit into a folder of its own, so that two
  # programs built at once never write one gameport.ppu.
  set(objects ${CMAKE_CURRENT_BINARY_DIR}/${name}.fpc)
  get_filename_component(unit_dir ${GAMEPORT_PASCAL_UNIT} DIRECTORY)
  add_custom_command(OUTPUT ${exe}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${objects}
    COMMAND ${GAMEPORT_FPC} ${GAMEPORT_FPC_OPTIONS} -Fu${unit_dir} -FU${objects} -o${exe} ${source}
    DEPENDS ${source} ${GAMEPORT_PASCAL_UNIT} ${fpc_ready}
    COMMENT "Compiling ${name}.exe with Free Pascal"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${exe})
  add_dependencies(${name} gameport_generes gameport_fpc gameport)
endfunction()
