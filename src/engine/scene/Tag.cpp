#include "engine/scene/Tag.h"

#include <array>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {
// The game's whole tag set; "Untagged" first so that it is tag 0.
constexpr std::array<std::string_view, 44> kNames = {
    "Untagged", "Player", "ingamegui", "enemy_spawner", "enemy_soldier", "Enemy",
    "interactive_sound", "env", "fade", "tutorial", "tut_manager", "gun",
    "player_move_points", "store_item_controller", "store", "nec", "player_heli",
    "zoom_panel", "heli_wandering_pos", "boat_wandering_pos", "lookingpos",
    "humvee_spawn_pos", "humvee_end_pos", "heli_spawn_pos", "dest_wand", "dest_pos",
    "dest_pos_active", "ingame_music", "rocket_damage_controller", "look", "MainCamera",
    "weapon_controller", "head", "body", "blocker", "wall", "explosion_barrel", "Bullet",
    "Particle", "building_blocker", "dead_soldier", "custom_banner_timer", "EditorOnly",
    "Respawn"};
}  // namespace

std::optional<Tag> Tag::find(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return Tag(static_cast<std::uint8_t>(i));
  return std::nullopt;
}

Tag::Tag(std::string_view name) {
  auto t = find(name);
  if (!t) {
    log::error("unknown tag \"" + std::string(name) + "\"");
    std::abort();
  }
  id_ = t->id_;
}

int Tag::count() { return static_cast<int>(kNames.size()); }

std::string_view Tag::name() const { return kNames[id_]; }

}  // namespace engine
