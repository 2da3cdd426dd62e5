# The game's code in layers (docs/architecture.md). Each layer is a static library that links only the
# layers below it, and each has an include root of its own in the build folder: a tree of links to the
# headers of that layer alone. src/ itself is never on the include path, so a header reaches only its own
# layer and those below; an include of a higher layer's header fails to compile.
set(FLAKSTORM_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)
# Made anew at each configure, so that a header that moved to another layer leaves no stale link behind.
file(REMOVE_RECURSE ${FLAKSTORM_LAYER_ROOT})

# Files that belong to another layer than the rest of their folder (both halves of a pair are named).
set(FLAKSTORM_PLACED_FILES "")

# flakstorm_place(LAYER files...): names single files of src/ as the given layer's, whatever their folder.
function(flakstorm_place layer)
  set(FLAKSTORM_PLACED_${layer} ${ARGN} PARENT_SCOPE)
  set(FLAKSTORM_PLACED_FILES ${FLAKSTORM_PLACED_FILES} ${ARGN} PARENT_SCOPE)
endfunction()

# flakstorm_layer(NAME FOLDERS folders... BELOW layers...): the library flakstorm_NAME of the given
# folders of src/ (less the files placed elsewhere, plus those placed here), on the given lower layers.
function(flakstorm_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "" "FOLDERS;BELOW")
  set(files "")
  foreach(folder IN LISTS L_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src
      ${CMAKE_SOURCE_DIR}/src/${folder}/*.h ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  if(files AND FLAKSTORM_PLACED_FILES)
    list(REMOVE_ITEM files ${FLAKSTORM_PLACED_FILES})
  endif()
  list(APPEND files ${FLAKSTORM_PLACED_${name}})
  set_property(GLOBAL APPEND PROPERTY FLAKSTORM_LAYER_FOLDERS ${L_FOLDERS})
  set(root ${FLAKSTORM_LAYER_ROOT}/${name})
  set(sources "")
  foreach(file IN LISTS files)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/${file})
      message(FATAL_ERROR "Layer ${name}: src/${file} does not exist")
    endif()
    if(file MATCHES "\\.cpp$")
      list(APPEND sources ${CMAKE_SOURCE_DIR}/src/${file})
    else()
      get_filename_component(dir ${root}/${file} DIRECTORY)
      file(MAKE_DIRECTORY ${dir})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${file} ${root}/${file} SYMBOLIC)
    endif()
  endforeach()
  add_library(flakstorm_${name} STATIC ${sources})
  target_include_directories(flakstorm_${name} PUBLIC ${root})
  target_compile_options(flakstorm_${name} PRIVATE -Wall -Wextra)
  foreach(below IN LISTS L_BELOW)
    target_link_libraries(flakstorm_${name} PUBLIC flakstorm_${below})
  endforeach()
endfunction()

# flakstorm_check_layers(folders...): every folder of src/ belongs to a layer or is one of those given,
# so that a new folder can't be left out of the build unnoticed.
function(flakstorm_check_layers)
  get_property(placed GLOBAL PROPERTY FLAKSTORM_LAYER_FOLDERS)
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${entry} AND NOT entry IN_LIST placed AND NOT entry IN_LIST ARGN)
      message(FATAL_ERROR "src/${entry}/ belongs to no layer: add it to one in CMakeLists.txt")
    endif()
  endforeach()
endfunction()
