# cmake -DNM=nm -DDLLTOOL=dlltool -DOBJET=liaisons.obj -DDEF=out.def -DLIB=gameport.lib -P bibliotheque_import.cmake
# The import library for hosts: every decorated name the header makes a
# compiler emit (_stdea@4, _ea@4, _cea) imports the plain export of gameport.dll.
execute_process(COMMAND ${NM} -u ${OBJET} OUTPUT_VARIABLE symboles COMMAND_ERROR_IS_FATAL ANY)
# i386 symbols carry a leading underscore (__imp__stdea@4); x86-64 ones none (__imp_stdea).
string(REGEX MATCHALL "__imp_[A-Za-z0-9_@]+" imports "${symboles}")
list(TRANSFORM imports REPLACE "^__imp__?" "  ")
list(SORT imports)
list(JOIN imports "\n" lignes)
file(WRITE ${DEF} "; gameport.dll as hosts call it: decorated names, imported by plain name.\nLIBRARY gameport.dll\nEXPORTS\n${lignes}\n")
# --kill-at: the name imported from the DLL drops the @N of the symbol.
execute_process(COMMAND ${DLLTOOL} --kill-at --input-def ${DEF} --dllname gameport.dll --output-lib ${LIB}
                COMMAND_ERROR_IS_FATAL ANY)
