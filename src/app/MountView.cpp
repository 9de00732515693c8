/*
 * Finds the weapon mount the player is using and answers questions about its buttons, weapon and
 * lock frame. Most answers start in mount(), which looks the mount up afresh on each call, so
 * nothing goes stale when the player leaves it. When no mount is manned they fall back to nothing,
 * -1 or false.
 */
#include "app/MountView.h"

#include "core/Tags.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenTexture.h"
#include "mission/InGameGUI.h"
#include "player/WeaponController.h"
#include "player/missile_lock_marker.h"

namespace app {
namespace {

// A controller in the scene is not enough: the main camera's object must be among its ancestors. A
// post standing elsewhere gives null.
game::WeaponController* mount() {
  engine::Object* o = engine::find_with_tag(game::tags::kWeaponController);
  auto* controller = o ? o->get<game::WeaponController>() : nullptr;
  const engine::Camera* cam = engine::Camera::main();
  if (!controller || !cam) return nullptr;
  // Manned: it sits under the player's view.
  for (const engine::Object* p = o->parent(); p; p = p->parent())
    if (p == &cam->object()) return controller;
  return nullptr;
}

std::optional<engine::Vec2> centre(const engine::ScreenTexture* t) {
  if (!t || !t->object().active_in_hierarchy()) return std::nullopt;
  const engine::Rect r = t->screen_rect();
  return r.min + r.size * 0.5f;
}

}  // namespace

bool MountView::manned() { return mount() != nullptr; }

std::optional<engine::Vec2> MountView::fire_button() {
  auto* m = mount();
  return m ? centre(m->fire_btn.get()) : std::nullopt;
}

std::optional<engine::Vec2> MountView::switch_button() {
  auto* m = mount();
  return m ? centre(m->change_weapon.get()) : std::nullopt;
}

int MountView::weapon_up() {
  auto* m = mount();
  return m ? m->CurrentWeapon : -1;
}

bool MountView::locked_on(engine::Vec2 screen_point) {
  auto* m = mount();
  auto* marker = m ? m->object().get<game::missile_lock_marker>() : nullptr;
  if (!marker || !marker->shown()) return false;
  // The frame's bars surround the locked vehicle.
  std::optional<engine::Rect> frame;
  // Grows one rectangle round the bars. Bars from (10,10) to (20,50) and from (60,10) to (70,50)
  // give (10,10) to (70,50), so the point (40,30) between them counts as locked.
  for (auto& bar : marker->bars) {
    if (!bar) continue;
    const engine::Rect r = bar->screen_rect();
    if (!frame) {
      frame = r;
      continue;
    }
    const engine::Vec2 lo = glm::min(frame->min, r.min), hi = glm::max(frame->max(), r.max());
    frame = engine::Rect{lo, hi - lo};
  }
  return frame && frame->contains(screen_point);
}

// Reads the HUD, not the mount, so it also answers when no mount is manned.
int MountView::missiles_left() {
  engine::Object* hud = engine::find_with_tag(game::tags::kInGameGui);
  auto* gui = hud ? hud->get<game::InGameGUI>() : nullptr;
  return gui ? gui->rocket_remaining : 0;
}

}  // namespace app
