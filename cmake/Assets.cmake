# A file that is touched whenever the assets have been packed.
set(VORN_ASSETS_STAMP ${CMAKE_BINARY_DIR}/pack/packed)

# Defines the target `assets`, which keeps VORN_DATA_DIR up to date with assets/ and config/.
# GENERATED names folders of files that the build makes, laid out as resource paths; DEPENDS what makes them.
function(vorn_add_assets)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "GENERATED;DEPENDS")
    list(TRANSFORM arg_GENERATED PREPEND --generated=)
    set(work ${CMAKE_BINARY_DIR}/pack)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
    # A source that has been removed is newer than nothing, but it changes this list.
    file(GENERATE OUTPUT ${work}/sources.txt CONTENT "${sources}")
    add_custom_command(
        OUTPUT ${VORN_ASSETS_STAMP}
        COMMAND vorn-pack --assets assets --output ${VORN_DATA_DIR} --cache ${work} ${arg_GENERATED}
        COMMAND ${CMAKE_COMMAND} -E touch ${VORN_ASSETS_STAMP}
        DEPENDS vorn-pack ${sources} ${work}/sources.txt ${arg_DEPENDS}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Packing the assets"
        VERBATIM)
    add_custom_target(assets ALL DEPENDS ${VORN_ASSETS_STAMP})

    file(GLOB settings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/config ${PROJECT_SOURCE_DIR}/config/*.json)
    foreach(name IN LISTS settings)
        add_custom_command(
            OUTPUT ${VORN_DATA_DIR}/${name}
            COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/config/${name} ${VORN_DATA_DIR}/${name}
            DEPENDS ${PROJECT_SOURCE_DIR}/config/${name}
            VERBATIM)
        target_sources(assets PRIVATE ${VORN_DATA_DIR}/${name})
    endforeach()
endfunction()
