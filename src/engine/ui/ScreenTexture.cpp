/*
 * Keeps the component listed with the world's UISystem while it is enabled, and works out its
 * rectangle from the current screen size at each call.
 */
#include "engine/ui/ScreenTexture.h"

#include "engine/scene/Object.h"

#include "engine/base/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/detail/UISystem.h"

namespace engine {

FARSHOT_REGISTER(ScreenTexture) {
  c.field<&Self::texture>("texture");
  c.field<&Self::color>("color");
  c.field<&Self::position>("position");
  c.field<&Self::pixel_inset>("pixel_inset");
}

Rect ScreenTexture::screen_rect() const {
  // On a 1280 x 800 screen, position (0.5, 0.5) gives (640, 400); an inset starting at (-50, -50)
  // with size 100 is centred there.
  Vec2 at = position * Vec2(float(screen::width()), float(screen::height()));
  return {at + Vec2(pixel_inset.x, pixel_inset.y), {pixel_inset.z, pixel_inset.w}};
}

bool ScreenTexture::hit_test(Vec2 pixel) const { return is_active_and_enabled() && screen_rect().contains(pixel); }

void ScreenTexture::on_enable() {
  if (auto* ui = world().system<UISystem>()) ui->add_screen_texture(this);
}

void ScreenTexture::on_disable() {
  if (auto* ui = world().system<UISystem>()) ui->remove_screen_texture(this);
}

}  // namespace engine
