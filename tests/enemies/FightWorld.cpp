/*
 * Builds the battlefield for soldier tests and watches a soldier's animation states. SetUp
 * prepares the libraries, the bullet template, the player, the camera and the announcer; a test
 * then adds points and soldiers and advances time with run or run_until_state. Both append to one
 * shared trail, which the trail queries read afterwards. Bullets report their targets through a
 * static pointer to this fixture's shot_targets.
 */
#include "FightWorld.h"

#include "core/Tags.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/ControllerLibrary.h"
#include "engine/base/Assets.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "mission/array_class_of_trans.h"
#include "mission/dest_positions.h"
#include "player/golden_effect_controller.h"
#include "testing/SoldierFigure.h"

namespace {
const char* kFigure = testing_support::kSoldierFigure;
}  // namespace

void FightWorld::SetUp() {
  GameWorld::SetUp();
  engine::assets::set_root(testing_support::repo_assets());
  engine::ClipLibrary::clear();
  engine::ControllerLibrary::clear();
  game::golden_effect_controller::is_golden_bullet = false;
  // The probe's fields are static and carry over between tests, so the counters are zeroed and the
  // list is pointed at this fixture's own vector.
  fight_probes::ShotProbe::targets = &shot_targets;
  fight_probes::ShotProbe::explosions = fight_probes::ShotProbe::actives = 0;
  auto& lib = engine::TemplateLibrary::instance();
  lib.define("bullet", R"({"name": "bullet", "components": [{"type": "enemy_bullet_mover"}, {"type": "ShotProbe"}]})");
  player = create_player({0, 2, 40});
  damage = player->add<fight_probes::DamageProbe>();
  camera = create_tagged("camera", game::tags::kMainCamera, {0, 3, 40});
  announcer = create_tagged("announcer", game::tags::kInteractiveSound)->add<fight_probes::SoundProbe>();
}

void FightWorld::TearDown() {
  game::golden_effect_controller::is_golden_bullet = false;
  // Without this, a shot started after the fixture is gone would write into a destroyed vector.
  fight_probes::ShotProbe::targets = nullptr;
  GameWorld::TearDown();
  engine::ClipLibrary::clear();
  engine::ControllerLibrary::clear();
}

// The components are pasted in after the Animator and a comma, so the string must hold at least
// one JSON item; an empty one would leave a trailing comma.
engine::Object* FightWorld::soldier(const std::string& components, const engine::Vec3& at, engine::Object* parent) {
  engine::TemplateLibrary::instance().define("soldier", R"({"name": "soldier", "tag": "enemy_soldier", "components": [
        {"type": "Animator", "controller": "soldier"}, )" + components +
                                                            R"(], "children": )" + kFigure + "}");
  return engine::instantiate(engine::load_template("soldier"), at, engine::identity_rotation(), parent);
}

engine::Object* FightWorld::point(const engine::Vec3& at) {
  engine::Object* p = engine::create_object("point");
  p->set_position(at);
  return p;
}

// The points go into one list, and that list becomes the first entry of an outer array, which
// makes it index 0. Routes and attack points differ only in the component that holds the outer
// array.
void FightWorld::points_for_spawn_0(engine::Tag holder_tag, const std::vector<engine::Vec3>& points) {
  engine::Object* holder = create_tagged(std::string(holder_tag.name()), holder_tag);
  auto* list = holder->add<game::class_of_trans>();
  for (const auto& p : points) list->trasn.emplace_back(point(p));
  if (holder_tag == game::tags::kDestWand) {
    holder->add<game::array_class_of_trans>()->class_of_trans_array.emplace_back(list);
  } else {
    holder->add<game::dest_positions>()->array_class_of_trans.emplace_back(list);
  }
}

void FightWorld::run(engine::Object* s, float seconds) {
  auto* anim = s->get<engine::Animator>();
  // Adding a half rounds to the nearest frame: 0.33 seconds is 19.8 frames and runs 20, where
  // plain truncation would run 19. It also keeps the 1/60 steps of run_until_state from ever
  // becoming zero frames.
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
    frames(1);
    const std::string& now = anim->current_state(0).name();
    // Only changes are noted, so idle, idle, run, idle is kept as idle, run, idle. The trail is
    // not cleared between calls, and a second soldier would add to the same one.
    if (trail.empty() || trail.back() != now) trail.push_back(now);
  }
}

// The state is tested after each frame, so at least one frame passes even if the soldier is
// already in it. The default limit of 20 seconds allows 1200 frames.
bool FightWorld::run_until_state(engine::Object* s, const char* state, float max_seconds) {
  auto* anim = s->get<engine::Animator>();
  for (int i = 0; i < static_cast<int>(max_seconds * 60); ++i) {
    run(s, 1.f / 60);
    if (anim->current_state(0).is_name(state)) return true;
  }
  return false;
}

// One pass with a cursor: for the trail a, b, c the request a, c moves it to 2 and succeeds, while
// c, a stops at 1 and fails. An empty request succeeds.
bool FightWorld::trail_has(const std::vector<std::string>& in_order) const {
  std::size_t next = 0;
  for (const auto& s : trail)
    if (next < in_order.size() && s == in_order[next]) ++next;
  return next == in_order.size();
}

bool FightWorld::trail_contains(const std::string& state) const { return trail_count(state) > 0; }

int FightWorld::trail_count(const std::string& state) const {
  int n = 0;
  for (const auto& s : trail) n += s == state;
  return n;
}
