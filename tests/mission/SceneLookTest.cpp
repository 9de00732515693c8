/*
 * Checks how a level's start metadata turns into sky, ambient colour, fog and sunlight, and what
 * the toner component strips from a scene. Most tests go through open(), which writes a scene
 * around the given metadata, loads it and runs one frame. They then read the current
 * RenderSettings and the Light in the world.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "testing/GameWorld.h"

using game::GameManager;

// Three inline skies told apart by their rotation, each with its own ambient
// colour (red channel 0.1, 0.2, 0.3); a level environment that may ask for
// no fog.
class SceneLook : public testing_support::GameWorld {
 protected:
  // The meta text is spliced in as raw JSON after a comma, inside the env_start_meta component. It
  // must therefore be complete "key": value pairs with no trailing comma.
  void open(int level, const std::string& meta, bool should_not_fog = false) {
    // The level is set before the load, because the sequences are looked up by level while the
    // scene starts.
    GameManager::level_no = level;
    // Scenes are decoded once per name: each opening gets its own file.
    const std::string name = "look" + std::to_string(++opened_);
    write_asset("scenes/" + name + ".json", R"({"objects": [
      {"name": "env", "tag": "env", "components": [
        {"type": "array_start_pos", "should_not_fog": )" +
                                                std::string(should_not_fog ? "true" : "false") + R"(},
        {"type": "env_start_meta", "skyboxes": [{"rotation": 0}, {"rotation": 1}, {"rotation": 2}],
         "ambient_color": [[0.1, 0, 0, 1], [0.2, 0, 0, 1], [0.3, 0, 0, 1]],
         "fog_intial_value": 0.002, "fog_final_value": 0.003, "dir_light": "#sun", )" +
                                                meta + R"(}]},
      {"id": "sun", "name": "sun", "components": [{"type": "Light", "color": [1, 1, 1, 1]}]}
    ]})");
    engine::scenes().load(name);
    frames(1);
  }
  int opened_ = 0;
  static engine::RenderSettings& look() { return engine::RenderSettings::current(); }
  // The skies have rotations 0, 1 and 2, so the rotation doubles as the index; -1 means no sky is
  // set.
  static int sky() { return look().sky ? static_cast<int>(look().sky->rotation) : -1; }
};

// The sequence is indexed by the level number itself, with entry 0 belonging to level 0: [0, 2, 1]
// gives sky 2 at level 1 and sky 1 at level 2. The random_after cases stay at or below
// random_after_no, where the sequence still decides.
TEST_F(SceneLook, SequencesPickTheSkyOfTheLevel) {
  struct Case {
    const char* meta;
    int level, sky;
  } cases[] = {
      {R"("start_effects_type": "public_seq", "public_seq_array": [0, 2, 1])", 1, 2},
      {R"("start_effects_type": "public_seq", "public_seq_array": [0, 2, 1])", 2, 1},
      {R"("start_effects_type": "random_after", "random_after_no": 2, "public_seq_array": [0, 1, 2])", 2, 2},
      {R"("start_effects_type": "random_after", "random_after_no": 2, "public_seq_array": [0, 0, 0])", 1, 0},
  };
  for (auto& c : cases) {
    open(c.level, c.meta);
    EXPECT_EQ(sky(), c.sky) << c.meta << " level " << c.level;
    // Red is 0.1 times the index plus one, so sky 2 must bring 0.3. The fog takes the same colour.
    EXPECT_FLOAT_EQ(look().ambient_color.r, 0.1f * (c.sky + 1)) << c.meta;
    EXPECT_TRUE(look().fog);
    EXPECT_FLOAT_EQ(look().fog_color.r, 0.1f * (c.sky + 1));
    // The density may fall anywhere between the two configured fog values, so only the bounds are
    // checked.
    EXPECT_GE(look().fog_density, 0.002f);
    EXPECT_LE(look().fog_density, 0.003f);
  }
}

TEST_F(SceneLook, OnlyRandomAfterTintsTheLightAndHonoursNoFog) {
  open(1, R"("start_effects_type": "random_after", "random_after_no": 5, "public_seq_array": [0, 2])", true);
  auto* sun = engine::world().find_component<engine::Light>();
  // Level 1 picks entry 1 of [0, 2], which is sky 2 with red 0.3; the white sun has taken that
  // colour.
  EXPECT_FLOAT_EQ(sun->color.r, 0.3f);
  EXPECT_FLOAT_EQ(look().fog_density, 0.002f);  // the level asked for none beyond the least

  open(1, R"("start_effects_type": "public_seq", "public_seq_array": [0, 2])", true);
  // The second opening loads a scene with its own sun, so the light is looked up again instead of
  // using the earlier pointer.
  sun = engine::world().find_component<engine::Light>();
  EXPECT_FLOAT_EQ(sun->color.r, 1.f);
  EXPECT_GE(look().fog_density, 0.002f);  // public_seq ignores should_not_fog, within the range
  EXPECT_LE(look().fog_density, 0.003f);
}

TEST_F(SceneLook, SeqAndNoFogLeaveTheSceneAlone) {
  open(1, R"("start_effects_type": "seq")");
  // A freshly built RenderSettings supplies the defaults, which shows that "seq" changed nothing.
  EXPECT_EQ(look().sky, engine::RenderSettings().sky);
  EXPECT_FLOAT_EQ(look().ambient_color.r, engine::RenderSettings().ambient_color.r);
  EXPECT_FALSE(look().fog);

  open(1, R"("start_effects_type": "random", "fog_value": "no_fog")");
  // The choice is random, so the test accepts any sky and derives the expected ambient colour from
  // the one it got. "no_fog" drops the fog but keeps sky and colour.
  EXPECT_GE(sky(), 0);
  EXPECT_FALSE(look().fog);
  EXPECT_FLOAT_EQ(look().ambient_color.r, 0.1f * (sky() + 1));
}

TEST_F(SceneLook, TheTonerStripsShadowsAndMeshColliders) {
  write_asset("scenes/toned.json", R"({"objects": [
    {"name": "toner", "components": [{"type": "env_component_toner"}]},
    {"name": "house", "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}, {"type": "BoxCollider"}]},
    {"name": "rock", "components": [{"type": "MeshCollider"}]}
  ]})");
  engine::scenes().load("toned");
  frames(1);
  auto* house = engine::world().find_object("house");
  auto* renderer = house->get<engine::MeshRenderer>();
  EXPECT_FALSE(renderer->cast_shadows);
  EXPECT_FALSE(renderer->receive_shadows);
  // Only the mesh collider goes; the box collider on the same object stays. The rock shows that
  // the stripping does not depend on a MeshRenderer.
  EXPECT_EQ(house->get<engine::MeshCollider>(), nullptr);
  EXPECT_NE(house->get<engine::BoxCollider>(), nullptr);
  EXPECT_EQ(engine::world().find_object("rock")->get<engine::MeshCollider>(), nullptr);
}
