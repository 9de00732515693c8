/*
 * Writes the interface into an ImGui draw list: screen textures first, then the laid-out elements
 * on top in list order. Shapes are computed in the layout's y-up coordinates and flipped by
 * to_imgui() as vertices are written. apply_control_states() has to run before paint(), which
 * reads the tints it leaves on the graphics.
 */
#include "engine/ui/detail/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenTexture.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/UiLayout.h"

namespace engine {
namespace {

float screen_h() { return float(screen::height()); }
ImVec2 to_imgui(Vec2 p) { return {p.x, screen_h() - p.y}; }

// Clamping comes first, since a channel outside 0..1 would spill into its neighbours when packed;
// 0.5 becomes 128.
ImU32 pack(const Color& c) {
  auto b = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

// Pushes a rectangle even for unclipped elements, so the pop in paint() always has a match.
void push_clip(ImDrawList& list, const UiElement& e) {
  if (!e.clipped) {
    list.PushClipRect(ImVec2(0, 0), ImVec2(float(screen::width()), screen_h()), false);
    return;
  }
  // The flip swaps top and bottom: for a height of 600, a clip from y 100 to 300 becomes 300 to
  // 500, so the upper edge goes first.
  list.PushClipRect(to_imgui({e.clip.min.x, e.clip.max().y}), to_imgui({e.clip.max().x, e.clip.min.y}), false);
}

// A fan over fractions of `rect`, mapped to the screen by `to_screen`.
void fan(ImDrawList& list, const std::vector<Vec2>& pts, const Rect& rect, const Affine2& to_screen, const Sprite& s,
         ImU32 col) {
  if (pts.size() < 3) return;
  ImGuiLayer& layer = ImGuiLayer::instance();
  // Without a sprite the font texture's white pixel is used, which leaves the plain colour.
  list.PushTextureID(s ? layer.sprite_texture(s.data()) : layer.font_texture());
  ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  int n = int(pts.size());
  list.PrimReserve((n - 2) * 3, n);
  // Has to be read before the vertices are written, because each write advances the list's current
  // index.
  auto base = ImDrawIdx(list._VtxCurrentIdx);
  for (Vec2 p : pts) {
    ImVec2 uv = s ? ImVec2(p.x, 1 - p.y) : white;
    list.PrimWriteVtx(to_imgui(to_screen.apply(rect.min + p * rect.size)), uv, col);
  }
  // Every triangle shares the first point: five points give 0-1-2, 0-2-3 and 0-3-4, the nine
  // indices reserved above.
  for (int i = 1; i + 1 < n; ++i) {
    list.PrimWriteIdx(base);
    list.PrimWriteIdx(ImDrawIdx(base + i));
    list.PrimWriteIdx(ImDrawIdx(base + i + 1));
  }
  list.PopTextureID();
}

void paint_image(ImDrawList& list, const Image& img, const UiElement& e) {
  Color c = img.color * img.state_tint;
  if (c.a <= 0) return;
  fan(list, img.fill().fan(), e.geometry.rect, e.geometry.to_screen, img.shown_sprite(), pack(c));
}

void paint_text(ImDrawList& list, const Text& t, const UiElement& e) {
  Color c = t.color * t.state_tint;
  if (t.text.empty() || c.a <= 0) return;
  ImFont* font = ImGuiLayer::instance().font();
  const Rect& r = e.geometry.rect;
  // Glyphs are placed in text coordinates at first, where the real clip means nothing; this huge
  // rectangle keeps ImGui from dropping them.
  ImVec4 everywhere(-1e7f, -1e7f, 1e7f, 1e7f);
  // Glyphs are laid out y-down from the rectangle's top-left, then mapped.
  int first = list.VtxBuffer.Size;
  for (const Text::Line& line : t.layout(r.size)) {
    font->RenderText(&list, t.font_size, ImVec2(line.top_left.x, line.top_left.y), pack(c), everywhere,
                     t.text.data() + line.begin, t.text.data() + line.end, 0.f, false);
  }
  // Moves only the vertices added since `first`. In a rectangle from (-50, -10) to (50, 10), a
  // vertex at (5, 4) becomes (-45, 6) in the element's frame before the transform.
  for (int i = first; i < list.VtxBuffer.Size; ++i) {
    ImVec2& p = list.VtxBuffer[i].pos;
    p = to_imgui(e.geometry.to_screen.apply({r.min.x + p.x, r.max().y - p.y}));
  }
}

}  // namespace

// Two passes, so that every graphic is reset before any button shows its state; in a single pass,
// a tint given to a graphic further down the list would be wiped again.
void UiPainter::apply_control_states(const UiLayout& layout) {
  for (const UiElement& e : layout.elements())
    for (auto* g : e.object->get_all<Graphic>()) {
      g->state_tint = Color(1.f);
      g->state_sprite = Sprite();
    }
  for (const UiElement& e : layout.elements())
    for (auto* b : e.object->get_all<Button>())
      if (b->is_active_and_enabled()) b->show_state();
}

void UiPainter::paint(const UiLayout& layout, const std::vector<ScreenTexture*>& textures, ImDrawList& list) {
  static const Rect unit{{0, 0}, {1, 1}};
  for (ScreenTexture* t : textures) {
    Rect r = t->screen_rect();
    // Scales first, then moves: with origin (10, 20) and size (100, 50), the unit corner (1, 1)
    // lands on (110, 70).
    Affine2 m = Affine2::translate(r.min) * Affine2::scale(r.size);
    fan(list, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, unit, m, t->texture, pack(t->color));
  }
  for (const UiElement& e : layout.elements()) {
    push_clip(list, e);
    for (auto& c : e.object->components()) {
      if (!c->is_active_and_enabled()) continue;
      if (c->class_info().is_a(Image::static_class()))
        paint_image(list, static_cast<Image&>(*c), e);
      else if (c->class_info().is_a(Text::static_class()))
        paint_text(list, static_cast<Text&>(*c), e);
    }
    list.PopClipRect();
  }
}

}  // namespace engine
