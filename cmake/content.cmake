# Turns resources/ into what the game loads, in the resources/ folder beside bin/.
set(CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/resources)
set(CONTENT_OUTPUT ${CMAKE_BINARY_DIR}/resources)
add_custom_target(content ALL)

# Bakes each resources/**/*.<from> to a *.<to> with COMMAND, in which <in> and <out> stand for the files.
function(bake_rule from to)
  cmake_parse_arguments(PARSE_ARGV 2 rule "" "" "COMMAND;DEPENDS")
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS RELATIVE ${CONTENT_SOURCE} ${CONTENT_SOURCE}/*.${from})
  foreach(input IN LISTS inputs)
    cmake_path(REPLACE_EXTENSION input LAST_ONLY ${to} OUTPUT_VARIABLE output)
    string(REPLACE "<in>" ${CONTENT_SOURCE}/${input} command "${rule_COMMAND}")
    string(REPLACE "<out>" ${CONTENT_OUTPUT}/${output} command "${command}")
    add_custom_command(OUTPUT ${CONTENT_OUTPUT}/${output} COMMAND ${command}
                       DEPENDS ${CONTENT_SOURCE}/${input} ${rule_DEPENDS} COMMENT "Baking ${input}" VERBATIM)
    list(APPEND outputs ${CONTENT_OUTPUT}/${output})
  endforeach()
  add_custom_target(content_${from} DEPENDS ${outputs})
  add_dependencies(content content_${from})
endfunction()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

bake_rule(json json COMMAND ${CMAKE_COMMAND} -E copy <in> <out>)
# Sprites are drawn for a screen 720 wide and baked for one 1080 wide: see Sprite::kPixelsPerUnit.
bake_rule(svg png COMMAND ${RSVG_CONVERT} --zoom 1.5 --output <out> <in>)
bake_rule(sound wav COMMAND bake sound <in> <out> DEPENDS bake)

# A recipe holds several models: "model cup" in models/items.model becomes models/items/cup.glb.
set(PARTS_FOLDER ${CONTENT_SOURCE}/models/parts)
file(GLOB parts CONFIGURE_DEPENDS ${PARTS_FOLDER}/*.parts)
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${CONTENT_SOURCE} ${CONTENT_SOURCE}/*.model)
foreach(recipe IN LISTS recipes)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CONTENT_SOURCE}/${recipe})
  cmake_path(REMOVE_EXTENSION recipe OUTPUT_VARIABLE folder)
  file(READ ${CONTENT_SOURCE}/${recipe} text)
  string(REGEX MATCHALL "\nmodel [a-z0-9_]+" models "\n${text}")
  list(TRANSFORM models REPLACE "\nmodel (.+)" "${CONTENT_OUTPUT}/${folder}/\\1.glb")
  add_custom_command(OUTPUT ${models}
                     COMMAND bake models ${CONTENT_SOURCE}/${recipe} ${CONTENT_OUTPUT}/${folder} ${PARTS_FOLDER}
                     DEPENDS ${CONTENT_SOURCE}/${recipe} ${parts} bake COMMENT "Baking ${recipe}" VERBATIM)
  list(APPEND all_models ${models})
endforeach()
add_custom_target(content_model DEPENDS ${all_models})
add_dependencies(content content_model)

# Tables, and an artist's own files, are used as they are.
foreach(kind csv glb png wav)
  bake_rule(${kind} ${kind} COMMAND ${CMAKE_COMMAND} -E copy <in> <out>)
endforeach()
