# The game finds its files from where its program is, so an installed copy runs from any prefix.

set(libraries vexlcore vexlhttp vexlab vexlcry)
set_target_properties(${libraries} PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS vorn ${libraries} RUNTIME DESTINATION bin LIBRARY DESTINATION lib)
install(TARGETS vorn-server RUNTIME DESTINATION bin OPTIONAL)
# Under games/, so that an install into ~/.local keeps clear of the profile in ~/.local/share/vorn.
# The loose copies of the assets serve development only.
install(DIRECTORY ${VORN_DATA_DIR} DESTINATION share/games PATTERN Resources EXCLUDE)
install(FILES assets/art/textures/UI/UITexture/AppIcon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME vorn.svg)

# The desktop entry names the prefix, which is known only when installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file([[${PROJECT_SOURCE_DIR}/cmake/vorn.desktop.in]] [[${CMAKE_BINARY_DIR}/vorn.desktop]] @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/vorn.desktop DESTINATION share/applications)
