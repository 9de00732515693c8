/*
 * Turns a gun toward a remembered player position and, once can_fire is set, lets shoot release at
 * most one shot per frame when the pause since the last one is over. Nothing here clears can_fire.
 * With rockets, number_of_fire counts the shots of the current mode, and draw_mode picks the next
 * mode together with its pause.
 */
#include "enemies/enemy_weapon_controller.h"

#include "core/Tags.h"
#include "core/Wiring.h"
#include "enemies/enemy_bullet_mover.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"

namespace game {

FARSHOT_REGISTER(enemy_weapon_controller) {
  c.field<&Self::player>("player");
  c.field<&Self::player_pos>("player_pos");
  c.field<&Self::counter>("counter");
  c.field<&Self::can_fire>("can_fire");
  c.field<&Self::next_fire_time>("next_fire_time");
  c.field<&Self::fire_rate>("fire_rate");
  c.field<&Self::simple_fire_rate>("simple_fire_rate");
  c.field<&Self::rocket_fire_rate>("rocket_fire_rate");
  c.field<&Self::fire_rocket_on>("fire_rocket_on");
  c.field<&Self::number_of_fire>("number_of_fire");
  c.field<&Self::bullet_counter>("bullet_counter");
  c.field<&Self::min_distance>("min_distance");
  c.field<&Self::bullet_prefab>("bullet_prefab");
  c.field<&Self::rocket_prefab>("rocket_prefab");
  c.field<&Self::bullet_pos>("bullet_pos");
  c.field<&Self::has_rocket>("has_rocket");
  c.handler<&Self::start_firing>("start_firing");
  c.handler<&Self::get_player_pos>("get_player_pos");
}

namespace {
constexpr int kBulletsPerDraw = 50;
constexpr int kRocketsPerDraw = 1;
}  // namespace

void enemy_weapon_controller::start() {
  get_player_pos();
  if (has_rocket) {
    // Saved before draw_mode, which overwrites fire_rate; otherwise the bullet rate would be lost
    // at the first draw.
    simple_fire_rate = fire_rate;
    rocket_fire_rate = 3;
    draw_mode();
  }
  engine::Object* hud = engine::find_with_tag(tags::kInGameGui);
  gui_script = hud ? hud->get<InGameGUI>() : nullptr;
}

// player_pos is a copy refreshed only by this call: the gun aims at where the player stood then,
// while the range test in update reads the live position.
void enemy_weapon_controller::get_player_pos() {
  player = engine::find_with_tag(tags::kPlayer);
  if (player) player_pos = player->position();
}

void enemy_weapon_controller::update() {
  if (gui_script && gui_script->Mode != 0) return;
  object().look_at(player_pos);
  if (can_fire) {
    shoot();
    return;
  }
  if (++counter < 5) return;
  counter = 0;
  if (player && engine::distance(player->position(), object().root()->position()) < min_distance) can_fire = true;
}

void enemy_weapon_controller::shoot() {
  // next_fire_time holds the moment of the last shot: after one at 10 with a rate of 3, the next
  // leaves once the time is past 13.
  if (now() <= next_fire_time + fire_rate) return;
  if (!has_rocket) {
    fire_bullet();
  } else if (fire_rocket_on) {
    fire_rocket();
    ++number_of_fire;
    can_fire_change(kRocketsPerDraw);
  } else {
    fire_bullet();
    ++number_of_fire;
    can_fire_change(kBulletsPerDraw);
    // Nothing here resets bullet_counter, so the camera is told once, at the first bullet of a gun
    // that has rockets.
    if (++bullet_counter == 1) {
      if (engine::Object* cam = main_camera_object())
        cam->send_message("play_under_heavy_fire", engine::Send::dont_require_receiver);
    }
  }
}

engine::Object* enemy_weapon_controller::fire(const engine::Template& prefab) {
  next_fire_time = now();
  engine::Object* muzzle = nullptr;
  if (!bullet_pos.empty())
    muzzle = bullet_pos[engine::random().range(0, static_cast<int>(bullet_pos.size()) - 1)].get();
  const engine::Vec3 at = muzzle ? muzzle->position() : object().position();
  engine::Object* shot = engine::instantiate(prefab, at, engine::identity_rotation());
  auto& r = engine::random();
  // The scatter starts at 0 on x and y, so shots land on the stored point or to its positive side,
  // never below it.
  const engine::Vec3 aim = player_pos + engine::Vec3(r.range(0, 3), r.range(0, 3), 0);
  if (auto* mover = shot ? shot->get<enemy_bullet_mover>() : nullptr) mover->target = aim;
  return shot;
}

void enemy_weapon_controller::fire_bullet() { fire(bullet_prefab); }

void enemy_weapon_controller::fire_rocket() {
  engine::Object* rocket = fire(rocket_prefab);
  // Relies on fire having stored the target already; bullets skip this turn and keep the identity
  // rotation.
  if (auto* mover = rocket ? rocket->get<enemy_bullet_mover>() : nullptr) rocket->look_at(mover->target);
}

void enemy_weapon_controller::can_fire_change(int limit) {
  // Tested after counting the shot, so the 50th bullet or every single rocket brings a new draw,
  // which may pick the same mode again.
  if (number_of_fire < limit) return;
  draw_mode();
}

void enemy_weapon_controller::draw_mode() {
  number_of_fire = 0;
  fire_rocket_on = engine::random().range(0, 1) == 1;
  fire_rate = fire_rocket_on ? rocket_fire_rate : simple_fire_rate;
}

}  // namespace game
