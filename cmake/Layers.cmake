# Lets users of `target` include `directory` as "<folder>/...". The source root is on no include path, so a header of a
# layer that is not linked cannot be found.
function(expose_folder target directory)
  get_filename_component(folder ${directory} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${directory} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# add_precompiled(name [headers...]): the common outside headers and these, compiled once for all who ask for `name`.
function(add_precompiled name)
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
  if(MOGWICKS_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/engine/Precompiled.h ${ARGN})
  endif()
endfunction()

function(use_precompiled target name)
  if(MOGWICKS_PRECOMPILE)
    target_precompile_headers(${target} REUSE_FROM ${name})
  endif()
endfunction()

# add_layer(name [USES targets...] [EXCLUDE regex]): a library of all the sources beneath the current folder.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "EXCLUDE" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  if(LAYER_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
  expose_folder(${name} ${CMAKE_CURRENT_SOURCE_DIR})
  use_precompiled(${name} common_headers)
endfunction()
