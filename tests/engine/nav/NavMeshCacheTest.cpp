// Tiles made at build time: a stored tile is used only for the very geometry
// and settings it was made from, and a damaged file is built over.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "NavWorld.h"
#include "engine/base/Log.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavQueries.h"
#include "engine/nav/detail/NavMeshBuilder.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a tile folder of its own, so a stored tile can come only from that test. The
// folder and the writing switch are static in the cache and outlive the fixture, so TearDown has
// to reset both.
class NavMeshCache : public nav_testing::NavWorld {
 protected:
  void SetUp() override {
    NavWorld::SetUp();
    use_backend(engine::NavBackendKind::detour);  // tiles are Detour's
    // The process id keeps test programs running at the same time out of each other's tiles.
    folder_ = fs::temp_directory_path() / ("farshot-navcache-" + std::to_string(::getpid()));
    saved_ = engine::NavMeshCache::folder();
    engine::NavMeshCache::set_folder(folder_);
  }
  void TearDown() override {
    // Writing goes off before the old folder comes back; left on, later builds in this process
    // would store their tiles there.
    engine::NavMeshCache::set_writing(false);
    engine::NavMeshCache::set_folder(saved_);
    fs::remove_all(folder_);
    NavWorld::TearDown();
  }
  // Collected afresh from the live world on each call, so a moved object shows in the next key.
  // The collecting arguments must match those of the system's own build, or the keys computed here
  // would name other tiles than the ones it looks up.
  engine::NavGeometry geometry() const { return engine::NavGeometry::collect(engine::world(), 2.f); }

  fs::path folder_, saved_;
};

TEST_F(NavMeshCache, KeyFollowsEverythingTheBuilderReads) {
  ground();
  engine::Object* wall = box({0, 1.5f, 0}, {2, 3, 12});
  const engine::NavBuildSettings settings;
  const std::uint64_t key = engine::NavMeshCache::key(geometry(), settings);
  EXPECT_EQ(engine::NavMeshCache::key(geometry(), settings), key);
  engine::NavBuildSettings finer = settings;
  finer.cell_size = 0.2f;
  EXPECT_NE(engine::NavMeshCache::key(geometry(), finer), key) << "another setting";
  // Only the wall moves, by half a unit in x, and the settings are the first ones again, so the
  // geometry alone must change the key.
  wall->set_position({0.5f, 1.5f, 0});
  EXPECT_NE(engine::NavMeshCache::key(geometry(), settings), key) << "an obstacle moved";
}

TEST_F(NavMeshCache, StoredTileIsTheBuiltOneAndTheSystemUsesIt) {
  ground();
  box({0, 1.5f, 0}, {2, 3, 12});
  const engine::NavBuildSettings settings;
  engine::NavMeshBuilder::Result built = engine::NavMeshBuilder::build(geometry(), settings);
  ASSERT_TRUE(built.tile);
  const std::uint64_t key = engine::NavMeshCache::key(geometry(), settings);
  EXPECT_FALSE(engine::NavMeshCache::load(key).tile) << "nothing stored yet";
  ASSERT_TRUE(engine::NavMeshCache::store(key, built.tile, built.polygons));
  engine::NavMeshBuilder::Result loaded = engine::NavMeshCache::load(key);
  ASSERT_TRUE(loaded.tile);
  EXPECT_EQ(loaded.polygons, built.polygons);
  ASSERT_EQ(loaded.tile.size(), built.tile.size());
  // The sizes are asserted equal first, so the comparison stays inside both buffers.
  EXPECT_EQ(std::memcmp(loaded.tile.data(), built.tile.data(), built.tile.size()), 0);

  // A loaded tile and a built one give the same mesh; only the log tells which was used.
  engine::log::Capture log;
  ASSERT_TRUE(nav().build_now());
  EXPECT_EQ(log.count_text("made at build time"), 1);
  std::vector<nav_testing::Vec3> corners;
  EXPECT_TRUE(engine::nav::calculate_path({-8, 0, 0}, {8, 0, 0}, corners));
}

TEST_F(NavMeshCache, DamagedFileIsBuiltOverWithAWarning) {
  ground();
  const std::uint64_t key = engine::NavMeshCache::key(geometry(), engine::NavBuildSettings{});
  fs::create_directories(folder_);
  // The temporary stream closes at the end of this statement, so the bytes are on file before the
  // build reads them.
  std::ofstream(engine::NavMeshCache::file_for(key), std::ios::binary) << "FNAV but not a tile";
  engine::log::Capture log;
  ASSERT_TRUE(nav().build_now());
  EXPECT_EQ(log.count(engine::log::Level::warning, "building instead"), 1);
  EXPECT_EQ(log.count_text("made at build time"), 0);
}

TEST_F(NavMeshCache, WritingStoresWhatTheSystemBuilds) {
  ground();
  engine::NavMeshCache::set_writing(true);
  ASSERT_TRUE(nav().build_now());
  const std::uint64_t key = engine::NavMeshCache::key(geometry(), engine::NavBuildSettings{});
  EXPECT_TRUE(fs::exists(engine::NavMeshCache::file_for(key)));
}

}  // namespace
