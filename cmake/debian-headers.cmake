# Header-only libraries from Debian's packages in the cross build. The cross
# compiler must not search the host's /usr/include, so only the library's own
# folder is linked into the build tree and put on the target's include path.
#   gameport_debian_headers(TARGET FOLDER HEADER PACKAGE)
# e.g. (gameport_commun nlohmann json.hpp nlohmann-json3-dev) for <nlohmann/json.hpp>.
function(gameport_debian_headers target folder header package)
  find_path(GAMEPORT_ROOT_${folder} ${folder}/${header} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT GAMEPORT_ROOT_${folder})
    message(FATAL_ERROR "${folder}/${header} not found: install the Debian package ${package}")
  endif()
  set(links ${CMAKE_CURRENT_BINARY_DIR}/external)
  file(MAKE_DIRECTORY ${links})
  file(CREATE_LINK ${GAMEPORT_ROOT_${folder}}/${folder} ${links}/${folder} SYMBOLIC)
  target_include_directories(${target} SYSTEM PRIVATE ${links})
endfunction()
