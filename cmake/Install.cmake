# The program looks for its files in ../share/spellbough, so an installation runs from any prefix.
# The font stays a link to the system's copy.
install(TARGETS spellbough DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${SPELLBOUGH_GENERATED_DIR} DESTINATION share/spellbough)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/spellbough.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/spellbough.svg DESTINATION share/icons/hicolor/scalable/apps)
