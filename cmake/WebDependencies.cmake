# The browser build's libraries, under the target names the desktop build
# uses, so src/CMakeLists.txt is the same for both. Compiled libraries come
# from tools/web/build_deps.sh (Debian's source packages built with
# emscripten, in ${FARSHOT_WEB_DEPS}/prefix); header-only ones are Debian's
# installed headers, each staged on its own so the host's C library headers
# never shadow emscripten's.
set(FARSHOT_WEB_DEPS ${CMAKE_BINARY_DIR}/deps CACHE PATH "Libraries built for the browser")
set(web_prefix ${FARSHOT_WEB_DEPS}/prefix)
set(web_headers ${CMAKE_BINARY_DIR}/host-headers)
if(NOT EXISTS ${web_prefix}/lib/libSDL2.a)
  message(FATAL_ERROR "The browser libraries are missing in ${web_prefix}: run tools/web/build_deps.sh (make web does)")
endif()

file(MAKE_DIRECTORY ${web_headers})
foreach(dir nlohmann glm CLI stb)
  if(NOT EXISTS ${web_headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${web_headers}/${dir} SYMBOLIC)
  endif()
endforeach()

function(web_interface name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;DEFINES;LINK_OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(ARG_INCLUDES)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}")
  endif()
  if(ARG_LIBS)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARG_LIBS}")
  endif()
  if(ARG_DEFINES)
    set_target_properties(${name} PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
  endif()
  if(ARG_LINK_OPTIONS)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_OPTIONS "${ARG_LINK_OPTIONS}")
  endif()
endfunction()

web_interface(nlohmann_json::nlohmann_json INCLUDES ${web_headers})
web_interface(glm::glm INCLUDES ${web_headers})
web_interface(CLI11::CLI11 INCLUDES ${web_headers})
web_interface(fmt::fmt INCLUDES ${web_prefix}/include LIBS ${web_prefix}/lib/libfmt.a)
web_interface(spdlog::spdlog INCLUDES ${web_prefix}/include LIBS "${web_prefix}/lib/libspdlog.a;fmt::fmt"
  DEFINES "SPDLOG_COMPILED_LIB;SPDLOG_FMT_EXTERNAL;SPDLOG_NO_THREAD_ID")
web_interface(SQLite::SQLite3 INCLUDES ${web_prefix}/include LIBS ${web_prefix}/lib/libsqlite3.a)
web_interface(Threads::Threads)
web_interface(SDL2::SDL2 INCLUDES ${web_prefix}/include/SDL2 LIBS ${web_prefix}/lib/libSDL2.a)
# WebGL 2 through emscripten's OpenGL ES 3 headers; no loader is needed.
web_interface(OpenGL::GL LINK_OPTIONS "-sUSE_WEBGL2=1;-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")
web_interface(OpenGL::EGL)
web_interface(PkgConfig::EPOXY)
web_interface(PkgConfig::STB INCLUDES ${web_headers}/stb)
web_interface(PkgConfig::IMGUI INCLUDES ${web_prefix}/include/imgui LIBS ${web_prefix}/lib/libimgui.a)
web_interface(PkgConfig::BULLET INCLUDES ${web_prefix}/include/bullet
  LIBS "${web_prefix}/lib/libBulletDynamics.a;${web_prefix}/lib/libBulletCollision.a;${web_prefix}/lib/libLinearMath.a")
# emscripten's own OpenAL on Web Audio.
web_interface(OpenAL::OpenAL LINK_OPTIONS "-lopenal")
# The browser build reads its clips (converted to Ogg Vorbis at build time)
# with stb_vorbis from Debian's libstb-dev.
web_interface(PkgConfig::SNDFILE INCLUDES ${web_headers}/stb)
web_interface(pugixml::pugixml INCLUDES ${web_prefix}/include LIBS ${web_prefix}/lib/libpugixml.a)
# Web requests go through the browser's fetch.
web_interface(CURL::libcurl LINK_OPTIONS "-sFETCH=1")
# Fonts: the packed DejaVu Sans, its characters read with stb_truetype.
web_interface(PkgConfig::FONTCONFIG INCLUDES ${web_headers}/stb)
web_interface(PkgConfig::FRIBIDI INCLUDES ${web_prefix}/include/fribidi LIBS ${web_prefix}/lib/libfribidi.a)

# Navigation runs on the engine's own walkable grid (engine/nav/detail/GridBackend.h):
# this machine's Debian mirror serves no source of recastnavigation.
web_interface(recastnavigation DEFINES FARSHOT_NO_DETOUR=1)
set(FARSHOT_DETOUR OFF)
