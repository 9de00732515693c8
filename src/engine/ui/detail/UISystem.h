#pragma once
// The interface's frame-loop service. At the start of each frame (after
// input) it lays out the canvases and turns touches into pointer messages;
// at the end it builds the ImGui frame (retained elements, then the on_gui()
// of every active ImmediateGui) and marks the overlay dirty when the drawing
// changed; headless, only the on_gui() screens run. The overlay pass draws
// that frame when a window exists. A gamepad moves through the controls with
// its focus navigator.
#include <cstdint>
#include <vector>

#include "engine/scene/System.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/detail/PointerDispatcher.h"
#include "engine/ui/detail/UiLayout.h"

namespace engine {

class Canvas;
class ScreenTexture;

class UISystem : public System {
 public:
  UISystem();
  ~UISystem() override;
  const char* name() const override { return "ui"; }
  int order() const override { return -900; }
  void begin_frame() override;
  void end_frame() override;

  // Laid out at the start of this frame.
  const UiLayout& layout() const { return layout_; }
  // The object of the topmost raycast-target graphic at a screen pixel now.
  Object* raycast(Vec2 screen);
  const PointerState* pointer(int finger) const { return pointers_.pointer(finger); }
  FocusNavigator& focus() { return focus_; }
  // Fingerprint of the last frame built (0 before the first).
  std::uint64_t drawing_fingerprint() const { return fingerprint_; }
  // Paint the retained elements with no window too (they are left unpainted
  // headless), for whoever reads the drawing without showing it.
  void set_paint_headless(bool paint) { paint_headless_ = paint; }

  void add_canvas(Canvas* c);
  void remove_canvas(Canvas* c);
  void add_screen_texture(ScreenTexture* t);
  void remove_screen_texture(ScreenTexture* t);

 private:
  std::vector<Canvas*> sorted_canvases() const;
  void build_frame();

  UiLayout layout_;
  PointerDispatcher pointers_;
  FocusNavigator focus_;
  std::vector<Canvas*> canvases_;
  std::vector<ScreenTexture*> textures_;
  std::uint64_t fingerprint_ = 0;
  bool drew_last_frame_ = false;
  bool paint_headless_ = false;
  int overlay_id_ = 0;
};

}  // namespace engine
