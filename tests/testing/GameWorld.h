#pragma once
// Fixture for tests of game code: a fresh world and store, and the game's
// shared statics back at their start-of-run values; and the pieces most of
// the test battlefields are made of.
#include <string>

#include "core/ControlBindings.h"
#include "core/Tags.h"
#include "core/game_data.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/AdService.h"
#include "engine/scene/World.h"
#include "menus/GameManager1.h"
#include "menus/main_menu_1.h"
#include "mission/GameManager.h"
#include "mission/enemy_spawner.h"
#include "player/Gun.h"
#include "player/MouseLook.h"
#include "player/golden_effect_controller.h"
#include "testing/TestWorld.h"

namespace testing_support {

inline void reset_game_statics() {
  game::GameManager::level_no = 0;
  game::GameManager::soldier_killed = 0;
  game::GameManager::humvee_destroyed = 0;
  game::GameManager::heli_destroyed = 0;
  game::GameManager::waves_completed = false;
  game::GameManager::weapon_upgrade_no = 0;
  game::enemy_spawner::max_rockets = 0;
  game::Gun::reset_mission_statics();
  game::Gun::Zooming = false;
  game::Gun::IndexZoom = 0;
  game::golden_effect_controller::is_golden_bullet = false;
  game::game_data::is_game_end = false;
  game::GameManager1::isMusicMute = false;
  game::GameManager1::isSoundMute = false;
  game::GameManager1::music_volume = 1.f;
  game::GameManager1::sound_volume = 1.f;
  game::GameManager1::make_weapon_selection = false;
  game::main_menu_1::mission_no = 0;
  engine::ads::reset();
  engine::input::set_cursor_locked(false);
  // The player's settings as a fresh install has them.
  game::MouseLook::sensitivity = game::MouseLook::scope_sensitivity = 1;
  game::MouseLook::sensitivity_x = game::MouseLook::sensitivity_y = 1;
  game::MouseLook::invert_y = game::MouseLook::look_on_right = false;
  game::actions::reset_to_defaults();
  game::actions::set_listening(false);
  engine::application::set_focused(true);
  engine::AudioListener::set_volume(1);
}

class GameWorld : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    reset_game_statics();
  }
  void TearDown() override {
    TestWorld::TearDown();
    reset_game_statics();
  }

  // An object with a tag at a place: the player, the camera, the HUD, the
  // announcer, a holder of points.
  static engine::Object* create_tagged(const std::string& name, engine::Tag tag, const engine::Vec3& at = {}) {
    engine::Object* o = engine::create_object(name);
    o->set_tag(tag);
    o->set_position(at);
    return o;
  }
  static engine::Object* create_player(const engine::Vec3& at, const std::string& name = "player") {
    return create_tagged(name, game::tags::kPlayer, at);
  }
  // A square box floor with its top at y = 0, walkable for navigation when asked.
  static engine::Object* create_ground(float size = 200, bool walkable = false) {
    engine::Object* ground = engine::create_object("ground");
    ground->set_position({0, -0.5f, 0});
    auto* floor = ground->add<engine::BoxCollider>();
    floor->size = {size, 1, size};
    floor->walkable = walkable;
    return ground;
  }
};

}  // namespace testing_support
