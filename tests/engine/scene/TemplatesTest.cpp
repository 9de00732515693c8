/*
 * Checks how object templates, written here as JSON assets, are decoded and copied into the world.
 * The fixture writes two templates, one of which names the other, and the tests load or
 * instantiate them and inspect the handles held by a Linker component. A reference inside a
 * template must land on the matching object of the same copy, while a reference to another
 * template resolves through the shared TemplateLibrary.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/base/DataError.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "testing/TestWorld.h"

using probes::Linker;
using probes::Recorder;

class Templates : public testing_support::TestWorld {
 protected:
  // Nothing is loaded here, because one test depends on bullet still being undecoded when it
  // starts.
  void SetUp() override {
    TestWorld::SetUp();
    write_asset("templates/bullet.json", R"({"name": "bullet", "tag": "shot"})");
    write_asset("templates/soldier.json", R"({
      "name": "soldier", "tag": "soldier",
      "components": [{"type": "Linker", "target": "#head", "recorder": "#head",
                      "spawn": "bullet", "numbers": [3, 1, 4], "points": ["#head", null],
                      "offset": [1, 2, 3], "text": "hi", "flag": true}],
      "children": [{"id": "head", "name": "head", "tag": "top", "position": [0, 1.7, 0],
                    "components": [{"type": "Recorder", "label": "h"}]}]
    })");
  }
};

TEST_F(Templates, CopiesPointAtTheirOwnObjects) {
  engine::Template soldier = engine::load_template("soldier");
  auto* a = engine::instantiate(soldier, {5, 0, 0}, engine::identity_rotation());
  // The head sits at {0, 1.7, 0}, on the axis of this turn, so the rotation leaves it alone and
  // its expected place is {-5, 0, 0} + {0, 1.7, 0}.
  auto* b = engine::instantiate(soldier, {-5, 0, 0}, engine::euler(0, 90, 0));
  auto* la = a->get<Linker>();
  auto* lb = b->get<Linker>();
  ASSERT_TRUE(la && lb);
  EXPECT_EQ(la->target.get(), a->find_child("head"));
  EXPECT_EQ(lb->target.get(), b->find_child("head"));
  EXPECT_EQ(la->recorder.get(), a->find_child("head")->get<Recorder>());
  EXPECT_EQ(lb->points[0].get(), b->find_child("head"));
  EXPECT_FALSE(lb->points[1]);
  // A reference to another template stays a reference to that template.
  EXPECT_EQ(la->spawn.get(), engine::TemplateLibrary::instance().get("bullet"));
  EXPECT_EQ(la->numbers, (std::vector<int>{3, 1, 4}));
  EXPECT_EQ(la->text, "hi");
  EXPECT_TRUE(la->flag);
  EXPECT_TRUE(engine::same_point(b->find_child("head")->position(), {-5, 1.7f, 0}));
  // One head per copy gives two; a third would mean that the stored template's own child had
  // leaked into the scene.
  EXPECT_EQ(engine::find_all_with_tag(probes::tags::kTop).size(), 2u);
}

TEST_F(Templates, CopyOfALiveObjectCarriesItsCurrentValues) {
  auto* a = engine::instantiate(engine::load_template("soldier"), {}, engine::identity_rotation());
  // The template still says "hi", so finding "changed" in b shows that the live object was the
  // source.
  a->get<Linker>()->text = "changed";
  auto* b = engine::instantiate(a, {1, 0, 0}, engine::identity_rotation());
  EXPECT_EQ(b->get<Linker>()->text, "changed");
  EXPECT_EQ(b->get<Linker>()->target.get(), b->find_child("head"));
}

TEST_F(Templates, WeakHandlesEmptyWhenTheCopyIsRemoved) {
  auto* a = engine::instantiate(engine::load_template("soldier"), {}, engine::identity_rotation());
  engine::Ref<Recorder> rec(a->find_child("head")->get<Recorder>());
  EXPECT_TRUE(rec);
  engine::destroy(a);
  // The handle is checked after a frame has run, not straight after destroy().
  frames(1);
  EXPECT_FALSE(rec);
  EXPECT_EQ(rec.get(), nullptr);
}

TEST_F(Templates, StoredObjectsAreNeverInTheScene) {
  engine::load_template("soldier");
  EXPECT_EQ(engine::find_with_tag(probes::tags::kSoldier), nullptr);
  frames(2);
  EXPECT_EQ(engine::find_with_tag(probes::tags::kSoldier), nullptr);
}

TEST_F(Templates, TemplateFieldsDecodeTheirTemplateWhenFirstUsed) {
  auto& library = engine::TemplateLibrary::instance();
  auto* soldier = engine::instantiate(engine::load_template("soldier"), {}, engine::identity_rotation());
  // This has to come before spawn is used, since using it decodes bullet and adds it to the
  // library.
  EXPECT_FALSE(library.contains("bullet"));  // named by the soldier's field, not used yet
  const engine::Template& spawn = soldier->get<Linker>()->spawn;
  ASSERT_TRUE(spawn);
  EXPECT_EQ(spawn.get(), library.get("bullet"));
  EXPECT_TRUE(library.contains("bullet"));

  // A template may name itself in a field: it is only copied when used.
  write_asset("templates/splitter.json",
              R"({"name": "splitter", "components": [{"type": "Linker", "spawn": "splitter"}]})");
  // Decoding the spawn field eagerly would make splitter load itself without end.
  auto* first = engine::instantiate(engine::load_template("splitter"), {}, engine::identity_rotation());
  auto* second = engine::instantiate(first->get<Linker>()->spawn, {}, engine::identity_rotation());
  ASSERT_TRUE(second);
  EXPECT_EQ(second->get<Linker>()->spawn.get(), library.get("splitter"));

  // A broken template still says where it is wrong, when it is first used.
  write_asset("templates/broken.json", R"({"name": "broken", "components": [{"type": "Nope"}]})");
  engine::Template broken = engine::Template::named("broken");
  try {
    broken.get();
    // Reached only when get() returns normally, so a missing exception cannot pass unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const engine::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("/components/0/type"), std::string::npos) << e.what();
  }
}
