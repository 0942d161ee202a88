# Header-only libraries from Debian's packages in the cross build. The cross
# compiler must not search the host's /usr/include, so only the library's own
# folder is linked into the build tree and put on the target's include path.
#   gameport_entetes_debian(TARGET FOLDER HEADER PACKAGE)
# e.g. (gameport_commun nlohmann json.hpp nlohmann-json3-dev) for <nlohmann/json.hpp>.
function(gameport_entetes_debian cible dossier entete paquet)
  find_path(GAMEPORT_RACINE_${dossier} ${dossier}/${entete} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT GAMEPORT_RACINE_${dossier})
    message(FATAL_ERROR "${dossier}/${entete} not found: install the Debian package ${paquet}")
  endif()
  set(lien ${CMAKE_CURRENT_BINARY_DIR}/externe)
  file(MAKE_DIRECTORY ${lien})
  file(CREATE_LINK ${GAMEPORT_RACINE_${dossier}}/${dossier} ${lien}/${dossier} SYMBOLIC)
  target_include_directories(${cible} SYSTEM PRIVATE ${lien})
endfunction()
