/*
 * Gives each test its own engine state and takes it away afterwards. Set-up resets the world,
 * templates, random seed and focus, then points the assets root and the preference store at a
 * private temporary folder. Tests fill that folder through write_asset and move time on with
 * frames.
 */
#include "testing/TestWorld.h"

#include <unistd.h>
#include <cstdlib>
#include <fstream>

#include "engine/base/Application.h"
#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"

namespace testing_support {

namespace {
// After the last test the world ends first, before the program's statics.
class WorldTeardown : public ::testing::Environment {
  void TearDown() override { engine::shutdown_world(); }
};
// GoogleTest owns and deletes the environment; the variable exists so that the registration runs
// during static initialisation, before the tests start.
[[maybe_unused]] const auto* const kWorldTeardown = ::testing::AddGlobalTestEnvironment(new WorldTeardown);
}  // namespace

std::filesystem::path repo_assets() {
  // Without the variable, the tests must be started from the folder that contains assets.
  if (const char* env = std::getenv("FARSHOT_ASSETS")) return env;
  return std::filesystem::current_path() / "assets";
}

void TestWorld::SetUp() {
  engine::reset_world();
  engine::TemplateLibrary::instance().clear();
  engine::random().seed(1234);
  engine::application::set_focused(true);
  auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps parallel runs apart, the suite and test names keep tests apart.
  assets_ = std::filesystem::temp_directory_path() /
            ("farshot-test-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
  std::filesystem::remove_all(assets_);
  std::filesystem::create_directories(assets_ / "scenes");
  std::filesystem::create_directories(assets_ / "templates");
  engine::assets::set_root(assets_);
  engine::prefs::open(assets_ / "prefs.sqlite");  // a fresh install for every test
}

void TestWorld::TearDown() {
  engine::reset_world();
  // Closed before the folder goes, because prefs.sqlite lies inside it.
  engine::prefs::close();
  engine::TemplateLibrary::instance().clear();
  std::filesystem::remove_all(assets_);
  engine::assets::set_root(repo_assets());
}

void TestWorld::frames(int n, float seconds) {
  for (int i = 0; i < n; ++i) engine::world().frame(seconds);
}

void TestWorld::write_asset(const std::string& relative, const std::string& text) {
  auto path = assets_ / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

}  // namespace testing_support
