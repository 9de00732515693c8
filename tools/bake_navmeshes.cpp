// Bakes the mission's navigation meshes at build time: opens the mission
// scene at each of its levels headless, as the game does, and stores the
// tile the navigation system builds for it (engine/nav/NavMeshCache.h), so
// that a level's first frame needs no mesh building.
//
//   bake_navmeshes OUT_FOLDER
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/base/Application.h"
#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "mission/GameManager.h"
#include "mission/game_starter.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kMissionScene = "assult_scene";
// Frames after the load: ground a level adds in its first frames is baked too.
constexpr int kFramesPerLevel = 3;

int level_count() {
  engine::Object* starter = engine::world().find_object("game_starter");
  auto* s = starter ? starter->get<game::game_starter>() : nullptr;
  return s ? static_cast<int>(s->env_array.size()) - 1 : 0;
}

void open_level(int level) {
  game::GameManager::level_no = level;
  engine::scenes().load(kMissionScene);
  for (int i = 0; i < kFramesPerLevel; ++i) engine::world().frame(1.f / 60);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bake_navmeshes OUT_FOLDER\n");
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path data = fs::temp_directory_path() / ("farshot-bake-" + std::to_string(::getpid()));
  try {
    engine::log::set_level(engine::log::Level::warning);
    engine::application::set_headless(true);
    engine::data_dir::set(data.string());
    std::error_code ec;
    fs::remove_all(out, ec);  // tiles of older geometry are of no use
    engine::NavMeshCache::set_folder(out);
    engine::NavMeshCache::set_writing(true);
    open_level(1);
    const int levels = level_count();
    for (int level = 2; level <= levels; ++level) open_level(level);
    engine::reset_world();
    engine::prefs::close();
    fs::remove_all(data, ec);
    int tiles = 0;
    for (auto& f : fs::directory_iterator(out, ec)) tiles += f.path().extension() == ".navtile";
    std::printf("navigation meshes: %d tiles for %d levels in %s\n", tiles, levels, out.string().c_str());
    return levels > 0 && tiles > 0 ? 0 : 1;
  } catch (const engine::DataError& e) {
    std::fprintf(stderr, "bake_navmeshes: %s\n", e.what());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake_navmeshes stopped: %s\n", e.what());
  }
  std::error_code ec;
  fs::remove_all(data, ec);
  return 1;
}
