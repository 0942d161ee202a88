# cmake -DENTETE=gameport.h -DSORTIE=file.c -P liaisons.cmake
# Writes a C unit that takes the address of every function gameport.h declares,
# through the import table: compiled, its undefined symbols are the decorated
# names a compiler emits for the header's declarations, and at run time each
# address can be compared with the DLL's export of the same name.
file(STRINGS ${ENTETE} lignes REGEX "^GAMEPORT_API ")
set(corps "")
set(nombre 0)
foreach(ligne IN LISTS lignes)
  if(NOT ligne MATCHES "GAMEPORT_(REGISTER|STDCALL|CDECL) ([a-z]+)\\(")
    message(FATAL_ERROR "gameport.h: declaration not understood: ${ligne}")
  endif()
  string(APPEND corps "  t[n].nom = \"${CMAKE_MATCH_2}\"; t[n++].adresse = (uintptr_t)&${CMAKE_MATCH_2};\n")
  math(EXPR nombre "${nombre} + 1")
endforeach()
file(WRITE ${SORTIE}.tmp
"/* Made from gameport.h by liaisons.cmake: its ${nombre} declarations. */
#define GAMEPORT_API __declspec(dllimport)
#include \"gameport.h\"
#include \"liaisons.h\"

unsigned gameport_liaisons(struct gameport_liaison* t) {
  unsigned n = 0;
${corps}  return n;
}
")
# Rewritten only when it changes, so that nothing downstream rebuilds for nothing.
configure_file(${SORTIE}.tmp ${SORTIE} COPYONLY)
file(REMOVE ${SORTIE}.tmp)
