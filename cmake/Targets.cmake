# A folder is a target: it is built from every source below it, and embeds the files below its
# resources/ folder under their relative names ("forms/MainForm.json", "bitmaps/MASK.bmp").

function(surgefeed_add_folder target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")  # entry routines belong to programs
  target_sources(${target} PRIVATE ${sources})

  file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} resources/*)
  if(resources)
    qt_add_resources(${target} ${target} PREFIX / BASE resources FILES ${resources}
                     OUTPUT_TARGETS embedded)
    set_target_properties(${target} PROPERTIES SURGEFEED_RESOURCE_TARGETS "${embedded}")
  endif()
endfunction()

# surgefeed_library(<name> [PUBLIC <library>...] [PRIVATE <library>...])
function(surgefeed_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC)
  surgefeed_add_folder(${name})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>)
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# surgefeed_program(<name> <entry source> <library>...)
function(surgefeed_program name entry)
  add_executable(${name} ${entry})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(surgefeed_add_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
