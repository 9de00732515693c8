/*
 * Each late update projects the launcher's target onto the screen and lays the bars around that
 * point, or hides them when there is no target, no main camera or another weapon is selected.
 */
#include "player/missile_lock_marker.h"

#include "engine/render/Camera.h"
#include "engine/ui/ScreenTexture.h"
#include "player/WeaponController.h"
#include "player/WeaponLauncher.h"

namespace game {

FARSHOT_REGISTER(missile_lock_marker) {
  c.field<&Self::controller>("controller");
  c.field<&Self::launcher>("launcher");
  c.field<&Self::weapon_index>("weapon_index");
  c.field<&Self::bars>("bars");
  c.field<&Self::size>("size");
  c.field<&Self::thickness>("thickness");
}

void missile_lock_marker::late_update() {
  const WeaponController* mount = controller.get();
  const WeaponLauncher* weapon = launcher.get();
  engine::Object* target = weapon ? weapon->target.get() : nullptr;
  const engine::Camera* cam = engine::Camera::main();
  // Without a controller the weapon check is skipped, so the launcher's lock alone decides.
  if (!target || !cam || (mount && mount->CurrentWeapon != weapon_index)) {
    show(false);
    return;
  }
  const engine::Vec3 at = cam->world_to_screen_point(target->position());
  if (at.z <= 0) {  // behind the view
    show(false);
    return;
  }
  const float half = size / 2;
  // Each entry is x, y, width, height. For a target at 400, 300 with size 70 and thickness 4, the
  // left bar starts at x 365 and the right one at 431, so the bars stay inside the 70 pixel
  // square.
  const engine::Vec4 frames[4] = {{at.x - half, at.y - half, thickness, size},
                                  {at.x + half - thickness, at.y - half, thickness, size},
                                  {at.x - half, at.y - half, size, thickness},
                                  {at.x - half, at.y + half - thickness, size, thickness}};
  // The list may hold fewer than four bars or empty references.
  for (std::size_t i = 0; i < bars.size() && i < 4; ++i)
    if (engine::ScreenTexture* bar = bars[i].get()) {
      bar->position = {0, 0};
      bar->pixel_inset = frames[i];
    }
  show(true);
}

void missile_lock_marker::show(bool on) {
  shown_ = on;
  for (auto& bar : bars)
    if (bar) bar->object().set_active(on);
}

}  // namespace game
