#pragma once
// Every tag of the game, declared once. Code names these constants, so a
// misspelt tag does not build; scene and template data name the same tags by
// their text, which the scene decoder checks against the registry. Tags.cpp
// registers every one at start. The engine's own tags (kUntagged,
// kMainCamera) are here too, under the same names.
#include "engine/scene/Tag.h"

// TAG(constant, text) for each tag. "enemy" (lower case) is carried by no
// object; simple_bullet_mover tests it all the same, so it never damages.
#define FARSHOT_GAME_TAGS(TAG)                             \
  TAG(kPlayer, "Player")                                   \
  TAG(kInGameGui, "ingamegui")                             \
  TAG(kEnemySpawner, "enemy_spawner")                      \
  TAG(kEnemySoldier, "enemy_soldier")                      \
  TAG(kEnemy, "Enemy")                                     \
  TAG(kInteractiveSound, "interactive_sound")              \
  TAG(kEnv, "env")                                         \
  TAG(kFade, "fade")                                       \
  TAG(kTutorial, "tutorial")                               \
  TAG(kTutManager, "tut_manager")                          \
  TAG(kGun, "gun")                                         \
  TAG(kPlayerMovePoints, "player_move_points")             \
  TAG(kStoreItemController, "store_item_controller")       \
  TAG(kStore, "store")                                     \
  TAG(kNec, "nec")                                         \
  TAG(kPlayerHeli, "player_heli")                          \
  TAG(kZoomPanel, "zoom_panel")                            \
  TAG(kHeliWanderingPos, "heli_wandering_pos")             \
  TAG(kBoatWanderingPos, "boat_wandering_pos")             \
  TAG(kLookingPos, "lookingpos")                           \
  TAG(kHumveeSpawnPos, "humvee_spawn_pos")                 \
  TAG(kHumveeEndPos, "humvee_end_pos")                     \
  TAG(kHeliSpawnPos, "heli_spawn_pos")                     \
  TAG(kDestWand, "dest_wand")                              \
  TAG(kDestPos, "dest_pos")                                \
  TAG(kDestPosActive, "dest_pos_active")                   \
  TAG(kInGameMusic, "ingame_music")                        \
  TAG(kRocketDamageController, "rocket_damage_controller") \
  TAG(kLook, "look")                                       \
  TAG(kWeaponController, "weapon_controller")              \
  TAG(kHead, "head")                                       \
  TAG(kBody, "body")                                       \
  TAG(kBlocker, "blocker")                                 \
  TAG(kWall, "wall")                                       \
  TAG(kExplosionBarrel, "explosion_barrel")                \
  TAG(kBullet, "Bullet")                                   \
  TAG(kParticle, "Particle")                               \
  TAG(kBuildingBlocker, "building_blocker")                \
  TAG(kDeadSoldier, "dead_soldier")                        \
  TAG(kCustomBannerTimer, "custom_banner_timer")           \
  TAG(kEditorOnly, "EditorOnly")                           \
  TAG(kRespawn, "Respawn")                                 \
  TAG(kEnemyLowerCase, "enemy")

namespace game::tags {

using engine::kMainCamera;
using engine::kUntagged;

#define FARSHOT_DECLARE_TAG(constant, text) inline constexpr engine::Tag constant = engine::Tag::declared(text);
FARSHOT_GAME_TAGS(FARSHOT_DECLARE_TAG)
#undef FARSHOT_DECLARE_TAG

}  // namespace game::tags
