#pragma once
// The player's health: hits add damage, flash the screen red and protect the
// player for a short window; 100 damage is death; a med kit heals it all.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Routine.h"

namespace engine {
class ScreenTexture;
}

namespace game {

class player_damage_controller : public engine::Component {
  FARSHOT_COMPONENT(player_damage_controller, engine::Component)
 public:
  float overall_damage = 0;
  bool can_damage = true;
  bool is_player_dead = false;
  float r = 0, g = 0, b = 0;
  engine::Ref<engine::Object> gui_obj;
  int level_no = 0;
  float healed_time = 0;
  engine::Ref<engine::ScreenTexture> damage_shower_texture;
  engine::Ref<engine::Object> scraths;
  engine::Ref<engine::Object> ingame_panel;
  engine::Template ragdol_player;
  std::vector<engine::Ref<engine::Object>> pos_to_shoot_heli;
  // Told where each landed hit came from, when its shooter said ("hit_from").
  engine::Ref<engine::Object> hit_direction;

  void start() override;
  void update() override;

  void make_damage(float damage);
  // The next hit's origin (sent just before its "make_damage").
  void hit_from(engine::Vec3 origin);
  // How strong the red edge of a landed hit is: light hits tint the edges,
  // heavy ones redden them; the middle of the screen stays clear.
  static float flash_alpha(float damage);
  void use_medic_kit();
  void kill_the_player();
  void show_damage();

  engine::Routine healed();
  engine::Routine active_ragdol_player();

 private:
  void show_overlay(bool shown);
  void reset_overlay_colour(float alpha);
  std::uint64_t healed_routine_ = 0;
  bool has_origin_ = false;
  engine::Vec3 origin_{0.f};
};

}  // namespace game
