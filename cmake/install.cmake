# `cmake --install` lays the game out as the build folder has it: bin/ beside share/quillby.

install(TARGETS quillby RUNTIME DESTINATION bin)
install(DIRECTORY ${share}/art ${share}/audio ${assets}/Motion ${assets}/Resources
  DESTINATION share/quillby)
install(FILES ${share}/font.otf DESTINATION share/quillby)
install(FILES ${assets}/Desktop/quillby.desktop DESTINATION share/applications)
install(FILES ${assets}/Desktop/quillby.svg DESTINATION share/icons/hicolor/scalable/apps)
