/*
 * Loads scenes and templates from small JSON files and checks what the world holds afterwards: at
 * once, at the end of a frame, or from a worker thread. The fixture writes a build list and two
 * scenes, whose distinct tags show which one is loaded. Broken files go through load_error(),
 * which turns the exception into text for comparison. The last tests check overrides on template
 * copies, handlers told of each load, and the limits that stop templates from growing without
 * bound.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Probes.h"
#include "engine/base/Application.h"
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
    // The order gives the scenes their indexes: "first" is 0 and "second" is 1.
    write_asset("scenes/build.json", R"(["first", "second"])");
    // The first object refers to "#b", which comes later in the file, so references have to work
    // forwards as well.
    write_asset("scenes/first.json", R"({"objects": [
      {"id": "a", "name": "a", "tag": "hero", "components": [{"type": "Linker", "target": "#b"}]},
      {"id": "b", "name": "b", "tag": "scenery", "position": [1, 2, 3]}
    ]})");
    write_asset("scenes/second.json", R"({"objects": [{"name": "only", "tag": "tool"}]})");
  }

  // Loads the text as scene "bad" and returns the error message. Only DataError is caught, so
  // another exception fails the test. A load that succeeds gives "no error", which contains none
  // of the wanted texts.
  std::string load_error(const std::string& text) {
    write_asset("scenes/bad.json", text);
    // The same scene name is used for each text, so the cache is emptied to have the new file
    // read.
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
  // The reference must hold the very object that the tag lookup finds.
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
    // Looks right after load() returns, still inside the update: the old scene's tag must be there
    // and the new one's must not.
    old_scene_still_there = engine::find_with_tag(tags::kHero) && !engine::find_with_tag(tags::kTool);
  };
  frames(1);
  EXPECT_TRUE(old_scene_still_there);
  EXPECT_TRUE(engine::find_with_tag(tags::kTool));
  EXPECT_FALSE(engine::find_with_tag(tags::kHero));
  // The loader was made by hand, not by a scene, but it goes with the old scene because it was not
  // marked to survive.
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
  // The two objects of the reloaded scene and the keeper.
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
  // Further frames must neither push the progress on nor swap the scene while activation is held
  // back.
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

// In fixed steps a load takes as many frames however slowly the worker reads:
// a scene of many objects is ready the frame after it was asked for.
TEST_F(Scenes, InFixedStepsAnAsyncLoadIsReadyTheNextFrame) {
  std::string many = R"({"objects": [)";
  // The comma goes before each entry except the first, which keeps the list valid JSON.
  for (int i = 0; i < 20000; ++i) many += std::string(i ? "," : "") + R"({"name": "crate", "position": [1, 2, 3]})";
  write_asset("scenes/many.json", many + "]}");
  engine::scenes().load("first");
  engine::application::set_fixed_step(true);
  auto op = engine::scenes().load_async("many");
  op->set_allow_activation(false);
  frames(1);
  // The setting belongs to the application, not to this world, so it is put back before the checks
  // and does not leak into other tests.
  engine::application::set_fixed_step(false);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  op->set_allow_activation(true);
  frames(1);
  EXPECT_TRUE(op->is_done());
  // The old scene's objects are gone. The number is also the largest that one file may hold, as
  // the template test below shows, so this load sits right at the limit.
  EXPECT_EQ(engine::world().objects().size(), 20000u);
}

// {"objects": [ ... ]} around `depth` lists inside each other.
std::string nested_lists(int depth) {
  // The text before the first inner bracket is 59 characters long and opens five levels. Level
  // 257, one past the limit, is therefore inner bracket 252, at column 59 + 252 = 311, the place
  // the case with depth 300 expects.
  return R"({"objects": [{"components": [{"type": "Linker", "numbers": )" + std::string(depth, '[') +
         std::string(depth, ']') + "}]}]}";
}

// One object with `depth` levels of children below the top one.
std::string nested_children(int depth) {
  std::string text = R"({"objects": [)";
  // Each round opens one object and one list, and the innermost object comes on top. Depth 100
  // gives 101 objects inside each other but just 203 levels of JSON, so the limit on objects is
  // met before the limit of 256 on JSON nesting.
  for (int i = 0; i < depth; ++i) text += R"({"children": [)";
  text += "{}";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

TEST_F(Scenes, BadDataNamesTheFileThePlaceAndWhatWasExpected) {
  struct Case {
    std::string text;
    std::string want;
  };
  // Paths count from zero, so the layer case names /objects/1: layer 31 passes and 32 does not.
  // Columns count from one: in the "tru" case the closing brace that breaks the literal is
  // character 26, and in the 1e400 case the number begins at character 28.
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
      // The parser's reason is kept, and bytes of the file are shown escaped.
      {R"({"objects": [{"name": tru}]})",
       "at line 1, column 26: expected valid JSON (syntax error while parsing value - invalid literal"},
      {"{\"objects\": [{\"name\": \"\xff\"}]}", "ill-formed UTF-8 byte; last read: '\"\\xff')"},
      {R"({"objects": [{"position": [1e400, 0, 0]}]})",
       "at line 1, column 28: expected a number a double can hold, found 1e400"},
      {R"({"objects": [{"position": [-2E+999, 0, 0]}]})", "found -2E+999"},
      {nested_lists(300), "at line 1, column 311: expected lists and objects nested at most 256 deep"},
      {nested_children(100), "expected objects nested at most 100 deep, the copies of templates included"},
      {R"({"objects": [{"instance": "../scenes/build"}]})",
       "at /objects/0/instance: expected the name of a template (expected a template name of letters, digits, "
       "'_', '-' and '.', found \"../scenes/build\""},
      {R"({"objects": [{"instance": ".hidden"}]})", "at /objects/0/instance: expected the name of a template"},
  };
  for (const Case& c : cases) {
    std::string err = load_error(c.text);
    EXPECT_NE(err.find("bad.json"), std::string::npos) << err;
    // The file's byte 0xff must not reach the message as it is, only in its escaped form.
    EXPECT_EQ(err.find('\xff'), std::string::npos) << "raw bytes in: " << err;
    EXPECT_NE(err.find(c.want), std::string::npos) << "got: " << err << "\nwant: " << c.want;
  }
  EXPECT_FALSE(engine::find_with_tag(tags::kHero));
}

TEST_F(Scenes, InstancesOfTemplatesWithOverrides) {
  write_asset("templates/dummy.json", R"({"name": "dummy", "components": [{"type": "Recorder", "label": "x"}],
    "children": [{"name": "head", "components": [{"type": "Recorder", "label": "hx"}]}]})");
  // In "set" a plain class name means the component on the top object, and "head:Recorder" the one
  // on the child called head. "#d/head" reaches into the copy the same way, from the id and not
  // from the new name "d1".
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
  // The overrides change the copy alone; the template in the library keeps its own label for later
  // instances.
  EXPECT_EQ(engine::TemplateLibrary::instance().get("dummy")->get<Recorder>()->label, "x");
}

TEST_F(Scenes, SceneLoadedHandlersRunAfterEveryLoadUntilUnsubscribed) {
  std::vector<std::string> heard;
  // Declared ahead and captured by reference, because the first handler is subscribed before the
  // second one's id exists.
  std::uint64_t second = 0;
  const std::uint64_t first = engine::world().subscribe_scene_loaded([&] {
    heard.push_back("first saw " + std::string(engine::world().find_object("only") ? "second" : "first"));
    // Unsubscribing another handler while they run skips it.
    engine::world().unsubscribe_scene_loaded(second);
  });
  second = engine::world().subscribe_scene_loaded([&] { heard.push_back("second"); });
  // The first handler unsubscribes the second before its turn, so only the first is heard. It is
  // heard again on the next load, and after its own removal the third load adds nothing.
  engine::scenes().load("second");
  engine::scenes().load("first");
  engine::world().unsubscribe_scene_loaded(first);
  engine::scenes().load("second");
  EXPECT_EQ(heard, (std::vector<std::string>{"first saw second", "first saw first"}));
}

TEST_F(Scenes, TemplatesThatUseTemplatesStayWithinTheBounds) {
  // Each template uses the next twice: 2^25 objects unless the count is capped.
  for (int k = 0; k < 25; ++k)
    write_asset("templates/twice" + std::to_string(k) + ".json",
                R"({"children": [{"instance": "twice)" + std::to_string(k + 1) + R"("}, {"instance": "twice)" +
                    std::to_string(k + 1) + R"("}]})");
  // Ends the chain with a plain object, so the error below comes from the object count and not
  // from a missing template.
  write_asset("templates/twice25.json", "{}");
  std::string err = load_error(R"({"objects": [{"instance": "twice0"}]})");
  EXPECT_NE(err.find("templates/twice"), std::string::npos) << err;
  EXPECT_NE(err.find("at /children/1/instance: expected at most 20000 objects in one file"), std::string::npos) << err;

  // Each template is 10 levels deep and ends in the next one.
  for (int k = 0; k < 12; ++k) {
    std::string text = R"({"children": [)";
    // One object is opened above and eight here, so the instance sits nine levels below the
    // template's top. Twelve templates in a row add 108 levels, past the limit of 100, though no
    // single file comes near it.
    for (int level = 0; level < 8; ++level) text += R"({"children": [)";
    text += R"({"instance": "deep)" + std::to_string(k + 1) + R"("})";
    for (int level = 0; level < 9; ++level) text += "]}";
    write_asset("templates/deep" + std::to_string(k) + ".json", text);
  }
  write_asset("templates/deep12.json", "{}");
  err = load_error(R"({"objects": [{"instance": "deep0"}]})");
  EXPECT_NE(err.find("templates/deep"), std::string::npos) << err;
  EXPECT_NE(err.find("expected objects nested at most 100 deep"), std::string::npos) << err;
}
