# The page: farshot.html, farshot.js, farshot.wasm and farshot.data (the
# assets, the sounds, the generated pictures and the font, packed by emscripten's file packager and loaded
# with a progress bar), in build-web/page/.
set(web_page ${CMAKE_BINARY_DIR}/page)
set(web_sounds ${CMAKE_BINARY_DIR}/sounds-web)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The clips as Ogg Vorbis: a tenth of the size of the WAV files.
add_custom_command(
  OUTPUT ${web_sounds}/manifest.json
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/web/pack_sounds.py
    ${CMAKE_BINARY_DIR}/sounds ${web_sounds}
  DEPENDS ${CMAKE_BINARY_DIR}/sounds/manifest.json ${PROJECT_SOURCE_DIR}/tools/web/pack_sounds.py
  COMMENT "Converting the sounds to Ogg Vorbis"
  VERBATIM)

# The interface's font (engine/ui/WebFontFinder.cpp reads it).
set(web_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
find_program(FILE_PACKAGER file_packager PATHS /usr/share/emscripten/tools NO_DEFAULT_PATH)
add_custom_command(
  OUTPUT ${web_page}/farshot.data ${CMAKE_BINARY_DIR}/farshot-data.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_page}
  COMMAND Python3::Interpreter /usr/share/emscripten/tools/file_packager.py ${web_page}/farshot.data
    --preload ${PROJECT_SOURCE_DIR}/assets@/game/assets ${web_sounds}@/game/sounds
      ${CMAKE_BINARY_DIR}/pictures@/game/pictures
      ${web_font}@/game/fonts/DejaVuSans.ttf
    --js-output=${CMAKE_BINARY_DIR}/farshot-data.js --use-preload-cache --no-heap-copy
  DEPENDS ${web_assets} ${web_sounds}/manifest.json ${web_font} ${CMAKE_BINARY_DIR}/pictures/done
  COMMENT "Packing the game's data"
  VERBATIM)
add_custom_target(web_data DEPENDS ${web_page}/farshot.data)

add_executable(farshot_web ${PROJECT_SOURCE_DIR}/src/app/web/web_main.cpp ${PROJECT_SOURCE_DIR}/src/app/web/WebSaves.cpp
  ${PROJECT_SOURCE_DIR}/src/app/web/WebProbe.cpp)
set_target_properties(farshot_web PROPERTIES OUTPUT_NAME farshot SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${web_page})
target_include_directories(farshot_web PRIVATE ${PROJECT_SOURCE_DIR}/src)
add_dependencies(farshot_web web_data)
# Every module whole: components register themselves from objects that
# nothing else names.
set(web_modules engine_core engine_physics engine_nav engine_anim engine_audio engine_input engine_render
  engine_ui engine_net engine_platform farshot_game farshot_app)
set(whole "")
foreach(m IN LISTS web_modules)
  list(APPEND whole $<TARGET_FILE:${m}>)
endforeach()
target_link_options(farshot_web PRIVATE "LINKER:--whole-archive" ${whole} "LINKER:--no-whole-archive")
target_link_libraries(farshot_web PRIVATE farshot_app)
target_link_options(farshot_web PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
  -sFORCE_FILESYSTEM=1 -lidbfs.js -lhtml5.js
  -sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall','addRunDependency','removeRunDependency']
  -sEXPORTED_FUNCTIONS=['_main','_farshot_probe']
  -sENVIRONMENT=web -sMODULARIZE=0 -sEXIT_RUNTIME=0 -sINVOKE_RUN=1
  --pre-js ${CMAKE_BINARY_DIR}/farshot-data.js
  --js-library ${PROJECT_SOURCE_DIR}/src/engine/platform/web/web_library.js)
set_property(TARGET farshot_web APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_BINARY_DIR}/farshot-data.js ${PROJECT_SOURCE_DIR}/src/engine/platform/web/web_library.js)

# The page itself, copied whenever it changes (not only when the program links).
add_custom_command(
  OUTPUT ${web_page}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/tools/web/farshot.html ${web_page}/index.html
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web/farshot.html
  VERBATIM)
add_custom_target(web_index ALL DEPENDS ${web_page}/index.html)

# The browser build compiles stb itself (engine/platform/web/StbLibraries.cpp).
target_link_libraries(engine_platform PRIVATE PkgConfig::STB)
