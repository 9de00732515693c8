/*
 * Checks what the interface draws and how drawn things react to touches: when the overlay is
 * marked for repainting, how code-drawn ImGui screens run without a window, and where screen
 * textures are hit. Each test builds its objects in a fresh world, steps frames, and reads a flag,
 * a counter or a hit test. Script coordinates run up from the bottom of the screen while ImGui's
 * run down from the top, so a test that mixes them must convert.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "UiKit.h"
#include "engine/base/Overlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/ScreenTexture.h"
#include "engine/ui/detail/UISystem.h"

namespace {

// A code-drawn screen with one ImGui button.
class Store : public engine::ImmediateGui {
  FARSHOT_COMPONENT(Store, engine::ImmediateGui)
 public:
  int drawn = 0, bought = 0;
  void on_gui() override {
    ++drawn;
    engine::Vec4 r = scaled({100, 100, 200, 80});
    ImGui::SetNextWindowPos(ImVec2(r.x, r.y));
    ImGui::SetNextWindowSize(ImVec2(r.z, r.w));
    ImGui::Begin("store", nullptr, ImGuiWindowFlags_NoDecoration);
    // Negative sizes stretch the button to the window's far edges, so a tap near the middle of the
    // window lands on it.
    if (ImGui::Button("buy", ImVec2(-1, -1))) ++bought;
    ImGui::End();
  }
};
FARSHOT_REGISTER(Store) {}

class Drawing : public uikit::UiTest {};

}  // namespace

TEST_F(Drawing, ChangesMarkTheOverlayDirtyAndStillFramesDoNot) {
  engine::world().system<engine::UISystem>()->set_paint_headless(true);  // as with a window
  auto* bar = element(canvas(), {0, 0}, {1, 0.1f}, {0, 0});
  auto* img = bar->get<engine::Image>();
  img->image_type = engine::ImageType::filled;
  img->fill_method = engine::FillMethod::horizontal;
  frames(1);
  // Taking the flag also clears it, so this drops the mark left by the first paint and the next
  // check sees only later changes.
  engine::overlay::take_dirty();
  frames(3);
  EXPECT_FALSE(engine::overlay::take_dirty());
  img->fill_amount = 0.5f;
  frames(1);
  EXPECT_TRUE(engine::overlay::take_dirty());
  frames(1);
  EXPECT_FALSE(engine::overlay::take_dirty());
  // A pressed button's look is a visible change too.
  bar->add<engine::Button>();
  frames(1);
  engine::overlay::take_dirty();
  // At 1280 x 800 the bar fills the bottom tenth, y 0..80, so this point is its middle.
  engine::input::script().hold({640, 40}, 2);
  frames(1);
  EXPECT_TRUE(engine::overlay::take_dirty());
  engine::screen::set_size(1920, 1080);
  frames(4);
  EXPECT_TRUE(engine::overlay::take_dirty());
  bar->set_active(false);
  frames(1);
  EXPECT_TRUE(engine::overlay::take_dirty());
}

TEST_F(Drawing, CodeDrawnScreensRunHeadlessAndAnswerScriptedTouches) {
  auto* store = engine::create_object("store")->add<Store>();
  auto* off = engine::create_object("other")->add<Store>();
  off->set_enabled(false);
  frames(2);
  // One call per frame for the enabled screen, none for the disabled one.
  EXPECT_EQ(store->drawn, 2);
  EXPECT_EQ(off->drawn, 0);
  // The button covers 100..300 x 100..180 from the top-left: y 620..700 from the bottom.
  engine::input::script().tap({200, 660});
  frames(4);
  EXPECT_EQ(store->bought, 1);
  store->object().set_active(false);
  frames(1);
  // Two frames plus the four after the tap make 6; the frame run while inactive adds nothing.
  EXPECT_EQ(store->drawn, 6);
}

TEST_F(Drawing, ScreenTexturesHitTestTheirPixelRectangle) {
  auto* t = engine::create_object("zoom_in")->add<engine::ScreenTexture>();
  t->position = {1, 0};                  // the bottom-right corner of the screen
  t->pixel_inset = {-120, 20, 100, 60};  // a 100 x 60 box 20 px in from both edges
  // Position (1, 0) is the point (1280, 0), so the box spans x 1160..1260 and y 20..80. The points
  // at x 1270 and at y 90 therefore miss.
  EXPECT_TRUE(t->hit_test({1280 - 110, 30}));
  EXPECT_TRUE(t->hit_test({1280 - 21, 79}));
  EXPECT_FALSE(t->hit_test({1280 - 10, 30}));
  EXPECT_FALSE(t->hit_test({1280 - 110, 90}));
  engine::screen::set_size(1920, 1080);
  EXPECT_TRUE(t->hit_test({1920 - 110, 30}));  // the corner moved with the screen
  t->set_enabled(false);
  EXPECT_FALSE(t->hit_test({1920 - 110, 30}));
}
