# Bakes the art and the sound into share/quillby, beside bin/, where the programs look for them.
# Both bakes keep a cache by content, so they run on every build and cost little when idle.

set(QUILLBY_BAKE_CACHE ${PROJECT_SOURCE_DIR}/build/bake-cache CACHE PATH
  "Where the bakes keep their intermediate files")
find_file(QUILLBY_FONT Mplus1-Black.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/mplus REQUIRED)

set(assets ${PROJECT_SOURCE_DIR}/Assets)
set(share ${PROJECT_BINARY_DIR}/share/quillby)
file(MAKE_DIRECTORY ${share}/art ${share}/audio)
file(COPY_FILE ${QUILLBY_FONT} ${share}/font.otf ONLY_IF_DIFFERENT)

# Levels, texts and motion need no baking, and are linked so that an edit shows at once.
foreach(folder Resources Motion)
  file(RELATIVE_PATH source ${share} ${assets}/${folder})
  file(CREATE_LINK ${source} ${share}/${folder} SYMBOLIC)
endforeach()

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${assets}/Art/*.svg)
add_custom_command(OUTPUT art.stamp
  COMMAND artbake bake ${assets}/Art ${share}/art ${QUILLBY_BAKE_CACHE}/art
  COMMAND ${CMAKE_COMMAND} -E touch art.stamp
  DEPENDS artbake ${art_sources}
  COMMENT "Baking the art")

file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS ${assets}/Audio/*)
set(sound_bake ${PROJECT_SOURCE_DIR}/tools/bake/sound.sh)
add_custom_command(OUTPUT sound.stamp
  COMMAND bash ${sound_bake} ${assets}/Audio ${share}/audio ${QUILLBY_BAKE_CACHE}/sound
  COMMAND ${CMAKE_COMMAND} -E touch sound.stamp
  DEPENDS ${sound_bake} ${PROJECT_SOURCE_DIR}/tools/bake/voice.awk ${sound_sources}
  COMMENT "Baking the sound")

add_custom_target(assets ALL DEPENDS art.stamp sound.stamp)
