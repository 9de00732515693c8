/*
 * Remembers the original colour in awake, before the first paint can replace it, then repaints
 * only when the palette setting changes.
 */
#include "util/safe_colour.h"

#include "core/PlayerSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenTexture.h"

namespace game {

FARSHOT_REGISTER(safe_colour) { c.field<&Self::safe>("safe"); }

engine::Color safe_colour::colour() const {
  // The first component found supplies the colour, in this order, while paint writes to all three
  // kinds; with none, white is returned.
  if (auto* g = object().get<engine::Graphic>()) return g->color;
  if (auto* m = object().get<engine::MeshRenderer>()) return m->material.color;
  if (auto* t = object().get<engine::ScreenTexture>()) return t->color;
  return engine::Color(1.f);
}

void safe_colour::paint(engine::Color c) {
  if (auto* g = object().get<engine::Graphic>()) g->color = engine::Color(c.r, c.g, c.b, g->color.a);
  if (auto* m = object().get<engine::MeshRenderer>())
    m->material.color = engine::Color(c.r, c.g, c.b, m->material.color.a);
  if (auto* t = object().get<engine::ScreenTexture>()) t->color = engine::Color(c.r, c.g, c.b, t->color.a);
}

void safe_colour::awake() { own_ = colour(); }

void safe_colour::update() {
  const int palette = settings::colour_safe() ? 1 : 0;
  // painted_ starts at -1, which matches neither palette, so the first call paints.
  if (palette == painted_) return;
  painted_ = palette;
  paint(palette ? safe : own_);
}

}  // namespace game
