// The game's own clips and controllers: they load, carry the names the game
// code binds to, and pose the soldier figure's bones.
#include <gtest/gtest.h>

#include "testing/SoldierFigure.h"

#include <filesystem>
#include <set>

#include "AnimFixture.h"
#include "engine/base/Assets.h"

namespace {

// Bare bone names, compared with the last part of a track's path, so a clip may key a bone at
// whatever depth it sits.
const char* const kBones[] = {"hips",      "spine",   "head",    "upper_arm_l", "upper_arm_r", "forearm_l",
                              "forearm_r", "thigh_l", "thigh_r", "shin_l",      "shin_r"};

const char* kFigure = testing_support::kSoldierFigure;

// "hips/thigh_l" gives "thigh_l". A path without a slash comes back whole, because npos + 1 wraps
// to 0.
std::string last_part(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

class GameAnimations : public AnimWorld {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the root set after it is the one in force during the test.
    AnimWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
  }

  // Defines the template anew on each call, so the figure carries the component given in that
  // call. The component text goes on the root object and the bones become its children, which is
  // why bone paths start at "hips".
  engine::Object* soldier(const std::string& component) {
    engine::TemplateLibrary::instance().define(
        "soldier", R"({"name": "soldier", "components": [)" + component + R"(], "children": )" + kFigure + "}");
    return engine::instantiate(engine::load_template("soldier"), {}, engine::identity_rotation());
  }
};

TEST_F(GameAnimations, EveryClipLoadsAndHumanoidClipsKeyEveryBone) {
  auto root = engine::assets::path("animations");
  int humanoid = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    // The clip name is the path below the root without its extension: "gun/Idle.json" becomes
    // "gun/Idle". generic_string gives forward slashes on every platform, and the folder test
    // below relies on that.
    std::string name = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
    SCOPED_TRACE(name);
    // Loading comes before the folder check, so clips in folders are parsed too, even though their
    // bones are not checked.
    engine::ClipAsset clip = engine::ClipLibrary::get(name);
    if (name.find('/') != std::string::npos) continue;  // clips in folders key other objects
    std::set<std::string> keyed;
    // Only tracks that key rotation count; a bone with nothing but position keys would be reported
    // as missing.
    for (const auto& t : clip->tracks())
      if (t.channels & engine::kChannelRotation) keyed.insert(last_part(t.path));
    for (const char* bone : kBones) EXPECT_TRUE(keyed.count(bone)) << bone;
    ++humanoid;
  }
  // Guards against an empty pass: with no humanoid clips found, the bone checks above would never
  // run.
  EXPECT_GE(humanoid, 10);
  for (const char* named :
       {"gun/Idle", "gun/Shoot", "gun/Reload", "gun/Bolt", "gun/Run", "camera/cam_anim1", "mount/start_anim"})
    EXPECT_TRUE(engine::ClipLibrary::exists(named)) << named;
}

TEST_F(GameAnimations, ControllersCarryTheNamesTheGameBindsTo) {
  struct Case {
    const char* controller;
    // An empty list means that nothing of that kind is checked for the controller.
    std::vector<const char*> parameters, states, tags;
  };
  const Case cases[] = {
      {"gun", {"zooming", "running"}, {"state1"}, {}},
      {"soldier",
       {"mover_speed", "rand_idle", "being_hit", "being_react", "rand_reaction", "running", "hide", "attack", "shoot",
        "rand_running", "one_farme"},
       {"idle_state", "hit_state", "first_reaction_state", "hit_state_2", "shooting_state", "crouch_state"},
       {}},
      {"soldier_nav",
       {"look_here_there", "idle_look", "scared_run", "after_fire_simple_run", "crouch", "one_frame", "idle_pillar",
        "after_pillar_run", "start_fire_for_pillar"},
       {},
       {"look_here_there_tag", "idle_look_tag", "idle_for_pillar", "firing_stand_tag"}},
      {"level_button", {"unlocked"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controller);
    engine::ControllerAsset ctl = engine::ControllerLibrary::get(c.controller);
    // Both lookups answer with an index, and a negative one means the name is absent. States are
    // sought in the first layer alone, so moving one to another layer fails the test.
    for (const char* p : c.parameters) EXPECT_GE(ctl->parameter_index(engine::Name(p)), 0) << p;
    const engine::ControllerLayer& base = ctl->layers().at(0);
    for (const char* s : c.states) EXPECT_GE(base.find_state(engine::Name(s)), 0) << s;
    for (const char* tag : c.tags) {
      bool found = false;
      // Several states may share a tag; one match in the first layer is enough.
      for (const auto& s : base.states) found = found || s.tag == tag;
      EXPECT_TRUE(found) << tag;
    }
  }
}

// Both kinds of component write the figure's bones every frame, and stop
// once disabled (a ragdoll takes the limp body over).
TEST_F(GameAnimations, PosesReachTheBonesUntilTheComponentIsDisabled) {
  const char* components[] = {R"({"type": "Animator", "controller": "soldier"})",
                              R"({"type": "Animation", "clips": ["walk"], "clip": "walk"})"};
  for (const char* component : components) {
    SCOPED_TRACE(component);
    engine::Object* figure = soldier(component);
    // The clip case has no Animator, so get returns null and the step is skipped. The speed makes
    // the controller's figure walk too, as the swing check below is shared by both cases.
    if (auto* a = figure->get<engine::Animator>()) a->set_float("mover_speed", 0.2f);
    run_for(0.5f);
    EXPECT_EQ(log.count(engine::log::Level::warning, "not below it"), 0) << "a bone path missed";
    engine::Object* hips = figure->find_child("hips");
    engine::Object* thigh = figure->find_child("hips/thigh_l");
    EXPECT_GT(hips->local_position().y, 0.8f) << "the standing hips are lifted off the ground";
    // Taken after half a second of playing, so the comparison is between two moments of the walk
    // and not with the rest pose.
    engine::Quat before = thigh->local_rotation();
    run_for(0.25f);
    EXPECT_GT(engine::angle(before, thigh->local_rotation()), 5.f) << "a walking leg swings";

    // Held as the base type so that one call disables either kind of component.
    engine::Component* c = figure->get<engine::Animator>();
    if (!c) c = figure->get<engine::Animation>();
    c->set_enabled(false);
    // Set by hand after disabling: a component still writing poses would overwrite this rotation
    // in the frames that follow.
    thigh->set_local_rotation(engine::euler(0, 0, 40));
    run_for(0.3f);
    EXPECT_LT(engine::angle(thigh->local_rotation(), engine::euler(0, 0, 40)), 1e-3f) << "a disabled pose moved";
    engine::destroy(figure);
    frames(1);
  }
}
