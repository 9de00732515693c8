/*
 * Tracks a bullet's closest approach to the main camera and plays the near-miss sounds. update
 * records the heading and the closest point, and calls play_whiz once the bullet is moving away.
 * bullet_arrived covers a bullet that ends before that, then may cast a ray onward for a ricochet.
 * whizzed_ and hit_player_ are never cleared, so one component serves one flight.
 */
#include "enemies/bullet_near_miss.h"

#include <algorithm>

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "menus/GameManager1.h"

namespace game {

FARSHOT_REGISTER(bullet_near_miss) {
  c.field<&Self::whiz>("whiz");
  c.field<&Self::ricochet>("ricochet");
  c.field<&Self::ricochet_effect>("ricochet_effect");
  c.field<&Self::whiz_distance>("whiz_distance");
  c.field<&Self::ricochet_chance>("ricochet_chance");
  c.field<&Self::ricochet_reach>("ricochet_reach");
  c.handler<&Self::bullet_arrived>("bullet_arrived");
}

namespace {
constexpr int kPlayerLayer = 8;

// Effects draw from the particles' generator: the game's seeded numbers stay as they were.
float chance() { return engine::ParticleSystem::current().random_range(0.f, 1.f); }

const engine::AudioClip* pick(const std::vector<engine::AudioClip>& clips) {
  if (clips.empty()) return nullptr;
  // A draw of 1 would index past the end, hence the clamp: with 3 clips, 0.5 gives index 1 and 1.0
  // gives 3, cut to 2.
  auto i = static_cast<std::size_t>(chance() * static_cast<float>(clips.size()));
  return &clips[std::min(i, clips.size() - 1)];
}

bool ears(engine::Vec3& at) {
  engine::Object* cam = main_camera_object();
  if (!cam) return false;
  at = cam->position();
  return true;
}
}  // namespace

// Without this the first update would take the line from the origin as the heading.
void bullet_near_miss::start() { last_position_ = object().position(); }

void bullet_near_miss::on_trigger_enter(engine::Collider& other) {
  if (other.object().compare_tag(tags::kPlayer)) hit_player_ = true;
}

// Whizzes where it came closest to the ears, two frames after it passed
// them: a frame without a physics step may hold back a touch of the player.
void bullet_near_miss::update() {
  const engine::Vec3 at = object().position();
  // A step of almost no length keeps the old heading, as normalising zero gives no direction. This
  // comes before the early return because bullet_arrived needs the heading even after the whiz.
  if (glm::length(at - last_position_) > 1e-4f) heading_ = glm::normalize(at - last_position_);
  last_position_ = at;
  engine::Vec3 listener;
  if (whizzed_ || hit_player_ || !ears(listener)) return;
  const float d = glm::length(at - listener);
  // With whiz_distance 4, distances of 6, 2, 2.5 and 3 store 2, count two frames past it and whiz
  // at the stored point.
  if (d < closest_) {
    closest_ = d;
    closest_point_ = at;
    frames_past_ = 0;
  } else if (closest_ < whiz_distance && ++frames_past_ >= 2) {
    play_whiz();
  }
}

void bullet_near_miss::play_whiz() {
  // Set before the mute test, so a whiz skipped while muted is not played later.
  whizzed_ = true;
  if (GameManager1::isSoundMute) return;
  if (const engine::AudioClip* clip = pick(whiz)) engine::AudioSource::play_clip_at_point(*clip, closest_point_);
}

void bullet_near_miss::bullet_arrived() {
  engine::Vec3 listener;
  if (hit_player_ || !ears(listener)) return;
  const engine::Vec3 at = object().position();
  // update may not have seen the end point, so the present distance counts as well.
  if (!whizzed_ && std::min(closest_, glm::length(at - listener)) < whiz_distance) {
    if (glm::length(at - listener) < closest_) closest_point_ = at;
    play_whiz();
  }
  // heading_ is zero until the bullet has moved and has length 1 afterwards; 0.5 tells the two
  // apart.
  if (glm::length(heading_) < 0.5f || chance() >= ricochet_chance) return;
  auto hit = engine::physics::raycast(at, heading_, ricochet_reach, engine::physics::all_layers_except(kPlayerLayer));
  if (!hit) return;
  engine::instantiate(ricochet_effect, hit->point, engine::look_rotation(-heading_));
  if (const engine::AudioClip* clip = pick(ricochet); clip && !GameManager1::isSoundMute)
    engine::AudioSource::play_clip_at_point(*clip, hit->point);
}

}  // namespace game
