/*
 * Moves the content with one finger and lets it glide after release. Dragging and gliding both go
 * through scroll_by(), which clamps the distance and returns what was really moved; the velocity
 * is built from that result, and update() spends it once the drag has ended.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UISystem.h"
#include "engine/ui/detail/UiLayout.h"

namespace engine {

FARSHOT_REGISTER(ScrollRect) {
  c.field<&Self::content>("content");
  c.field<&Self::horizontal>("horizontal");
  c.field<&Self::vertical>("vertical");
  c.field<&Self::inertia>("inertia");
  c.field<&Self::deceleration_rate>("deceleration_rate");
  c.field<&Self::clip>("clip");
  c.handler<&Self::on_begin_drag>("on_begin_drag");
  c.handler<&Self::on_drag>("on_drag");
  c.handler<&Self::on_end_drag>("on_end_drag");
}

Vec2 ScrollRect::scroll_by(Vec2 d) {
  Object* c = content.get();
  ElementGeometry view, box, parent;
  if (!c || !c->parent() || !UiLayout::geometry(object(), view) || !UiLayout::geometry(*c, box) ||
      !UiLayout::geometry(*c->parent(), parent))
    return Vec2(0.f);
  Rect v = view.screen_bounds(), b = box.screen_bounds();
  bool allowed[2] = {horizontal, vertical};
  for (int i = 0; i < 2; ++i) {
    // Smaller content would also make lo greater than hi, which std::clamp does not allow.
    if (!allowed[i] || b.size[i] < v.size[i]) {
      d[i] = 0;
      continue;
    }
    // With the viewport at 0..100 and content at -50..150, the move is limited to -50..50, where
    // an edge of each meets.
    float lo = v.max()[i] - b.max()[i], hi = v.min[i] - b.min[i];
    d[i] = std::clamp(d[i], lo, hi);
  }
  if (d == Vec2(0.f)) return d;
  // A distance has no origin, so only the linear part of the inverse applies.
  Vec2 local = parent.to_screen.inverse().apply_linear(d);
  Vec3 p = c->local_position();
  c->set_local_position({p.x + local.x, p.y + local.y, p.z});
  return d;
}

void ScrollRect::on_begin_drag(int finger) {
  dragging_ = true;
  finger_ = finger;
  velocity_ = Vec2(0.f);
  // The finger has moved past the drag threshold already: catch up.
  auto* ui = world().system<UISystem>();
  const Touch* t = input::find_touch(finger);
  // This frame's delta is subtracted because on_drag() applies it itself.
  if (ui && t)
    if (const PointerState* p = ui->pointer(finger)) scroll_by(t->position - t->delta_position - p->press_position);
}

void ScrollRect::on_drag(int finger) {
  if (!dragging_ || finger != finger_) return;
  const Touch* t = input::find_touch(finger);
  if (!t) return;
  Vec2 moved = scroll_by(t->delta_position);
  float dt = time().unscaled_delta_time();
  // Smooths the speed over frames: at 0.02 s the new sample weighs 0.2, from 0.1 s on it replaces
  // the old value.
  if (dt > 0) velocity_ = glm::mix(velocity_, moved / dt, std::min(dt * 10.f, 1.f));
}

void ScrollRect::on_end_drag(int finger) {
  if (finger != finger_) return;
  dragging_ = false;
  finger_ = -1;
  if (!inertia) velocity_ = Vec2(0.f);
}

void ScrollRect::update() {
  float dt = time().unscaled_delta_time();
  if (dragging_ || !inertia || dt <= 0 || glm::length(velocity_) < 1.f) return;
  Vec2 want = velocity_ * dt;
  Vec2 moved = scroll_by(want);
  for (int i = 0; i < 2; ++i)
    if (std::fabs(moved[i] - want[i]) > 1e-3f) velocity_[i] = 0;  // stopped by the edge
  // Raising the rate to dt makes the slowing over a second independent of the frame rate.
  velocity_ *= std::pow(deceleration_rate, dt);
}

void ScrollRect::on_disable() {
  // Clears the drag so that enabling again does not resume an old finger or glide.
  dragging_ = false;
  finger_ = -1;
  velocity_ = Vec2(0.f);
}

}  // namespace engine
