#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages with
# emscripten: build-web/deps/src (unpacked sources), build-web/deps/prefix
# (headers and static libraries). Each library is built once (a stamp file);
# nothing here is committed. Header-only libraries (glm, nlohmann-json, CLI11,
# stb) are taken from the installed Debian headers by cmake/WebDependencies.cmake.
#   tools/web/build_deps.sh BUILD_DIR [JOBS]
set -euo pipefail
build_dir=$(realpath -m "${1:?build folder}")
jobs=${2:-$(nproc)}
deps=$build_dir/deps
src=$deps/src
prefix=$deps/prefix
mkdir -p "$src" "$prefix/include" "$prefix/lib" "$deps/build"
# emscripten's JavaScript tools need Debian's node modules (acorn, ...).
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
opt="-O2"

log() { echo "[web deps] $*" >&2; }

# Unpacks a Debian source package (with Debian's patches) into $src.
fetch() {
  local pkg=$1 dir
  dir=$(find "$src" -maxdepth 1 -type d -name "$2*" | head -1)
  if [[ -z "$dir" ]]; then
    log "fetching the source package $pkg"
    (cd "$src" && apt-get source -q "$pkg" >"$deps/build/$pkg-fetch.log" 2>&1) || {
      cat "$deps/build/$pkg-fetch.log" >&2
      echo "could not fetch Debian's source package $pkg (is a deb-src entry set? run tools/web/setup.sh)" >&2
      exit 1
    }
    dir=$(find "$src" -maxdepth 1 -type d -name "$2*" | head -1)
  fi
  echo "$dir"
}

done_stamp() { [[ -f "$deps/build/$1.done" ]]; }
mark_done() { touch "$deps/build/$1.done"; }

# Compiles a list of sources into one static library.
archive() {
  local name=$1 flags=$2
  shift 2
  local out=$deps/build/$name
  mkdir -p "$out"
  local objs=() pids=()
  for f in "$@"; do
    local o=$out/$(basename "$f").o
    objs+=("$o")
    # shellcheck disable=SC2086
    em++ -x c++ $flags -c "$f" -o "$o" &
    pids+=($!)
    if ((${#pids[@]} >= jobs)); then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
  done
  for p in "${pids[@]}"; do wait "$p"; done
  rm -f "$prefix/lib/lib$name.a"
  emar rcs "$prefix/lib/lib$name.a" "${objs[@]}"
}

sdl2() {
  done_stamp sdl2 && return
  local dir
  dir=$(fetch libsdl2 libsdl2-)
  log "building SDL2"
  emcmake cmake -S "$dir" -B "$deps/build/sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >"$deps/build/sdl2.log" 2>&1
  cmake --build "$deps/build/sdl2" -j "$jobs" >>"$deps/build/sdl2.log" 2>&1
  cmake --install "$deps/build/sdl2" >>"$deps/build/sdl2.log" 2>&1
  mark_done sdl2
}

bullet() {
  done_stamp bullet && return
  local dir
  dir=$(fetch bullet bullet-)
  log "building Bullet"
  emcmake cmake -S "$dir" -B "$deps/build/bullet" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GLUT=OFF \
    -DINSTALL_LIBS=ON -DCMAKE_CXX_FLAGS="$opt" >"$deps/build/bullet.log" 2>&1
  cmake --build "$deps/build/bullet" -j "$jobs" \
    --target LinearMath BulletCollision BulletDynamics >>"$deps/build/bullet.log" 2>&1
  mkdir -p "$prefix/include/bullet"
  (cd "$dir/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
  find "$deps/build/bullet" -name 'lib*.a' -exec cp {} "$prefix/lib/" \;
  mark_done bullet
}

sqlite() {
  done_stamp sqlite && return
  local dir
  dir=$(fetch sqlite3 sqlite3-)
  log "building SQLite (amalgamation made with the host's tools)"
  mkdir -p "$deps/build/sqlite-host"
  (cd "$deps/build/sqlite-host" && "$dir/configure" --disable-tcl >/dev/null 2>&1 &&
    make -j "$jobs" sqlite3.c >"$deps/build/sqlite.log" 2>&1)
  mkdir -p "$deps/build/sqlite"
  # One connection in one tab: exclusive locking keeps the WAL index in memory
  # (the browser has no shared memory for it).
  emcc $opt -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_DEFAULT_LOCKING_MODE=1 \
    -c "$deps/build/sqlite-host/sqlite3.c" -o "$deps/build/sqlite/sqlite3.o"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$deps/build/sqlite/sqlite3.o"
  cp "$deps/build/sqlite-host/sqlite3.h" "$dir/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
    cp "$deps/build/sqlite-host/sqlite3.h" "$prefix/include/"
  mark_done sqlite
}

pugixml() {
  done_stamp pugixml && return
  local dir
  dir=$(fetch pugixml pugixml-)
  log "building pugixml"
  archive pugixml "$opt -std=c++17" "$dir/src/pugixml.cpp"
  cp "$dir/src/pugixml.hpp" "$dir/src/pugiconfig.hpp" "$prefix/include/"
  mark_done pugixml
}

fribidi() {
  done_stamp fribidi && return
  local dir
  dir=$(fetch fribidi fribidi-)
  log "building FriBidi"
  # Its configure script is older than emscripten's target name: the library
  # is compiled here with the two small headers configure would write.
  local gen=$deps/build/fribidi/include
  mkdir -p "$gen" "$prefix/include/fribidi"
  sed -e 's/@configure_input@/written by build_deps.sh/' -e 's/@PACKAGE@/fribidi/' \
    -e 's/@PACKAGE_NAME@/GNU FriBidi/' -e 's/@PACKAGE_BUGREPORT@//' -e 's/@FRIBIDI_VERSION@/1.0.8/' \
    -e 's/@FRIBIDI_MAJOR_VERSION@/1/' -e 's/@FRIBIDI_MINOR_VERSION@/0/' -e 's/@FRIBIDI_MICRO_VERSION@/8/' \
    -e 's/@FRIBIDI_INTERFACE_VERSION@/4/g' -e 's/@SIZEOF_INT@/4/' \
    -e 's/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@/#undef FRIBIDI_BUILT_WITH_MSVC/' \
    "$dir/lib/fribidi-config.h.in" >"$gen/fribidi-config.h"
  printf '#define %s 1\n' HAVE_STDLIB_H HAVE_STRING_H HAVE_STRINGS_H HAVE_MEMORY_H HAVE_MEMMOVE HAVE_MEMSET \
    HAVE_STRDUP HAVE_STRINGIZE HAVE_STDINT_H HAVE_INTTYPES_H HAVE_WCHAR_H STDC_HEADERS \
    >"$gen/config.h"
  mkdir -p "$deps/build/fribidi/obj"
  local objs=()
  for f in "$dir"/lib/*.c; do
    local o=$deps/build/fribidi/obj/$(basename "$f").o
    emcc $opt -DHAVE_CONFIG_H -DFRIBIDI_LIB_STATIC -I"$gen" -I"$dir/lib" -c "$f" -o "$o"
    objs+=("$o")
  done
  rm -f "$prefix/lib/libfribidi.a"
  emar rcs "$prefix/lib/libfribidi.a" "${objs[@]}"
  cp "$dir"/lib/fribidi*.h "$gen/fribidi-config.h" "$prefix/include/fribidi/"
  mark_done fribidi
}

fmt_spdlog() {
  done_stamp spdlog && return
  local fdir sdir
  fdir=$(fetch fmtlib fmtlib-)
  sdir=$(fetch spdlog spdlog-)
  log "building fmt and spdlog"
  cp -r "$fdir/include/fmt" "$prefix/include/"
  archive fmt "$opt -std=c++20 -I$prefix/include" "$fdir/src/format.cc" "$fdir/src/os.cc"
  cp -r "$sdir/include/spdlog" "$prefix/include/"
  local defs="-DSPDLOG_COMPILED_LIB -DSPDLOG_FMT_EXTERNAL -DSPDLOG_NO_THREAD_ID"
  archive spdlog "$opt -std=c++20 $defs -I$prefix/include" "$sdir"/src/*.cpp
  mark_done spdlog
}

imgui() {
  done_stamp imgui && return
  local dir
  dir=$(fetch imgui imgui-)
  log "building Dear ImGui with its SDL2 and OpenGL 3 backends"
  mkdir -p "$prefix/include/imgui/backends"
  cp "$dir"/*.h "$prefix/include/imgui/"
  cp "$dir"/backends/imgui_impl_sdl.h "$dir"/backends/imgui_impl_opengl3.h \
    "$dir"/backends/imgui_impl_opengl3_loader.h "$prefix/include/imgui/backends/"
  archive imgui "$opt -std=c++17 -I$dir -I$prefix/include/SDL2 -DIMGUI_IMPL_OPENGL_ES3" \
    "$dir"/imgui.cpp "$dir"/imgui_draw.cpp "$dir"/imgui_tables.cpp "$dir"/imgui_widgets.cpp \
    "$dir"/imgui_demo.cpp "$dir"/backends/imgui_impl_sdl.cpp "$dir"/backends/imgui_impl_opengl3.cpp
  mark_done imgui
}

sdl2
bullet
sqlite
pugixml
fribidi
fmt_spdlog
imgui
log "libraries ready in $prefix"
