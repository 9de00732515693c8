/*
 * Settles on one index at start and uses it for both the sky and the colour list, so entry n of
 * one belongs with entry n of the other. start() begins with a random sky index, lets the mode
 * replace it from the level table, and passes it to apply_sky() and the fog methods. These write
 * to the current RenderSettings, which the whole scene shares.
 */
#include "mission/env_start_meta.h"

#include "core/Tags.h"
#include "engine/base/Random.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/array_start_pos.h"

namespace game {

FARSHOT_REGISTER(env_start_meta) {
  c.field<&Self::skyboxes>("skyboxes");
  c.field<&Self::ambient_color>("ambient_color");
  c.field<&Self::start_effects_type>("start_effects_type");
  c.field<&Self::public_seq_array>("public_seq_array");
  c.field<&Self::random_after_no>("random_after_no");
  c.field<&Self::fog_value>("fog_value");
  c.field<&Self::fog_intial_value>("fog_intial_value");
  c.field<&Self::fog_final_value>("fog_final_value");
  c.field<&Self::dir_light>("dir_light");
  c.handler<&Self::fog_settings>("fog_settings");
}

// A level outside the table and a stored -1 look the same to start(): both keep the random choice.
int env_start_meta::sequence_entry(int level) const {
  if (level < 0 || level >= static_cast<int>(public_seq_array.size())) return -1;
  return public_seq_array[level];
}

void env_start_meta::start() {
  const int count = static_cast<int>(skyboxes.size());
  int s = count > 0 ? engine::random().range(0, count - 1) : 0;
  const int level = GameManager::level_no;
  switch (start_effects_type) {
    case start_effects::public_seq:
      if (sequence_entry(level) != -1) s = sequence_entry(level);
      apply_sky(s);
      // Calls set_fog() directly, so the environment's should_not_fog has no say in this mode.
      if (fog_value == fog_checker::use_fog) set_fog(s);
      return;
    case start_effects::random_after:
      // The table holds up to and including random_after_no: with 5, level 5 takes its entry and
      // level 6 keeps the random sky.
      if (random_after_no >= level && level < static_cast<int>(public_seq_array.size())) s = public_seq_array[level];
      apply_sky(s);
      if (dir_light && s >= 0 && s < static_cast<int>(ambient_color.size())) dir_light->color = ambient_color[s];
      fog_step(s);
      return;
    case start_effects::random:
      apply_sky(s);
      fog_step(s);
      return;
    case start_effects::seq:
      return;
  }
}

// Each list is checked on its own, so a short or empty one leaves that setting as it was.
void env_start_meta::apply_sky(int s) {
  auto& look = engine::RenderSettings::current();
  if (s >= 0 && s < static_cast<int>(skyboxes.size()) && skyboxes[s]) look.sky = skyboxes[s];
  if (s >= 0 && s < static_cast<int>(ambient_color.size())) look.ambient_color = ambient_color[s];
}

void env_start_meta::set_fog(int s) {
  auto& look = engine::RenderSettings::current();
  look.fog = true;
  if (s >= 0 && s < static_cast<int>(ambient_color.size())) look.fog_color = ambient_color[s];
  look.fog_density = engine::random().range(fog_intial_value, fog_final_value);
}

void env_start_meta::fog_step(int s) {
  if (fog_value != fog_checker::use_fog) return;
  set_fog(s);
  engine::Object* env = engine::find_with_tag(tags::kEnv);
  auto* points = env ? env->get<array_start_pos>() : nullptr;
  // Must follow set_fog(), whose random density it replaces. The fog stays on, fixed at the
  // initial value.
  if (points && points->should_not_fog) engine::RenderSettings::current().fog_density = fog_intial_value;
}

// Draws a new density only; the fog switch and colour stay as they are.
void env_start_meta::fog_settings() {
  if (fog_value != fog_checker::use_fog) return;
  engine::RenderSettings::current().fog_density = engine::random().range(fog_intial_value, fog_final_value);
}

}  // namespace game
