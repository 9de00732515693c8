// The bot held to a person's limits, on the shipped first level: its thumb
// drags no faster than a person's, its first shot waits for a person's
// reaction to the first soldier on the screen, and it knows only what the
// screen shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AutoPlayer.h"
#include "app/MissionRunner.h"
#include "app/TargetPicker.h"
#include "core/PrefKeys.h"
#include "engine/base/Assets.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/game_starter.h"
#include "player/Gun.h"
#include "player/MouseLook.h"
#include "testing/GameWorld.h"

namespace {

class PersonLimits : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
    game::set(game::keys::levels_unlocked, 1);
  }
};

}  // namespace

TEST_F(PersonLimits, TheThumbDragsNoFasterThanAPersonsAndTheFirstShotWaitsForAReaction) {
  const app::PersonLimits person;
  app::AutoPlayer bot({.person = person});
  float fastest = 0;       // the look thumb's largest move in a frame, pixels
  double first_seen = -1;  // game time a soldier first showed on the screen
  double first_shot = -1;
  app::TargetPicker eye;
  eye.set_screen_only(true);
  app::MissionLimits limits;
  limits.game_seconds = 20;
  limits.run_frame = [&] {
    engine::world().frame(limits.step);
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || engine::time().time_scale() == 0) return;
    const double now = engine::time().frame_time();
    if (first_seen < 0 && eye.pick(*camera, nullptr)) first_seen = now;
    if (first_shot < 0 && game::Gun::flag_alarmed) first_shot = now;  // the first shot that hit anything
    // The look thumb: the finger that drags on the left half of the screen,
    // right of the zoom strip (a quarter of the half).
    const float w = static_cast<float>(engine::screen::width());
    for (const engine::Touch& t : engine::input::touches())
      if (t.is_down() && t.position.x > w / 8 && t.position.x < w / 2)
        fastest = std::max(fastest, glm::length(t.delta_position));
  };
  app::MissionRunner::play(1, bot, limits);
  ASSERT_GE(first_seen, 0) << "no soldier ever showed on the screen";
  ASSERT_GE(first_shot, 0) << "the bot never fired";
  const float allowed = person.max_drag_pixels_per_second * limits.step;
  EXPECT_LE(fastest, allowed * 1.01f);
  EXPECT_GT(fastest, allowed * 0.5f) << "the thumb hardly moved: the cap is not what held it";
  EXPECT_GE(first_shot - first_seen, person.reaction_seconds);
}

TEST_F(PersonLimits, OnlyWhatTheScreenShowsIsATarget) {
  game::GameManager::level_no = 1;
  engine::scenes().load("assult_scene");
  frames(2);
  engine::world().find_component<game::game_starter>()->start_the_game();
  frames(30);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  app::TargetPicker all, screen;
  screen.set_screen_only(true);
  ASSERT_TRUE(all.pick(*camera, nullptr).has_value()) << "a soldier in sight of the post";
  EXPECT_TRUE(screen.pick(*camera, nullptr).has_value()) << "the post looks at the battlefield";
  // Turned round, the soldiers are still in the line of sight of the eye but off the screen.
  engine::Object& view = camera->object();
  view.set_rotation(view.rotation() * glm::angleAxis(glm::radians(180.f), engine::Vec3{0, 1, 0}));
  EXPECT_TRUE(all.pick(*camera, nullptr).has_value());
  EXPECT_FALSE(screen.pick(*camera, nullptr).has_value());
}
