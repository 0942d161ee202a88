# The host kit, one ZIP made from the build trees of both architectures:
#
#   cmake -P packaging/kit.cmake
#
# builds build/x86 and build/x64 (if not up to date), installs the kit's part
# of each, checks that the files both ship outside their architecture's
# folders are the same, adds what is made from both (the third-party notices,
# a Python wheel per architecture, the checksums of every file) and writes
# build/gameport-VERSION-windows.zip. A missing tree is reported and left out.
#   -DARBRES="tree;tree"  the build trees (default: build/x86;build/x64)
#   -DSORTIE=folder       where the ZIP goes (default: build)
cmake_minimum_required(VERSION 3.20)
get_filename_component(source "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT DEFINED ARBRES)
  set(ARBRES ${source}/build/x86 ${source}/build/x64)
endif()
if(NOT DEFINED SORTIE)
  set(SORTIE ${source}/build)
endif()
get_filename_component(SORTIE "${SORTIE}" ABSOLUTE)
set(travail ${SORTIE}/kit)
file(REMOVE_RECURSE ${travail})

# A setting of a tree's CMake cache.
function(valeur_du_cache arbre nom sortie)
  file(STRINGS ${arbre}/CMakeCache.txt ligne REGEX "^${nom}:[A-Z]+=")
  string(REGEX REPLACE "^[^=]*=" "" valeur "${ligne}")
  set(${sortie} "${valeur}" PARENT_SCOPE)
endfunction()

# Each tree into a folder of its own.
set(parts "")
set(arbres "")
set(absents "")
foreach(arbre IN LISTS ARBRES)
  get_filename_component(arbre "${arbre}" ABSOLUTE)
  if(NOT EXISTS ${arbre}/CMakeCache.txt)
    list(APPEND absents ${arbre})
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${arbre} RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "kit: the build of ${arbre} failed")
  endif()
  list(LENGTH parts n)
  set(part ${travail}/part${n})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${arbre} --component kit --prefix ${part}
                  OUTPUT_QUIET RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "kit: installing the kit of ${arbre} failed")
  endif()
  list(APPEND parts ${part})
  list(APPEND arbres ${arbre})
endforeach()
if(NOT parts)
  message(FATAL_ERROR "kit: no build tree among ${ARBRES}: build one first (scripts/run.sh or scripts/run-tests.sh)")
endif()

# The architecture of each part is its one folder of programs; what is its
# own lies in folders of that name (x86/, crt-msvc/x86/), and everything else
# must be the same in every part.
set(architectures "")
foreach(part IN LISTS parts)
  set(arch "")
  foreach(a x86 x64)
    if(EXISTS ${part}/${a}/gameport.dll)
      set(arch ${a})
    endif()
  endforeach()
  if(NOT arch OR arch IN_LIST architectures)
    message(FATAL_ERROR "kit: ${part} holds no DLL of its own architecture, or two trees are of one architecture")
  endif()
  list(APPEND architectures ${arch})
  file(GLOB_RECURSE communs RELATIVE ${part} ${part}/*)
  list(FILTER communs EXCLUDE REGEX "(^|/)${arch}/")
  list(SORT communs)
  if(NOT DEFINED reference)
    set(reference ${part})
    set(liste_reference "${communs}")
    continue()
  endif()
  if(NOT communs STREQUAL liste_reference)
    message(FATAL_ERROR "kit: ${part} and ${reference} do not ship the same files at the root: rebuild both trees")
  endif()
  foreach(f IN LISTS communs)
    file(SHA256 ${part}/${f} a)
    file(SHA256 ${reference}/${f} b)
    if(NOT a STREQUAL b)
      message(FATAL_ERROR "kit: the trees disagree on ${f}: rebuild both from one source")
    endif()
  endforeach()
endforeach()

# The version, as the header states it.
file(STRINGS ${reference}/gameport.h ligne REGEX "^#define GAMEPORT_VERSION \"")
string(REGEX REPLACE "^#define GAMEPORT_VERSION \"([^\"]+)\".*" "\\1" version "${ligne}")
set(nom gameport-${version}-windows)
set(kit ${travail}/${nom})
foreach(part IN LISTS parts)
  file(COPY ${part}/ DESTINATION ${kit})
endforeach()

# What is made from both trees, by the Python that has Debian's python3-build
# and the Ninja that built them.
list(GET arbres 0 premier)
valeur_du_cache(${premier} GAMEPORT_PYTHON_ROUES python)
valeur_du_cache(${premier} CMAKE_MAKE_PROGRAM ninja)
if(NOT python)
  message(FATAL_ERROR "kit: no Python with build, setuptools and wheel for the wheels: install Debian's python3-build (scripts/setup.sh does)")
endif()
foreach(etape IN ITEMS "avis_tiers.py;${version};${kit}/THIRD-PARTY-NOTICES.txt" "roues.py;${kit};--version;${version}")
  list(POP_FRONT etape script)
  execute_process(COMMAND ${python} ${source}/packaging/${script} ${etape} ${arbres} --ninja ${ninja}
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "kit: packaging/${script} failed")
  endif()
endforeach()

# The checksums of every file, as sha256sum -c reads them.
file(GLOB_RECURSE fichiers RELATIVE ${kit} ${kit}/*)
list(SORT fichiers)
set(sommes "")
foreach(f IN LISTS fichiers)
  file(SHA256 ${kit}/${f} somme)
  string(APPEND sommes "${somme}  ${f}\n")
endforeach()
file(WRITE ${kit}/SHA256SUMS "${sommes}")

file(REMOVE ${SORTIE}/${nom}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${SORTIE}/${nom}.zip --format=zip ${nom}
                WORKING_DIRECTORY ${travail} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "kit: writing ${SORTIE}/${nom}.zip failed")
endif()
file(REMOVE_RECURSE ${travail})

list(SORT architectures)
string(REPLACE ";" " and " dits "${architectures}")
foreach(a IN LISTS absents)
  message(WARNING "kit: no build tree at ${a}: the kit holds ${dits} only (scripts/run-tests.sh configures and builds every architecture)")
endforeach()
message(STATUS "kit: ${SORTIE}/${nom}.zip (${dits})")
