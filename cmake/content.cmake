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
bake_rule(svg png COMMAND ${RSVG_CONVERT} --output <out> <in>)
