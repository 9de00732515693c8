#include "menus/first_time_hints.h"

#include <algorithm>
#include <cmath>

#include "core/PrefKeys.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "player/Gun.h"

namespace game {

FARSHOT_REGISTER(first_time_hints) {
  c.field<&Self::level>("level");
  c.field<&Self::look_hint>("look_hint");
  c.field<&Self::zoom_hint>("zoom_hint");
  c.field<&Self::fire_hint>("fire_hint");
  c.field<&Self::zoom_target>("zoom_target");
  c.field<&Self::fire_target>("fire_target");
  c.field<&Self::gap>("gap");
}

namespace {
double latest_shot() {
  double t = 0;
  for (Gun* g : engine::world().find_all_components<Gun>(true)) t = std::max(t, g->timefire);
  return t;
}
}  // namespace

engine::Object* first_time_hints::hint(Hint h) const {
  const engine::Ref<engine::Object>* all[] = {&look_hint, &zoom_hint, &fire_hint};
  return all[h]->get();
}

engine::Object* first_time_hints::target(Hint h) const {
  if (h == zoom) return zoom_target.get();
  if (h == fire) return fire_target.get();
  return nullptr;
}

bool first_time_hints::done(Hint h) const { return (get(keys::first_hints) >> h) & 1; }

void first_time_hints::mark_done(Hint h) { set(keys::first_hints, get(keys::first_hints) | (1 << h)); }

void first_time_hints::start() {
  last_shot_ = latest_shot();
  const bool this_level = GameManager::level_no == level;
  for (int h = 0; h < kHints; ++h)
    if (engine::Object* o = hint(Hint(h))) o->set_active(false);
  if (!this_level) set_enabled(false);
}

// Mode turns 2 only a second after the end; the results panel is up at once.
bool first_time_hints::playing() const {
  const InGameGUI* hud = engine::world().find_component<InGameGUI>();
  return hud && hud->Mode == 0 && !hud->is_game_ended;
}

bool first_time_hints::action_seen(Hint h) {
  switch (h) {
    case look: {
      const engine::Camera* cam = engine::Camera::main();
      if (!cam) return false;
      const engine::Vec3 forward = cam->object().forward();
      if (!have_view_) {
        have_view_ = true;
        first_forward_ = forward;
        return false;
      }
      const float cosine = std::clamp(glm::dot(forward, first_forward_), -1.f, 1.f);
      return std::acos(cosine) * engine::kRad2Deg >= kLookDegrees;
    }
    case zoom:
      return Gun::Zooming;
    case fire:
      return latest_shot() > last_shot_;
    default:
      return false;
  }
}

void first_time_hints::late_update() {
  const bool now_playing = playing();
  for (int i = 0; i < kHints; ++i) {
    const Hint h = Hint(i);
    engine::Object* panel = hint(h);
    if (!panel) continue;
    if (!done(h) && now_playing && action_seen(h)) mark_done(h);
    const bool shown = now_playing && !done(h);
    if (panel->active_self() != shown) panel->set_active(shown);
    if (shown)
      if (engine::Object* t = target(h)) place_beside(*panel, *t);
  }
}

void first_time_hints::place_beside(engine::Object& panel, engine::Object& control) const {
  auto* mine = panel.get<engine::RectTransform>();
  auto* theirs = control.get<engine::RectTransform>();
  if (!mine || !theirs || !control.active_in_hierarchy()) return;
  const engine::Rect own = mine->screen_rect(), other = theirs->screen_rect();
  if (own.size.x <= 0 || mine->size.x <= 0) return;
  const float pixels_per_unit = own.size.x / mine->size.x;
  const engine::Vec2 p = mine->pivot;
  // The target's point opposite our pivot, and a step away from it.
  const engine::Vec2 against = other.min + other.size * (engine::Vec2(1.f) - p);
  const engine::Vec2 away = (p - engine::Vec2(0.5f)) * -2.f * gap * pixels_per_unit;
  const engine::Vec2 move = (against + away - mine->screen_position()) / pixels_per_unit;
  mine->set_anchored_position(mine->anchored_position() + move);
}

}  // namespace game
