# cmake -DOBJDUMP=objdump -DDLL=gameport.dll -P entry-point.cmake
# Fails the build when the DLL has no entry point.
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
if(NOT headers MATCHES "AddressOfEntryPoint[ \t]+([0-9a-fA-F]+)")
  message(FATAL_ERROR "${DLL}: objdump shows no AddressOfEntryPoint")
endif()
if(CMAKE_MATCH_1 MATCHES "^0+$")
  message(FATAL_ERROR "${DLL} has no entry point: the linker did not find the entry symbol")
endif()
