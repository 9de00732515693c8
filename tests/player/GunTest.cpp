/*
 * Exercises Gun on a small firing range: tests place tagged targets in front of the camera, build
 * a bolt-action, automatic or launcher gun, run a few frames so that it starts, and then fire. The
 * results are read from the gun's own counters and states, from the statics shared by all guns
 * (head_shot_count, flag_alarmed, Zooming) and from Receiver probes that record the damage and
 * messages sent to an object. Damage travels with a projectile, so tests that check it run more
 * frames after the shot.
 */
#include <gtest/gtest.h>

#include "PlayerProbes.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "core/game_data.h"
#include "engine/base/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "player/Gun.h"
#include "player/player_bullet_mover.h"

using game::Gun;
using player_probes::Receiver;

class GunShots : public player_probes::Range {};

// Frames of 1/64 s keep the clock exact, so the boundary is hit exactly.
TEST_F(GunShots, AShotExactlyAtTheEndOfTheFireRateDoesNothing) {
  Gun* g = gun(true);
  // A rate of 0.25 s is 16 frames of 1/64 s. The second pull comes 8 frames after the shot and the
  // third after 16, exactly on the boundary, so both are refused; the 17th frame passes it and the
  // fourth pull spends a round.
  g->FireRate = 0.25f;
  frames(20, 1.f / 64);
  const int clip = g->Clip;
  g->Shoot();
  ASSERT_EQ(g->Clip, clip - 1);
  frames(8, 1.f / 64);
  g->Shoot();  // within the rate
  frames(8, 1.f / 64);
  ASSERT_EQ(engine::time().time(), g->timefire + 0.25);
  g->Shoot();  // exactly at timefire + FireRate
  EXPECT_EQ(g->Clip, clip - 1);
  frames(1, 1.f / 64);
  g->Shoot();
  EXPECT_EQ(g->Clip, clip - 2);
}

TEST_F(GunShots, ARayThatHitsNothingSpendsTheRoundButMakesNoProjectileOrMiss) {
  Gun* g = gun(true);
  frames(2);
  fire(g);
  EXPECT_EQ(g->Clip, g->ClipSize - 1);
  EXPECT_EQ(count_of<game::player_bullet_mover>(), 0);
  // A ray into empty space is not a miss: the counter stays at 0, unlike a shot into a blocker,
  // which the next test uses to make its two misses.
  EXPECT_EQ(g->cons_bullet_miss, 0);
  EXPECT_FALSE(Gun::flag_alarmed);
}

TEST_F(GunShots, TwoMissesHurtOnlyABoltActionRifleByLevel) {
  struct Case {
    int level;
    bool semi_auto, machine_gun;
    std::vector<float> hurt;
  };
  // The same two misses cost the player 12 at level 7 and 6 at level 8, while the semi-automatic
  // cases cost nothing at level 2, with or without machine_gun.
  for (const Case& c :
       {Case{7, false, false, {12}}, Case{8, false, false, {6}}, Case{2, true, false, {}}, Case{2, true, true, {}}}) {
    SetUp();
    game::GameManager::level_no = c.level;
    auto* player = engine::create_object("player");
    player->set_tag(game::tags::kPlayer);
    auto* hurt = player->add<Receiver>();
    target(game::tags::kBlocker, 50);
    Gun* g = gun(c.semi_auto, c.machine_gun);
    frames(2);
    for (int shot = 0; shot < 2; ++shot) {
      // The state and the loaded round are put back by hand, so that the second shot is not held
      // up by the bolt or an empty chamber.
      g->gunState = 0;
      g->AmmoIn = 1;
      fire(g);
    }
    EXPECT_EQ(hurt->hurt, c.hurt) << "level " << c.level;
    EXPECT_EQ(g->cons_bullet_miss, 0);
    TearDown();
  }
}

TEST_F(GunShots, AHeadHitOnASoldierCarriesTheGunsDamageAndCountsAHeadShot) {
  auto* announcer = create_tagged("announcer", game::tags::kInteractiveSound);
  auto* voice = announcer->add<Receiver>();
  engine::Object* s = soldier(40);
  soldier(60)->set_position({30, 0, 60});  // a second soldier: no golden bullet
  Gun* g = gun(false);
  auto* sign = engine::create_object("head shot");
  sign->set_active(false);
  g->head_shot_obj = sign;
  frames(2);
  fire(g);
  frames(30);
  EXPECT_EQ(s->get<Receiver>()->damage, std::vector<float>{55});
  EXPECT_EQ(Gun::head_shot_count, 1);
  EXPECT_TRUE(sign->active_self());
  EXPECT_EQ(voice->lines, std::vector<std::string>{"play_head_shot"});
}

// A level's placed groups hold their soldiers below the group (and the group
// below the battlefield): the hit still reaches the soldier, not the scene root.
TEST_F(GunShots, AHitOnASoldierOfAPlacedGroupReachesTheSoldier) {
  engine::Object* battlefield = engine::create_object("battlefield");
  engine::Object* group = engine::create_object("group", battlefield);
  // A probe on the root catches damage sent too far up the parent chain.
  auto* stray = battlefield->add<Receiver>();
  engine::Object* s = soldier(40);
  s->set_parent(group);
  soldier(60)->set_position({30, 0, 60});  // a second soldier: no golden bullet
  Gun* g = gun(false);
  frames(2);
  fire(g);
  frames(30);
  EXPECT_EQ(s->get<Receiver>()->damage, std::vector<float>{55});
  EXPECT_TRUE(stray->damage.empty());
}

TEST_F(GunShots, ATargetBeyondAThousandUnitsReceivesNothing) {
  for (float distance : {900.f, 1200.f}) {
    SetUp();
    engine::Object* s = target(game::tags::kEnemySoldier, distance);
    auto* probe = s->add<Receiver>();
    engine::Object* other = target(game::tags::kEnemySoldier, 10);
    other->set_position({50, 0, 10});
    Gun* g = gun(false);
    frames(2);
    fire(g);
    frames(160, 1.f / 60);
    EXPECT_EQ(probe->damage.size(), distance < 1000 ? 1u : 0u) << distance;
    EXPECT_EQ(count_of<game::player_bullet_mover>(), 0) << "the projectile outlives 2 s";
    TearDown();
  }
}

// Fires on every frame, as a held fire button does, and records each new state.
TEST_F(GunShots, ABoltActionRifleWithOneRoundBoltsAfterEachShotAndReloadsAfterEachClip) {
  game::game_data::Instance()->ist_clip_size = 1;
  Gun* g = gun(false);
  frames(2);
  std::vector<int> states{g->gunState};
  int shots = 0;
  for (int i = 0; i < 400 && shots < 3; ++i) {
    // A shot is recognised by the drop in AmmoIn, since a pull while the gun bolts or reloads
    // fires nothing. The state is read both after the pull and after the frame, so a change that
    // the next step would undo is still recorded.
    const int before = g->AmmoIn;
    fire(g);
    if (g->AmmoIn < before) ++shots;
    if (states.back() != g->gunState) states.push_back(g->gunState);
    frames(1);
    if (states.back() != g->gunState) states.push_back(g->gunState);
  }
  // Each 1 follows one of the three shots, and a 2 comes before the second and the third. The pair
  // 3, 4 appears once, after the second shot, when the loaded round and the one-round clip are
  // both spent.
  EXPECT_EQ(states, (std::vector<int>{0, 1, 0, 2, 0, 1, 0, 3, 4, 0, 2, 0, 1}));
}

TEST_F(GunShots, AnAutomaticRifleAtClipLevelTwoFires111ShotsBeforeTheReload) {
  game::game_data::Instance()->ist_clip_size = 2;
  Gun* g = gun(true);
  frames(2);
  EXPECT_EQ(g->Clip, 110);
  int shots = 0;
  // The loop counts pulls while the gun is ready: 110 leave it in state 0 and the 111th sends it
  // to 3. The limit of 200 ends the loop if the state does not change.
  while (g->gunState == 0 && shots < 200) {
    fire(g);
    ++shots;
  }
  EXPECT_EQ(shots, 111);
  EXPECT_EQ(g->gunState, 3);
}

TEST_F(GunShots, ALauncherWithoutRocketsOnlyShowsTheSignUntilRocketsAreBought) {
  auto* hud = create_tagged("hud", game::tags::kInGameGui);
  auto* gui = hud->add<game::InGameGUI>();
  auto* sign = engine::create_object("out of rockets");
  sign->set_active(false);
  gui->out_of_rockets = sign;
  Gun* g = gun(false, false, true);
  auto* rocket = engine::create_object("rocket");
  g->rocket = rocket;
  frames(2);
  ASSERT_EQ(g->AmmoPack, 0);
  fire(g);  // the loaded rocket
  EXPECT_FALSE(rocket->active_self());
  frames(60);
  EXPECT_TRUE(sign->active_self());
  EXPECT_EQ(g->gunState, 1) << "frozen while out of rockets";
  const int loaded = g->AmmoIn;
  fire(g);
  EXPECT_EQ(g->AmmoIn, loaded);

  // The new count has to be stored before the message that makes the launcher pick it up. Of the 3
  // rockets one is loaded and 2 stay in reserve, which is why AmmoIn ends at 1 and AmmoPack at 2.
  game::set(game::keys::rocket_count, 3);
  g->object().send_message("update_rocket");
  EXPECT_FALSE(sign->active_self());
  frames(120);
  EXPECT_EQ(g->gunState, 0);
  EXPECT_EQ(g->AmmoIn, 1);
  EXPECT_EQ(g->AmmoPack, 2);
  EXPECT_TRUE(rocket->active_self());
}

TEST_F(GunShots, AHeadShotCountsOnlyOnASoldierAliveWhenHit) {
  auto* announcer = create_tagged("announcer", game::tags::kInteractiveSound);
  auto* voice = announcer->add<Receiver>();
  engine::Object* corpse = soldier(40);
  corpse->set_tag(game::tags::kDeadSoldier);
  Gun* g = gun(false);
  auto* sign = engine::create_object("head shot");
  sign->set_active(false);
  g->head_shot_obj = sign;
  frames(2);
  fire(g);
  frames(30);
  EXPECT_EQ(Gun::head_shot_count, 0);
  EXPECT_FALSE(sign->active_self());
  EXPECT_TRUE(voice->lines.empty());
  EXPECT_TRUE(corpse->get<Receiver>()->damage.empty());
}

// The second weapon starts only when first raised, mid-mission.
TEST_F(GunShots, RaisingAnotherWeaponKeepsTheMissionsHeadShotsAndAlarm) {
  soldier(40);
  soldier(60)->set_position({30, 0, 60});
  Gun* first = gun(false);
  first->head_shot_obj = engine::create_object("head shot");
  Gun* second = gun(true);
  // Made inactive before its first frame, the second gun has not started when the first one
  // scores. Its start comes with the later set_active(true), and must not reset the shared
  // statics.
  second->object().set_active(false);
  frames(2);
  fire(first);
  ASSERT_EQ(Gun::head_shot_count, 1);
  ASSERT_TRUE(Gun::flag_alarmed);
  first->object().set_active(false);
  second->object().set_active(true);
  frames(2);
  EXPECT_EQ(Gun::head_shot_count, 1);
  EXPECT_TRUE(Gun::flag_alarmed);
}

// An automatic rifle emptying rounds into one head: a head shot for that
// soldier, one more for the next soldier's head, and none again for the first.
TEST_F(GunShots, AnAutomaticRifleCountsOneHeadShotPerSoldier) {
  engine::Object* first = soldier(40);
  engine::Object* second = soldier(60);
  second->set_position({0, 30, 60});
  soldier(80)->set_position({30, 0, 80});  // a third: no golden bullet
  Gun* g = gun(true);
  g->head_shot_obj = engine::create_object("head shot");
  frames(2);
  for (int i = 0; i < 3; ++i) fire(g);
  frames(30);
  EXPECT_EQ(first->get<Receiver>()->damage.size(), 3u) << "every round lands";
  EXPECT_EQ(Gun::head_shot_count, 1);
  // Raising the camera to the second soldier's height moves the line of fire. Putting it back aims
  // at the first soldier again, whose head shot is already counted, so the total stays 2.
  camera->set_position({0, 30, 0});
  fire(g);
  fire(g);
  camera->set_position({0, 0, 0});
  fire(g);
  frames(30);
  EXPECT_EQ(second->get<Receiver>()->damage.size(), 2u);
  EXPECT_EQ(Gun::head_shot_count, 2);
}

// An ejected casing is a flick: it leaves at a couple of metres a second,
// tumbles a few turns a second at most, and drops beside the gun (rolling
// on the ground, a casing 12 mm across spins fast, as a real one does).
TEST_F(GunShots, AnEjectedCasingFlicksOutAndDropsBesideTheGun) {
  Gun* g = gun(true);
  engine::assets::set_root(testing_support::repo_assets());
  g->Shell = engine::TemplateLibrary::instance().get("shell_casing");
  g->ShellSpawn = engine::create_object("shell_spawn");
  g->ShellSpawn->set_position({0.2f, 1.2f, 0.4f});
  engine::Object* ground = engine::create_object("ground");
  ground->set_position({0, -0.5f, 0});
  ground->add<engine::BoxCollider>()->size = {40, 1, 40};
  frames(2);
  fire(g);
  float fastest = 0, spin = 0;
  engine::Object* casing = nullptr;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    if (!casing) casing = engine::world().find_object("shell_casing");
    ASSERT_NE(casing, nullptr);
    const auto* body = casing->get<engine::Rigidbody>();
    fastest = std::max(fastest, glm::length(body->velocity()));
    // 20 frames are a third of a second, less than the half second a fall from 1.2 m takes, so the
    // spin is measured before the ground adds to it.
    if (i < 20) spin = std::max(spin, glm::length(body->angular_velocity()));  // in the air
  }
  EXPECT_LT(fastest, 8.f) << "m/s: a fall from 1.2 m is 5";
  EXPECT_LT(spin, 60.f) << "rad/s as it leaves";
  EXPECT_LT(glm::length(casing->position() - g->ShellSpawn->position()), 3.f);
  EXPECT_LT(casing->position().y, 0.2f) << "on the ground";
}

// Zoomed, the held weapon is put away: the bolt-action rifle's lens brings its
// reticle, and the weapons zoomed without a lens keep the crosshair.
TEST_F(GunShots, AZoomWithoutTheLensKeepsTheCrosshair) {
  struct Case {
    const char* kind;
    bool semi_auto, launcher, lens;
  } cases[] = {{"bolt-action rifle", false, false, true},
               {"automatic rifle", true, false, false},
               {"launcher", false, true, false}};
  for (const Case& c : cases) {
    SetUp();
    Gun* g = gun(c.semi_auto, false, c.launcher);
    g->zoom_panel = engine::create_object("scope");
    g->non_zoom_panel = engine::create_object("crosshair");
    g->zoom_panel->set_active(false);
    frames(2);
    // Zooming is static and Zoom() toggles it, so it must start false for the first call to zoom
    // in and the second to zoom out.
    Gun::Zooming = false;
    g->Zoom();
    EXPECT_EQ(g->zoom_panel->active_self(), c.lens) << c.kind;
    EXPECT_NE(g->non_zoom_panel->active_self(), c.lens) << c.kind;
    g->Zoom();
    EXPECT_FALSE(g->zoom_panel->active_self()) << c.kind;
    EXPECT_TRUE(g->non_zoom_panel->active_self()) << c.kind;
    TearDown();
  }
}
