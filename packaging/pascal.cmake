# The Pascal unit gameport.pas of the host kit, made from the export table.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(GAMEPORT_PASCAL_UNIT ${CMAKE_BINARY_DIR}/hostkit/gameport.pas CACHE INTERNAL "The generated Pascal unit")
set(table ${PROJECT_SOURCE_DIR}/exports/gameport.json)
set(generateur ${CMAKE_CURRENT_SOURCE_DIR}/generateurs/pascal.py)
add_custom_command(OUTPUT ${GAMEPORT_PASCAL_UNIT}
  COMMAND Python3::Interpreter ${generateur} ${table} ${GAMEPORT_PASCAL_UNIT}
  DEPENDS ${table} ${generateur}
  COMMENT "Generating the Pascal unit gameport.pas")
add_custom_target(gameport_pascal ALL DEPENDS ${GAMEPORT_PASCAL_UNIT})
