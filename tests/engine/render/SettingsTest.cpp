/*
 * Checks how the render section of a scene file becomes the current render settings. Each test
 * writes small JSON assets, loads a scene by name and reads the result from the process-wide
 * settings, or from a component found in the world. A sky may be given by name, which yields a
 * shared cached asset, or inline as an object. Bad input has to raise a DataError that carries the
 * JSON path of the offending value.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/base/DataError.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using engine::Color;
using engine::RenderSettings;

class SkyPicker : public engine::Component {
  FARSHOT_COMPONENT(SkyPicker, engine::Component)
 public:
  std::vector<engine::Sky> skies;
};
// The string is the JSON key through which the last test fills the vector; a key that differs from
// it would not reach the field.
FARSHOT_REGISTER(SkyPicker) { c.field<&Self::skies>("skies"); }

class Settings : public RenderFixture {};

// The section names only some values. A fog object without an on/off flag switches fog on, and a
// colour of three numbers gets alpha 1.
TEST_F(Settings, ASceneSectionIsAppliedAndASceneWithoutOneGetsTheDefaults) {
  write_asset("skies/dusk.json", R"({"top": "dusk_top", "horizon": "#e8a870", "rotation": 30, "sun_size": 0})");
  write_asset("scenes/level.json", R"({"settings": {"render": {
      "ambient": [0.3, 0.35, 0.4],
      "fog": {"color": "overcast", "density": 0.003},
      "sky": "dusk",
      "sun": {"rotation": [30, 120, 0], "color": "#ff8040", "intensity": 0.7}}},
    "objects": []})");
  write_asset("scenes/plain.json", R"({"objects": []})");
  const RenderSettings defaults;

  engine::scenes().load("level");
  // This reference is used again after the second load, so the test relies on loading to refill
  // the same settings object, not replace it.
  RenderSettings& s = RenderSettings::current();
  EXPECT_EQ(s.ambient_color, Color(0.3f, 0.35f, 0.4f, 1));
  EXPECT_TRUE(s.fog);
  EXPECT_EQ(s.fog_color, *engine::palette::find("overcast"));
  EXPECT_FLOAT_EQ(s.fog_density, 0.003f);
  ASSERT_NE(s.sky, nullptr);
  EXPECT_EQ(s.sky->name, "dusk");
  EXPECT_EQ(s.sky->top, *engine::palette::find("dusk_top"));
  EXPECT_FLOAT_EQ(s.sky->rotation, 30);
  EXPECT_FLOAT_EQ(s.sky->sun_size, 0);
  EXPECT_EQ(s.sun_rotation, engine::Vec3(30, 120, 0));
  EXPECT_FLOAT_EQ(s.sun_intensity, 0.7f);

  // What the mission start does at run time; the next scene starts over.
  s.fog_density = 0.0025f;
  s.sky->set_float("_Rotation", 75);
  EXPECT_FLOAT_EQ(engine::load_sky("dusk")->rotation, 75);  // the scene's sky is the shared asset
  engine::scenes().load("plain");
  EXPECT_EQ(s.ambient_color, defaults.ambient_color);
  EXPECT_EQ(s.fog, defaults.fog);
  EXPECT_FLOAT_EQ(s.fog_density, defaults.fog_density);
  // Compares pointers: the plain scene must hold the shared default sky itself, not an equal copy.
  EXPECT_EQ(s.sky, RenderSettings::default_sky());
  EXPECT_EQ(s.sun_color, defaults.sun_color);
}

TEST_F(Settings, FogCanBeSwitchedByABooleanAndASkyWrittenInline) {
  write_asset("scenes/inline.json", R"({"settings": {"render": {"fog": true,
      "sky": {"top": [0, 0, 1], "horizon": [0, 1, 0], "bottom": [1, 0, 0], "exponent": 1}}}, "objects": []})");
  engine::scenes().load("inline");
  RenderSettings& s = RenderSettings::current();
  EXPECT_TRUE(s.fog);
  ASSERT_NE(s.sky, nullptr);
  EXPECT_EQ(s.sky->bottom, Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(s.sky->exponent, 1);
}

// Covers misspelt keys, a value out of range, unknown names and a vector of the wrong length. An
// unknown sky is reported at its place in the scene, but a fault inside a sky file at its place in
// that file, hence the short "/horizn".
TEST_F(Settings, BadRenderSettingsAreRefusedWithTheirPlace) {
  write_asset("skies/broken.json", R"({"top": "sky_top", "horizn": "sky_horizon"})");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"fog": {"densty": 0.1}})", "/settings/render/fog/densty"},
      {R"({"fog": {"density": -1}})", "/settings/render/fog/density"},
      {R"({"ambiant": [1, 1, 1]})", "/settings/render/ambiant"},
      {R"({"sky": "no_such_sky"})", "/settings/render/sky"},
      {R"({"sky": {"top": "blu"}})", "/settings/render/sky/top"},
      {R"({"sun": {"rotation": [1, 2]}})", "/settings/render/sun/rotation"},
      {R"({"sky": "broken"})", "/horizn"},
  };
  int i = 0;
  for (auto [section, place] : cases) {
    // Gives each case a scene file of its own, bad0, bad1 and so on.
    std::string name = "bad" + std::to_string(i++);
    SCOPED_TRACE(section);
    write_asset("scenes/" + name + ".json",
                std::string(R"({"settings": {"render": )") + section + R"(}, "objects": []})");
    try {
      // The load has to throw; returning normally counts as a failure, and an exception of another
      // type is not caught here and fails the test too.
      engine::scenes().load(name);
      ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& e) {
      EXPECT_EQ(e.place(), place) << e.what();
    }
  }
}

// A null entry keeps its slot as an empty pointer, so the list still has three elements and later
// indexes do not shift.
TEST_F(Settings, SkyFieldsOfComponentsTakeANameOrAnInlineSky) {
  // A sky list like the one the mission start picks from.
  write_asset("skies/noon.json", R"({"top": "sky_top"})");
  write_asset("scenes/picker.json", R"({"objects": [{"name": "env", "components": [
      {"type": "SkyPicker", "skies": ["noon", {"horizon": "sand"}, null]}]}]})");
  engine::scenes().load("picker");
  auto* picker = engine::world().find_component<SkyPicker>();
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->skies.size(), 3u);
  // Pointer equality shows that a named sky in a component is the same cached object load_sky
  // returns.
  EXPECT_EQ(picker->skies[0], engine::load_sky("noon"));
  EXPECT_EQ(picker->skies[1]->horizon, *engine::palette::find("sand"));
  EXPECT_EQ(picker->skies[2], nullptr);
}
