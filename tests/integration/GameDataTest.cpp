#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Assets.h"
#include "engine/base/DataError.h"
#include "engine/geometry/MeshLibrary.h"
#include "engine/render/ModelFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "testing/GameWorld.h"

// Every data file the game ships decodes: a typo in a model, a template or a
// scene fails here, naming its file and place, rather than in a player's game.
class GameData : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
  }
  static std::vector<std::string> names_in(const char* folder) {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(testing_support::repo_assets() / folder))
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    return names;
  }
};

TEST_F(GameData, EveryModelTemplateAndSceneDecodes) {
  for (const std::string& model : names_in("models")) {
    SCOPED_TRACE("model " + model);
    EXPECT_NO_THROW(engine::MeshLibrary::get("model:" + model));
  }
  for (const std::string& name : names_in("templates")) {
    SCOPED_TRACE("template " + name);
    EXPECT_NE(engine::TemplateLibrary::instance().get(name), nullptr);
  }
  for (const std::string& scene : engine::scenes().build_list()) {
    SCOPED_TRACE("scene " + scene);
    EXPECT_NO_THROW(engine::scenes().load(scene));
    frames(2);
  }
}
