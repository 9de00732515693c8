/*
 * Drives the player's health from outside: scenes written as JSON hold a player, a flash texture
 * and, where needed, a HUD probe or a hit arrow, and damage arrives by message. A landed hit adds
 * to overall_damage, is reported to the HUD, shows the flash and opens a window of healed_time
 * seconds in which lighter hits are ignored. The tests step through these windows in game time, so
 * the length of each wait decides which hits count. A separate test follows the scratch drawn on
 * death.
 */
#include <gtest/gtest.h>

#include "core/Tags.h"
#include "engine/base/Screen.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenTexture.h"
#include "mission/GameManager.h"
#include "player/hit_direction.h"
#include "player/player_damage_controller.h"
#include "testing/GameWorld.h"

namespace {

// Stands in for the HUD: what the player's health reports.
class HealthProbe : public engine::Component {
  FARSHOT_COMPONENT(HealthProbe, engine::Component)
 public:
  std::vector<int> reported;
  int deaths = 0;
  // The parameter is an int, so fractional damage is recorded cut down: 99.5 becomes 99.
  void health_changes(int damage) { reported.push_back(damage); }
  void player_dead() { ++deaths; }
};
FARSHOT_REGISTER(HealthProbe) {
  c.handler<&Self::health_changes>("health_changes");
  c.handler<&Self::player_dead>("player_dead");
}

}  // namespace

class PlayerHealth : public testing_support::GameWorld {
 protected:
  void open(int level = 1) {
    // The level has to be set before the scene loads, because the window's length is taken from it
    // when the player starts.
    game::GameManager::level_no = level;
    write_asset("scenes/health" + std::to_string(++opened_) + ".json", R"({"objects": [
      {"name": "hud", "tag": "ingamegui", "components": [{"type": "HealthProbe"}]},
      {"id": "flash", "name": "flash", "components": [{"type": "ScreenTexture", "color": [0.8, 0.1, 0.1, 1]}]},
      {"name": "Player", "tag": "Player", "components": [
        {"type": "player_damage_controller", "damage_shower_texture": "#flash"}]}
    ]})");
    engine::scenes().load("health" + std::to_string(opened_));
    // One frame lets the components start; the player's first report, a 0, comes from here.
    frames(1);
  }
  game::player_damage_controller* health() { return engine::world().find_component<game::player_damage_controller>(); }
  HealthProbe* hud() { return engine::world().find_component<HealthProbe>(); }
  engine::ScreenTexture* flash() { return engine::world().find_component<engine::ScreenTexture>(); }
  void hit(float d) { engine::find_with_tag(game::tags::kPlayer)->send_message("make_damage", d); }
  // Game seconds at 60 frames a second.
  void wait(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }
  int opened_ = 0;
};

TEST_F(PlayerHealth, HitsInsideTheProtectionWindowAreIgnoredButHeavyOnesLand) {
  open(1);  // window 1.15 s
  EXPECT_FLOAT_EQ(health()->healed_time, 1.15f);
  hit(5);
  hit(5);
  EXPECT_FLOAT_EQ(health()->overall_damage, 5.f);
  wait(0.5f);
  // Counted from the first hit alone, the window would end at 1.15 s; this hit at 0.5 s moves the
  // end to 1.65 s. So the 5 at 1.4 s is refused and the one at 1.8 s lands: 17 + 5 = 22.
  hit(12);  // heavy: lands, and the window starts again from here
  EXPECT_FLOAT_EQ(health()->overall_damage, 17.f);
  wait(0.9f);  // 1.4 s after the first hit, 0.9 s after the heavy one
  hit(5);
  EXPECT_FLOAT_EQ(health()->overall_damage, 17.f);
  wait(0.4f);
  hit(5);
  EXPECT_FLOAT_EQ(health()->overall_damage, 22.f);
  EXPECT_EQ(hud()->reported, (std::vector<int>{0, 5, 17, 22}));
}

TEST_F(PlayerHealth, TheWindowShrinksWithTheLevel) {
  // The values follow 1.15 - 0.05 x (level - 1) with a floor of 0.3: level 10 gives 1.15 - 0.45 =
  // 0.7, level 18 reaches 0.3, and level 24, which would come to 0, stays there.
  const std::pair<int, float> cases[] = {{1, 1.15f}, {10, 0.7f}, {18, 0.3f}, {24, 0.3f}};
  for (auto [level, window] : cases) {
    open(level);
    EXPECT_FLOAT_EQ(health()->healed_time, window) << level;
  }
}

TEST_F(PlayerHealth, DeathAtAHundredIsReportedOnceAndAMedKitStillHeals) {
  open(30);  // 0.3 s window
  hit(99.5f);
  EXPECT_EQ(hud()->reported.back(), 99);  // the HUD shows 1
  wait(0.4f);
  hit(0.5f);
  EXPECT_TRUE(health()->is_player_dead);
  EXPECT_EQ(hud()->deaths, 1);
  hit(50);  // heavy hits land only on the living
  EXPECT_FLOAT_EQ(health()->overall_damage, 100.f);
  EXPECT_EQ(hud()->deaths, 1);

  engine::find_with_tag(game::tags::kPlayer)->send_message("use_medic_kit");
  EXPECT_FLOAT_EQ(health()->overall_damage, 0.f);
  EXPECT_EQ(hud()->reported.back(), 0);
  // The wait outlasts the 0.3 s window, so only death can be what refuses the next hit.
  wait(0.4f);
  hit(5);  // still dead: nothing lands
  EXPECT_FLOAT_EQ(health()->overall_damage, 0.f);
}

TEST_F(PlayerHealth, AMedKitKeepsTheRunningWindow) {
  open(1);
  hit(80);
  engine::find_with_tag(game::tags::kPlayer)->send_message("use_medic_kit");
  EXPECT_EQ(hud()->reported.back(), 0);
  hit(5);  // still protected
  EXPECT_FLOAT_EQ(health()->overall_damage, 0.f);
}

TEST_F(PlayerHealth, TheFlashShowsOnAHitFadesAndHidesWhilePaused) {
  open(1);
  EXPECT_FALSE(flash()->enabled());
  hit(5);
  EXPECT_TRUE(flash()->enabled());
  wait(0.2f);
  const float fading = flash()->color.a;
  EXPECT_LT(fading, 1.f);
  EXPECT_GT(fading, 0.f);
  // At time scale 0 the flash turns fully transparent at the next frame instead of fading. Game
  // time stands still meanwhile, so the scale must be 1 again before the wait below can run the
  // window out.
  engine::time().set_time_scale(0);
  frames(1);
  EXPECT_FLOAT_EQ(flash()->color.a, 0.f);
  engine::time().set_time_scale(1);
  wait(1.2f);  // the window ends: hidden, its colour back
  EXPECT_FALSE(flash()->enabled());
  EXPECT_FLOAT_EQ(flash()->color.a, 1.f);
  EXPECT_FLOAT_EQ(flash()->color.r, 0.8f);
}

TEST_F(PlayerHealth, TheDeathScratchIsDrawnInThenGrows) {
  write_asset("scenes/scratch.json", R"({"objects": [{"name": "canvas", "components": [{"type": "Canvas"}],
    "children": [{"name": "scratch", "components": [{"type": "Image"}, {"type": "scratch_effect", "child_image": "#claw"}],
      "children": [{"id": "claw", "name": "claw", "components": [{"type": "Image", "image_type": "filled"}]}]}]}]})");
  engine::scenes().load("scratch");
  frames(1);
  auto* scratch = engine::world().find_object("scratch");
  auto* claw = engine::world().find_object("claw")->get<engine::Image>();
  // The claw is filled first and its parent grows only afterwards: at 0.12 s the claw is about
  // half drawn and the scale is still 1, and some 2 s later the scale has reached 2.5 to 3.
  wait(0.12f);
  EXPECT_GT(claw->fill_amount, 0.3f);
  EXPECT_LT(claw->fill_amount, 0.7f);
  EXPECT_FLOAT_EQ(scratch->local_scale().x, 1.f);  // not growing while it is drawn
  wait(1.0f);
  EXPECT_FLOAT_EQ(claw->fill_amount, 1.f);
  EXPECT_GT(scratch->local_scale().x, 1.5f);
  wait(1.0f);
  const float final_x = scratch->local_scale().x;
  EXPECT_GE(final_x, 2.5f);
  EXPECT_LE(final_x, 3.f);
}

// The edge flash grows with the hit and covers the screen as it is; the arrow
// is told where a landed hit came from, and only a landed one.
TEST_F(PlayerHealth, TheFlashGrowsWithTheHitAndTheArrowPointsToItsShooter) {
  write_asset("scenes/arrow.json", R"({"objects": [
      {"id": "flash", "name": "flash", "components": [{"type": "ScreenTexture", "color": [0.8, 0.1, 0.1, 1]}]},
      {"name": "camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"id": "arrow", "name": "arrow", "components": [{"type": "Image"}]},
      {"id": "pivot", "name": "pivot", "components": [{"type": "hit_direction", "pivot": "#pivot", "arrow": "#arrow"}]},
      {"name": "Player", "tag": "Player", "components": [
        {"type": "player_damage_controller", "damage_shower_texture": "#flash", "hit_direction": "#pivot"}]}]})");
  engine::scenes().load("arrow");
  frames(1);
  float last = 0;
  // The alpha must rise strictly from 3 to 12 to 20; equal results for 30 and 200 below show that
  // it has levelled off by 30.
  for (float d : {3.f, 12.f, 20.f}) {
    EXPECT_GT(game::player_damage_controller::flash_alpha(d), last) << d;
    last = game::player_damage_controller::flash_alpha(d);
  }
  // However heavy, the edges never go solid.
  EXPECT_EQ(game::player_damage_controller::flash_alpha(200), game::player_damage_controller::flash_alpha(30));
  EXPECT_LE(game::player_damage_controller::flash_alpha(200), 0.85f);

  auto* arrow = engine::world().find_object("arrow")->get<engine::Image>();
  auto* pivot = engine::world().find_object("pivot");
  engine::Object* player = engine::find_with_tag(game::tags::kPlayer);
  // The direction goes ahead of the damage, and the arrow turns when that damage lands. A hit from
  // the right has a bearing of 90, and since positive z turns counterclockwise, the pivot ends at
  // -90, read as 270.
  player->send_message("hit_from", engine::Vec3{20, 0, 0});  // to the right of a camera facing +Z
  player->send_message("make_damage", 12.f);
  frames(1);
  EXPECT_NEAR(flash()->color.a, game::player_damage_controller::flash_alpha(12), 0.05f);
  EXPECT_EQ(flash()->screen_rect().size, engine::Vec2(engine::screen::width(), engine::screen::height()));
  EXPECT_GT(arrow->color.a, 0.9f);
  EXPECT_NEAR(pivot->local_euler_angles().z, 270.f, 0.5f) << "turned a quarter clockwise";

  // Two seconds also outlast the longest window, 1.15 s, so the next light hit can land.
  wait(2);
  EXPECT_FLOAT_EQ(arrow->color.a, 0.f) << "faded";
  player->send_message("hit_from", engine::Vec3{0, 0, -20});
  player->send_message("make_damage", 5.f);
  frames(1);
  // Straight behind may come out as 180 or -180, hence the absolute value.
  EXPECT_NEAR(std::abs(game::hit_direction::bearing_of({0, 0, -20})), 180.f, 1e-3f);
  EXPECT_GT(arrow->color.a, 0.9f);
  // One frame after a landed hit this one is refused, and its direction must go unused too;
  // otherwise the pivot would show 90 instead of 180.
  player->send_message("hit_from", engine::Vec3{-20, 0, 0});
  player->send_message("make_damage", 5.f);  // inside the protection window: not landed
  frames(1);
  EXPECT_NEAR(game::hit_direction::bearing_of({-20, 0, 0}), -90.f, 1e-3f);
  EXPECT_NEAR(std::abs(pivot->local_euler_angles().z - 180.f), 0.f, 0.5f) << "still the landed hit's";
}
