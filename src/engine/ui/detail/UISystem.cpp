/*
 * Runs the interface once at each end of a frame. The start lays out the canvases, then dispatches
 * touches and updates focus against that layout; the end lays them out again if they are to be
 * painted, applies control states and builds the ImGui frame. Canvases and screen textures are
 * held as plain pointers, so their owners must remove them before they are destroyed. The overlay
 * callback registered by the constructor draws the built frame separately.
 */
#include "engine/ui/detail/UISystem.h"

#include "engine/scene/Object.h"

#include <imgui.h>

#include <algorithm>

#include "engine/base/Overlay.h"
#include "engine/base/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SystemRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/detail/UiPainter.h"

namespace engine {

FARSHOT_REGISTER_SYSTEM(UISystem);

namespace {
// After the 3D world and any earlier pass.
constexpr int kOverlayOrder = 100;
}  // namespace

UISystem::UISystem() {
  overlay_id_ = overlay::add(kOverlayOrder, [] { ImGuiLayer::instance().render(); });
}

UISystem::~UISystem() { overlay::remove(overlay_id_); }

// Adding the same canvas twice has no effect, so one removal is enough.
void UISystem::add_canvas(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void UISystem::remove_canvas(Canvas* c) { std::erase(canvases_, c); }
void UISystem::add_screen_texture(ScreenTexture* t) {
  if (std::find(textures_.begin(), textures_.end(), t) == textures_.end()) textures_.push_back(t);
}
void UISystem::remove_screen_texture(ScreenTexture* t) { std::erase(textures_, t); }

// The stable sort keeps canvases of equal order as they were added: A(0), B(1), C(0) becomes A, C,
// B.
std::vector<Canvas*> UISystem::sorted_canvases() const {
  std::vector<Canvas*> out = canvases_;
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sort_order < b->sort_order; });
  return out;
}

// Rebuilds the shared layout first, so the answer reflects changes made since the frame began;
// each call costs a full layout.
Object* UISystem::raycast(Vec2 screen) {
  layout_.build(sorted_canvases());
  return layout_.raycast(screen);
}

void UISystem::begin_frame() {
  layout_.build(sorted_canvases());
  static const std::vector<Touch> none;
  auto* input = world().system<InputSystem>();
  // Without an input system the empty list cancels any pointers still held.
  pointers_.process(input ? input->touches() : none, layout_);
  focus_.update(layout_);
}

void UISystem::end_frame() {
  auto live = world().live_components<ImmediateGui>();
  std::vector<ImmediateGui*> guis(live.begin(), live.end());  // on_gui() may enable or disable screens
  bool anything = !canvases_.empty() || !textures_.empty() || !guis.empty();
  // One more frame is built after the last element goes away, so that an empty drawing replaces
  // the old one.
  if (!anything && !drew_last_frame_) return;
  drew_last_frame_ = anything;
  // Without a window nobody sees the retained elements: their look is left
  // unpainted, and the layout made at the start of the next frame (or by a
  // raycast) serves the pointers. Code-drawn screens still run their
  // on_gui(): their ImGui buttons answer touches.
  const bool painted = screen::has_window() || paint_headless_;
  // Objects may have moved since begin_frame(), so painting needs fresh places.
  if (painted) layout_.build(sorted_canvases());
  UiPainter::apply_control_states(layout_);
  if (!painted && std::none_of(guis.begin(), guis.end(), [](ImmediateGui* g) { return g->is_active_and_enabled(); }))
    return;

  ImGuiLayer& layer = ImGuiLayer::instance();
  auto* input = world().system<InputSystem>();
  Vec2 size{float(screen::width()), float(screen::height())};
  bool has_pointer = false, down = false;
  Vec2 at{0.f};
  if (input && !input->touches().empty()) {
    // ImGui has a single pointer, so only the first touch drives it.
    const Touch& t = input->touches().front();
    has_pointer = true;
    down = t.is_down();
    // Touches count y upwards and ImGui downwards: in a height of 600, y = 450 becomes 150.
    at = {t.position.x, size.y - t.position.y};
  } else if (input && screen::has_window()) {
    // With no touch the mouse still hovers, and `down` stays false.
    has_pointer = true;
    at = {input->mouse_position().x, size.y - input->mouse_position().y};
  }
  layer.begin_frame(size, time().unscaled_delta_time(), has_pointer, at, down);
  if (painted) {
    UiPainter::paint(layout_, textures_, *ImGui::GetBackgroundDrawList());
    focus_.draw(*ImGui::GetBackgroundDrawList(), size.y);
  }
  // One on_gui() may destroy or disable a later screen, so each is held by a reference and checked
  // just before its turn.
  std::vector<Ref<Component>> alive(guis.begin(), guis.end());
  for (auto& r : alive)
    if (auto* g = static_cast<ImmediateGui*>(r.get()); g && g->is_active_and_enabled()) g->on_gui();
  std::uint64_t f = layer.end_frame();
  // An unchanged drawing does not ask for the overlay to be redrawn.
  if (f != fingerprint_) overlay::mark_dirty();
  fingerprint_ = f;
}

}  // namespace engine
