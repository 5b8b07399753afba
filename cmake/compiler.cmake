option(MOCCARO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(MOCCARO_WERROR "Treat warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Prices depend on single-precision rounding, so multiplies and adds must never be fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)

if(MOCCARO_WERROR)
  add_compile_options(-Werror)
endif()

if(MOCCARO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # Each segment starts a page of its own: mold 1.10 can otherwise start the read-only-after-relocation part a
  # few bytes short of a page that nothing maps, and the program then cannot be loaded.
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()
