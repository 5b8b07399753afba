# Lets `target`, and whatever links it, include "<folder>/...". The repository's root is never on the
# include path, only a link to this one folder, so including from a higher layer does not compile.
function(expose_folder target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# A static library of every source under `folder` but its programs' main.cpp.
# The remaining arguments go to target_link_libraries.
function(add_folder_library target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${target} STATIC ${sources})
  expose_folder(${target} ${folder})
  target_link_libraries(${target} ${ARGN})
endfunction()

function(add_layer name)
  add_folder_library(${name} ${name} ${ARGN})
endfunction()
