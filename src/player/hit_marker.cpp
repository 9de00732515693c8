/*
 * Turns a reported hit into ticks, a sound and a timed fade. report finds the marker below the
 * player and calls show_hit, which stores the kind, restarts the timer and paints at full opacity;
 * update then repaints from the time left. Colour and visibility are settled in paint, which
 * relies on shown_ being set first.
 */
#include "player/hit_marker.h"

#include <algorithm>

#include "core/PlayerSettings.h"
#include "core/Tags.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "menus/GameManager1.h"

namespace game {

FARSHOT_REGISTER(hit_marker) {
  c.field<&Self::ticks>("ticks");
  c.field<&Self::body_color>("body_color");
  c.field<&Self::head_color>("head_color");
  c.field<&Self::kill_color>("kill_color");
  c.field<&Self::safe_head_color>("safe_head_color");
  c.field<&Self::safe_kill_color>("safe_kill_color");
  c.field<&Self::body_sound>("body_sound");
  c.field<&Self::head_sound>("head_sound");
  c.field<&Self::kill_sound>("kill_sound");
  c.field<&Self::show_time>("show_time");
  c.field<&Self::kill_scale>("kill_scale");
  c.handler<&Self::show_hit>("show_hit");
}

void hit_marker::report(hit_kind kind) {
  engine::Object* player = engine::find_with_tag(tags::kPlayer);
  if (hit_marker* m = player ? player->get_in_children<hit_marker>() : nullptr) m->show_hit(static_cast<int>(kind));
}

// Zero opacity keeps the ticks hidden until the first hit.
void hit_marker::start() { paint(0, 1); }

// Out-of-range kinds are clamped, so 7 counts as a kill. During the first half of a kill's
// display, 0.175 of 0.35 seconds, lesser hits are dropped without a sound; another kill restarts
// the timer.
void hit_marker::show_hit(int kind) {
  const auto k = static_cast<hit_kind>(std::clamp(kind, 0, 2));
  // A kill outranks the body hit of the same frame (a machine gun's burst).
  if (remaining_ > 0 && shown_ == hit_kind::kill && k != hit_kind::kill && remaining_ > show_time * 0.5f) return;
  shown_ = k;
  remaining_ = show_time;
  const engine::AudioClip& clip = k == hit_kind::kill ? kill_sound : k == hit_kind::head ? head_sound : body_sound;
  auto* source = object().get<engine::AudioSource>();
  // Muting skips only the sound; the ticks are still painted.
  if (clip && source && !GameManager1::isSoundMute) source->play_one_shot(clip);
  paint(1, shown_ == hit_kind::kill ? kill_scale : 1.f);
}

void hit_marker::update() {
  if (remaining_ <= 0) return;
  remaining_ -= engine::time().unscaled_delta_time();
  // t runs from 1 to 0. Halfway through, opacity is 0.5 and the scale factor 1.125, which makes a
  // kill at scale 1.5 about 1.69 times normal size.
  const float t = std::clamp(remaining_ / std::max(show_time, 1e-3f), 0.f, 1.f);
  // Ticks spring out a little as they fade.
  const float scale = (shown_ == hit_kind::kill ? kill_scale : 1.f) * (1.25f - 0.25f * t);
  // The frame in which the time runs out still paints once, at zero opacity, and that switches the
  // ticks off before the early return takes over.
  paint(remaining_ > 0 ? t : 0.f, scale);
}

void hit_marker::paint(float opacity, float scale) {
  // The palette is read at each paint, so a changed setting shows even in the middle of a fade.
  // Body hits keep one colour in both palettes.
  const bool safe = settings::colour_safe();
  const engine::Color base = shown_ == hit_kind::kill   ? (safe ? safe_kill_color : kill_color)
                             : shown_ == hit_kind::head ? (safe ? safe_head_color : head_color)
                                                        : body_color;
  for (auto& t : ticks) {
    engine::Image* tick = t.get();
    if (!tick) continue;
    tick->object().set_active(opacity > 0);
    tick->color = engine::Color(base.r, base.g, base.b, base.a * opacity);
  }
  object().set_local_scale(engine::Vec3(scale, scale, 1));
}

}  // namespace game
