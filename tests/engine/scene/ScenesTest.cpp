#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Probes.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "testing/TestWorld.h"

using probes::Linker;
using probes::Recorder;
namespace tags = probes::tags;

class Scenes : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    write_asset("scenes/build.json", R"(["first", "second"])");
    write_asset("scenes/first.json", R"({"objects": [
      {"id": "a", "name": "a", "tag": "hero", "components": [{"type": "Linker", "target": "#b"}]},
      {"id": "b", "name": "b", "tag": "scenery", "position": [1, 2, 3]}
    ]})");
    write_asset("scenes/second.json", R"({"objects": [{"name": "only", "tag": "tool"}]})");
  }

  std::string load_error(const std::string& text) {
    write_asset("scenes/bad.json", text);
    engine::scenes().clear_cache();
    try {
      engine::scenes().load("bad");
    } catch (const engine::DataError& e) {
      return e.what();
    }
    return "no error";
  }
};

TEST_F(Scenes, LoadByNameAndIndexReplacesTheObjects) {
  engine::scenes().load("first");
  auto* a = engine::find_with_tag(tags::kHero);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->get<Linker>()->target.get(), engine::find_with_tag(tags::kScenery));
  EXPECT_EQ(engine::scenes().active_index(), 0);

  engine::scenes().load(1);
  EXPECT_EQ(engine::find_with_tag(tags::kHero), nullptr);
  EXPECT_TRUE(engine::find_with_tag(tags::kTool));
  EXPECT_EQ(engine::scenes().active_scene(), "second");
}

TEST_F(Scenes, LoadInsideAFrameHappensAtItsEnd) {
  engine::scenes().load("first");
  bool old_scene_still_there = false;
  auto* loader = engine::create_object("loader")->add<probes::Scripted>();
  loader->on_update = [&](probes::Scripted&) {
    engine::scenes().load("second");
    old_scene_still_there = engine::find_with_tag(tags::kHero) && !engine::find_with_tag(tags::kTool);
  };
  frames(1);
  EXPECT_TRUE(old_scene_still_there);
  EXPECT_TRUE(engine::find_with_tag(tags::kTool));
  EXPECT_FALSE(engine::find_with_tag(tags::kHero));
  EXPECT_EQ(engine::world().find_object("loader"), nullptr);
  engine::scenes().load("first");  // outside a frame: at once
  EXPECT_TRUE(engine::find_with_tag(tags::kHero));
}

TEST_F(Scenes, SurvivorsStayAcrossSceneChanges) {
  engine::scenes().load("first");
  auto* keep = engine::create_object("keeper");
  engine::world().survive_scene_change(keep);
  engine::Ref<engine::Object> weak(keep);
  engine::scenes().reload();
  EXPECT_TRUE(weak);
  EXPECT_TRUE(engine::find_with_tag(tags::kHero));
  EXPECT_EQ(engine::world().objects().size(), 3u);
}

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  engine::scenes().load("first");
  auto op = engine::scenes().load_async("second");
  op->set_allow_activation(false);
  // The worker thread reads the file in real time.
  for (int i = 0; i < 2000 && op->progress() < 0.9f; ++i) {
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  frames(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->is_done());
  EXPECT_TRUE(engine::find_with_tag(tags::kHero));  // old scene still running
  op->set_allow_activation(true);
  frames(1);
  EXPECT_TRUE(op->is_done());
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_TRUE(engine::find_with_tag(tags::kTool));
  EXPECT_FALSE(engine::find_with_tag(tags::kHero));
}

TEST_F(Scenes, BadDataNamesTheFileThePlaceAndWhatWasExpected) {
  struct Case {
    const char* text;
    const char* want;
  };
  const Case cases[] = {
      {R"({"objects": [{"components": [{"type": "Nope"}]}]})",
       "at /objects/0/components/0/type: expected the name of a component class, found \"Nope\""},
      {R"({"objects": [{"components": [{"type": "Linker", "colour": 1}]}]})",
       "at /objects/0/components/0/colour: unknown field \"colour\" of Linker"},
      {R"({"objects": [{"components": [{"type": "Linker", "numbers": [1, "two"]}]}]})",
       "at /objects/0/components/0/numbers/1: expected a whole number, found the string \"two\""},
      {R"({"objects": [{"components": [{"type": "Linker", "target": "#ghost"}]}]})",
       "at /objects/0/components/0/target: expected the id of an object of this file, found \"#ghost\""},
      {R"({"objects": [{"tag": "Soldier"}]})", "at /objects/0/tag: expected one of the game's tags"},
      {R"({"objects": [{"components": [{"type": "Linker", "spawn": "missing"}]}]})",
       "at /objects/0/components/0/spawn: expected the name of a template"},
      {"{\"objects\": [\n  {\"name\": \"x\",,}\n]}", "at line 2, column"},
      {R"({"objects": [{"nmae": "x"}]})", "at /objects/0/nmae: unknown key \"nmae\""},
      {R"({"objects": [{"layer": 31}, {"layer": 32}]})", "at /objects/1/layer: expected a layer from 0 to 31"},
      {R"({"objects": [{"id": "a"}, {"children": [{"id": "a"}]}]})",
       "at /objects/1/children/0/id: expected an id not used before in this file"},
  };
  for (const Case& c : cases) {
    std::string err = load_error(c.text);
    EXPECT_NE(err.find("bad.json"), std::string::npos) << err;
    EXPECT_NE(err.find(c.want), std::string::npos) << "got: " << err << "\nwant: " << c.want;
  }
  EXPECT_FALSE(engine::find_with_tag(tags::kHero));
}

TEST_F(Scenes, InstancesOfTemplatesWithOverrides) {
  write_asset("templates/dummy.json", R"({"name": "dummy", "components": [{"type": "Recorder", "label": "x"}],
    "children": [{"name": "head", "components": [{"type": "Recorder", "label": "hx"}]}]})");
  write_asset("scenes/inst.json", R"({"objects": [
    {"id": "d", "instance": "dummy", "name": "d1", "position": [4, 0, 0],
     "set": {"Recorder": {"label": "y"}, "head:Recorder": {"label": "hy"}}},
    {"components": [{"type": "Linker", "target": "#d/head"}]}
  ]})");
  engine::scenes().load("inst");
  auto* d = engine::world().find_object("d1");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->get<Recorder>()->label, "y");
  EXPECT_EQ(d->find_child("head")->get<Recorder>()->label, "hy");
  auto* l = engine::world().find_component<Linker>();
  EXPECT_EQ(l->target.get(), d->find_child("head"));
  EXPECT_EQ(engine::TemplateLibrary::instance().get("dummy")->get<Recorder>()->label, "x");
}

TEST_F(Scenes, SceneLoadedHandlersRunAfterEveryLoadUntilUnsubscribed) {
  std::vector<std::string> heard;
  std::uint64_t second = 0;
  const std::uint64_t first = engine::world().subscribe_scene_loaded([&] {
    heard.push_back("first saw " + std::string(engine::world().find_object("only") ? "second" : "first"));
    // Unsubscribing another handler while they run skips it.
    engine::world().unsubscribe_scene_loaded(second);
  });
  second = engine::world().subscribe_scene_loaded([&] { heard.push_back("second"); });
  engine::scenes().load("second");
  engine::scenes().load("first");
  engine::world().unsubscribe_scene_loaded(first);
  engine::scenes().load("second");
  EXPECT_EQ(heard, (std::vector<std::string>{"first saw second", "first saw first"}));
}
