#include "app/SoldierCrowd.h"

#include <algorithm>
#include <cmath>

#include "core/Tags.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"
#include "mission/array_start_pos.h"
#include "mission/enemy_spawner.h"

namespace app {
namespace {
// Copies made in one frame: the spawner also places one a frame.
constexpr int kPerFrame = 4;
constexpr float kSpacing = 1.5f;          // metres
constexpr float kGoldenAngle = 2.39996f;  // radians

// The n-th soldier at a start point stands on a spiral around it, so that a
// crowd does not stand inside itself (the spawner places one at a time).
engine::Vec3 spread(int n) {
  if (n == 0) return engine::vec::zero;
  const float radius = kSpacing * std::sqrt(static_cast<float>(n));
  const float angle = static_cast<float>(n) * kGoldenAngle;
  return {radius * std::cos(angle), 0, radius * std::sin(angle)};
}

bool playing() {
  engine::Object* hud = engine::find_with_tag(game::tags::kInGameGui);
  auto* gui = hud ? hud->get<game::InGameGUI>() : nullptr;
  return gui && gui->Mode == 0;
}
}  // namespace

void SoldierCrowd::step() {
  if (target_ <= 0 || !playing()) return;
  engine::Object* env = engine::find_with_tag(game::tags::kEnv);
  engine::Object* spawner_object = engine::find_with_tag(game::tags::kEnemySpawner);
  auto* points = env ? env->get<game::array_start_pos>() : nullptr;
  auto* spawner = spawner_object ? spawner_object->get<game::enemy_spawner>() : nullptr;
  if (!points || points->array_enemy_pos.empty() || !spawner || !spawner->enemy_soldier_prefab) return;
  const int alive = static_cast<int>(engine::world().count_with_tag(game::tags::kEnemySoldier));
  const int count = static_cast<int>(points->array_enemy_pos.size());
  for (int i = 0; i < std::min(kPerFrame, target_ - alive); ++i) {
    const int k = next_point_++;
    const int id = k % count;
    engine::Object* at = points->array_enemy_pos[id].get();
    if (!at) continue;
    engine::Object* soldier = engine::instantiate(spawner->enemy_soldier_prefab, at->position() + spread(k / count),
                                                  engine::identity_rotation());
    soldier->send_message("start_shooting", engine::Send::dont_require_receiver);
    soldier->send_message("my_spawn_id", id);
    ++added_;
  }
}

}  // namespace app
