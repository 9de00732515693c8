// The self-playing bot on the real mission scene, headless, at a fixed step
// of 1/60 s: it only touches the screen, so these runs go through the same
// input, interface and game code as a player's.
#include <gtest/gtest.h>

#include <map>

#include "app/AutoPlayer.h"
#include "app/HudView.h"
#include "app/MissionRunner.h"
#include "app/TargetPicker.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "player/player_damage_controller.h"
#include "testing/GameWorld.h"
#include "util/look_at_player.h"

namespace {

using app::AutoPlayer;
using app::HudView;
using app::MissionLimits;
using app::MissionResult;
using app::MissionRunner;

class AutoPlay : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
    game::set(game::keys::levels_unlocked, 1);  // as the main menu leaves a first install
  }

  static MissionLimits limits(double seconds, std::function<void()> each_frame = {}) {
    MissionLimits l;
    l.game_seconds = seconds;
    if (each_frame)
      l.run_frame = [each_frame, step = l.step] {
        each_frame();
        engine::world().frame(step);
      };
    return l;
  }

  // What the results panel shows agrees with what was stored.
  static void expect_paid_and_unlocked(const MissionResult& r, int coins_before, int unlocked_before) {
    ASSERT_TRUE(r.won) << MissionRunner::summary(r);
    EXPECT_EQ(r.coins_shown, r.coins);
    EXPECT_GT(r.coins, 0);
    EXPECT_EQ(game::get(game::keys::total_coins), coins_before + r.coins);
    EXPECT_EQ(game::get(game::keys::levels_unlocked), std::max(unlocked_before, r.level + 1));
  }

  static engine::Camera& camera() {
    engine::Camera* c = engine::Camera::main();
    EXPECT_NE(c, nullptr);
    return *c;
  }
};

constexpr int kTestFinger = 7;  // the bot's fingers are 0 to 3

bool seen_from_post(engine::Object& soldier) {
  engine::Camera* cam = engine::Camera::main();
  const engine::Vec3 eye = cam->object().position();
  const engine::Vec3 chest = soldier.position() + engine::Vec3{0, 1.3f, 0};
  auto hit = engine::physics::raycast(eye, chest - eye, 2000, engine::physics::all_layers_except(8));
  return hit && hit->object() && hit->object()->root() == &soldier;
}

// Soldiers of the simple design stand where they arrive; some start points lie
// behind houses. This stands in for soldiers that walk out of cover: each one
// that stays hidden from the post is set down on the first open spot of a row
// across the field that the post can see.
void bring_hidden_soldiers_out() {
  if (engine::time().time_scale() == 0) return;
  for (engine::Object* s : engine::find_all_with_tag(game::tags::kEnemySoldier)) {
    if (seen_from_post(*s)) continue;
    for (float z = 46; z <= 70 && !seen_from_post(*s); z += 6)
      for (float x = -20; x <= 20; x += 2.5f) {
        s->set_position({x, 0, z});
        engine::physics::sync_transforms();
        if (seen_from_post(*s)) break;
      }
  }
}

bool needs_classes(std::initializer_list<const char*> names, std::string& missing) {
  for (const char* n : names)
    if (!engine::ClassRegistry::find(n)) missing += std::string(missing.empty() ? "" : ", ") + n;
  return missing.empty();
}

TEST_F(AutoPlay, TheBotShootsEverySoldierInSightOfLevelOneThroughTheScreen) {
  AutoPlayer bot;
  const engine::Vec3 forward_before{0, 0, 1};
  MissionResult r = MissionRunner::play(1, bot, limits(90));
  SCOPED_TRACE(MissionRunner::summary(r));
  // The placed pair and a first wave that cannot come before the field thins out.
  EXPECT_GE(r.kills, 2);
  EXPECT_EQ(HudView::shows("start_panel"), false);
  // What is left alive stands where no shot from the post reaches.
  for (engine::Object* s : engine::find_all_with_tag(game::tags::kEnemySoldier))
    EXPECT_FALSE(seen_from_post(*s)) << "a soldier in sight at " << s->position().x << ", " << s->position().z;
  // The view was turned by the thumb, not set by code.
  EXPECT_GT(engine::angle(camera().object().forward(), forward_before), 1.f);
  EXPECT_EQ(game::GameManager::soldier_killed, r.kills);
}

TEST_F(AutoPlay, TheBotWinsLevelsOneAndTwoInARowWhenSoldiersLeaveCover) {
  int unlocked = game::get(game::keys::levels_unlocked);
  for (int level : {1, 2}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const int coins = game::get(game::keys::total_coins);
    AutoPlayer bot;
    MissionResult r = MissionRunner::play(level, bot, limits(150, bring_hidden_soldiers_out));
    EXPECT_TRUE(r.ended);
    expect_paid_and_unlocked(r, coins, unlocked);
    EXPECT_EQ(r.kills, game::GameManager::soldier_killed);
    EXPECT_LT(r.game_seconds, 150);
    unlocked = game::get(game::keys::levels_unlocked);
  }
}

// As a player does in the weapon shop between missions: the automatic rifle
// (weapon 2, at the price on its card) as soon as the coins cover it.
void buy_auto_rifle_once_affordable() {
  constexpr int kAutoRiflePrice = 500;
  const int coins = game::get(game::keys::total_coins);
  if (game::get(game::keys::weapons_unlocked(2)) != 0 || coins < kAutoRiflePrice) return;
  game::set(game::keys::total_coins, coins - kAutoRiflePrice);
  game::set(game::keys::weapons_unlocked(2), 1);
}

// Every level, with nothing helped: soldiers have to come out of cover by
// themselves and vehicles have to be destructible, which later parts of the
// game bring. The player has stocked up in the store first: a humvee falls
// only to a rocket, and six levels send one. The starter rifle alone does not
// hold the last levels; the coins the first ones pay buy the automatic rifle.
TEST_F(AutoPlay, TheBotWinsEveryLevelWithinItsTime) {
  std::string missing;
  if (!needs_classes({"enemy_movement_wave", "heli_controller", "humvee_controller"}, missing))
    GTEST_SKIP() << "expects soldiers that leave cover and destructible vehicles; missing " << missing;
  game::set(game::keys::rocket_count, 10);
  game::set(game::keys::air_strike_count, 3);
  game::set(game::keys::medic_pack_count, 5);
  int unlocked = game::get(game::keys::levels_unlocked);
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    buy_auto_rifle_once_affordable();
    const int coins = game::get(game::keys::total_coins);
    AutoPlayer bot;
    MissionResult r = MissionRunner::play(level, bot, limits(240));
    expect_paid_and_unlocked(r, coins, unlocked);
    unlocked = game::get(game::keys::levels_unlocked);
  }
  // The late levels call for more than the starter rifle, and the early ones pay for it.
  EXPECT_EQ(game::get(game::keys::weapons_unlocked(2)), 1);
}

// A newcomer who has not fired yet is left alone: the battlefield's soldiers
// wander, quiet, and the first wave waits for the field to thin out. Once the
// soldiers are alarmed (as the first shot alarms them) a player who never
// fires loses. Waits for the attacking soldiers.
TEST_F(AutoPlay, APlayerWhoNeverShootsIsLeftAloneUntilTheAlarmAndThenLosesLevelOne) {
  std::string missing;
  if (!needs_classes({"enemy_attacking_wave"}, missing))
    GTEST_SKIP() << "expects the attacking soldiers; missing " << missing;
  constexpr double kQuietSeconds = 60;
  float damage_before_alarm = -1;
  bool alarmed = false;
  MissionLimits l = limits(kQuietSeconds + 180);
  l.run_frame = [&] {
    engine::world().frame(l.step);
    if (alarmed || engine::time().frame_time() < kQuietSeconds) return;
    engine::Object* player = engine::find_with_tag(game::tags::kPlayer);
    auto* health = player ? player->get<game::player_damage_controller>() : nullptr;
    damage_before_alarm = health ? health->overall_damage : -1;
    for (engine::Object* soldier : engine::find_all_with_tag(game::tags::kEnemySoldier))
      soldier->send_message("start_shooting", engine::Send::dont_require_receiver);
    alarmed = true;
  };
  app::AutoPlayerSettings quiet;
  quiet.fight = false;
  AutoPlayer passive(quiet);
  MissionResult r = MissionRunner::play(1, passive, l);
  EXPECT_TRUE(alarmed);
  EXPECT_EQ(damage_before_alarm, 0.f) << "hurt before any shot was fired";
  EXPECT_TRUE(r.ended && !r.won) << MissionRunner::summary(r);
  EXPECT_TRUE(HudView::lost_panel_shown());
  EXPECT_EQ(game::get(game::keys::total_coins), 0);
}

// Where every actor stands: everything but the player's own view and weapon,
// whose recoil (the stun of the bolt's kick) settles frame by frame even while
// paused, the interface, whose pop-ups finish while paused, and the hint
// marks over soldiers, which keep turning to face the player frame by frame.
bool faces_the_player(const engine::Object* o) {
  for (; o; o = o->parent())
    if (o->get<game::look_at_player>()) return true;
  return false;
}

std::map<const engine::Object*, engine::Vec3> positions() {
  std::map<const engine::Object*, engine::Vec3> all;
  const engine::Object* player = engine::find_with_tag(game::tags::kPlayer);
  for (const auto& o : engine::world().objects())
    if (o->active_in_hierarchy() && o->root() != player && !o->get<engine::RectTransform>() &&
        !faces_the_player(o.get()))
      all[o.get()] = o->position();
  return all;
}

float player_damage() {
  engine::Object* player = engine::find_with_tag(game::tags::kPlayer);
  auto* health = player ? player->get<game::player_damage_controller>() : nullptr;
  return health ? health->overall_damage : -1;
}

TEST_F(AutoPlay, PauseFreezesEveryActorAndResumeGoesOn) {
  AutoPlayer bot;
  // Long enough for the first shot to alarm the soldiers and for them to fire back.
  MissionResult r = MissionRunner::play(1, bot, limits(4, bring_hidden_soldiers_out));
  ASSERT_FALSE(r.ended);
  ASSERT_GT(r.kills, 0);
  auto pause = HudView::centre_of("pause_button");
  ASSERT_TRUE(pause);
  engine::input::script().tap(*pause, {}, kTestFinger);
  frames(3);
  ASSERT_TRUE(HudView::paused());
  EXPECT_EQ(engine::time().time_scale(), 0.f);

  const auto before = positions();
  const float damage = player_damage();
  const double game_time = engine::time().frame_time();
  for (int i = 0; i < 180; ++i) {
    bot.step();  // the bot keeps looking and lets go while paused
    frames(1);
  }
  const auto after = positions();
  ASSERT_EQ(after.size(), before.size()) << "nothing appears or goes while paused";
  for (const auto& [o, p] : after) {
    ASSERT_TRUE(before.count(o)) << o->name();
    EXPECT_LT(engine::distance(p, before.at(o)), 1e-5f) << o->name() << " moved while paused";
  }
  EXPECT_EQ(player_damage(), damage);
  EXPECT_EQ(engine::time().frame_time(), game_time);
  EXPECT_EQ(game::GameManager::soldier_killed, r.kills);

  auto resume = HudView::centre_of("resume");
  ASSERT_TRUE(resume);
  engine::input::script().tap(*resume, {}, kTestFinger);
  frames(3);
  EXPECT_FALSE(HudView::paused());
  EXPECT_EQ(engine::time().time_scale(), 1.f);
  for (int i = 0; i < 600 && game::GameManager::soldier_killed == r.kills; ++i) {
    bring_hidden_soldiers_out();
    bot.step();
    frames(1);
  }
  EXPECT_GT(engine::time().frame_time(), game_time);
  EXPECT_GT(game::GameManager::soldier_killed, r.kills) << "the bot fights on after the resume";
}

// Without med kits or air strikes their buttons open the store, which stops
// the clock: a wounded bot must fight on instead of pressing them.
TEST_F(AutoPlay, AWoundedBotWithNoSuppliesNeverOpensTheStore) {
  game::set(game::keys::medic_pack_count, 0);
  game::set(game::keys::air_strike_count, 0);
  bool wounded = false, store_opened = false;
  AutoPlayer bot;
  MissionResult r =
      MissionRunner::play(1, bot, limits(20, [&] {
                            if (!wounded && engine::time().time_scale() > 0) {
                              engine::find_with_tag(game::tags::kPlayer)->send_message("make_damage", 70.f);
                              wounded = true;
                            }
                            store_opened = store_opened || HudView::shows("store_panel");
                          }));
  ASSERT_TRUE(wounded);
  EXPECT_FALSE(store_opened) << MissionRunner::summary(r);
  EXPECT_EQ(r.unfinished_because.find("time stood still"), std::string::npos) << MissionRunner::summary(r);
}

TEST_F(AutoPlay, ARunThatEndsWithoutResultsSaysWhy) {
  struct Case {
    bool pause;
    const char* because;
  };
  for (const Case& c : {Case{false, "the game-time limit of 3 s ran out with "},
                        Case{true, "time stood still for 601 frames behind pause_panel"}}) {
    AutoPlayer bot;
    int frame = 0;
    MissionResult r = MissionRunner::play(1, bot, limits(c.pause ? 60 : 3, [&] {
                                            auto pause = HudView::centre_of("pause_button");
                                            if (c.pause && ++frame == 90 && pause)
                                              engine::input::script().tap(*pause, {}, kTestFinger);
                                          }));
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(r.unfinished_because.rfind(c.because, 0), 0u) << r.unfinished_because;
    EXPECT_NE(MissionRunner::summary(r).find(r.unfinished_because), std::string::npos);
  }
}

}  // namespace
