#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/ui/detail/UISystem.h"

using engine::Rect;
using engine::Vec2;

namespace {

class Layout : public uikit::UiTest {
 protected:
  engine::Object* hit(Vec2 at) { return engine::world().system<engine::UISystem>()->raycast(at); }
};

void expect_rect(const Rect& r, Vec2 min, Vec2 max, const std::string& what) {
  EXPECT_NEAR(r.min.x, min.x, 0.01f) << what;
  EXPECT_NEAR(r.min.y, min.y, 0.01f) << what;
  EXPECT_NEAR(r.max().x, max.x, 0.01f) << what;
  EXPECT_NEAR(r.max().y, max.y, 0.01f) << what;
}

}  // namespace

TEST_F(Layout, AnchoredElementsKeepTheirCornerAndStretchedOnesStretch) {
  auto* root = canvas(1.f);  // match the height: scale = screen height / 800
  // Behind: a panel stretched over the canvas with a 20-unit margin.
  auto* panel = element(root, {0, 0}, {1, 1}, {-40, -40}, {0, 0}, {0.5f, 0.5f}, "panel");
  // In front: a 100 x 50 box in the top-right corner, 10 units in.
  auto* corner = element(root, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {1, 1}, "corner");
  const Vec2 sizes[] = {{1280, 800}, {1920, 1080}, {800, 600}};
  for (Vec2 s : sizes) {
    engine::screen::set_size(int(s.x), int(s.y));
    float k = s.y / 800.f;
    std::string at = std::to_string(int(s.x)) + "x" + std::to_string(int(s.y));
    Rect c = corner->get<engine::RectTransform>()->screen_rect();
    expect_rect(c, {s.x - 110 * k, s.y - 60 * k}, {s.x - 10 * k, s.y - 10 * k}, "corner " + at);
    expect_rect(panel->get<engine::RectTransform>()->screen_rect(), {20 * k, 20 * k}, {s.x - 20 * k, s.y - 20 * k},
                "panel " + at);
    EXPECT_EQ(hit(c.min + c.size * 0.5f), corner) << at;
    EXPECT_EQ(hit({c.min.x - 2, c.min.y + 2}), panel) << at;  // just left of the box
    EXPECT_EQ(hit({10 * k, 10 * k}), nullptr) << at;          // in the margin
  }
}

TEST_F(Layout, CanvasScaleFollowsWidthHeightOrBoth) {
  auto* c = canvas()->get<engine::Canvas>();
  engine::screen::set_size(1920, 1080);
  struct Case {
    float match, want;
  };
  for (Case k : {Case{0, 1.5f}, Case{1, 1.35f}, Case{0.5f, std::sqrt(1.5f * 1.35f)}}) {
    c->match = k.match;
    EXPECT_NEAR(c->scale_factor(), k.want, 1e-4f) << k.match;
    EXPECT_NEAR(c->size().y, 1080.f / k.want, 1e-2f);
  }
}

TEST_F(Layout, ChildrenFollowTheParentsPivotRotationAndScale) {
  auto* root = canvas();
  // A 200 x 100 parent at the centre of the canvas, scaled twice and turned a quarter left.
  auto* parent = element(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {0.5f, 0.5f}, "parent");
  parent->set_local_scale({2, 2, 1});
  parent->set_local_euler_angles({0, 0, 90});
  // Its child fills the parent's right half.
  auto* child = element(parent, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, "child");
  Rect p = parent->get<engine::RectTransform>()->screen_rect();
  expect_rect(p, {640 - 100, 400 - 200}, {640 + 100, 400 + 200}, "turned parent");
  // The right half of the parent turned a quarter left is its upper half.
  Rect c = child->get<engine::RectTransform>()->screen_rect();
  expect_rect(c, {540, 400}, {740, 600}, "child");
  EXPECT_EQ(hit({640, 550}), child);
  EXPECT_EQ(hit({640, 250}), parent);
  EXPECT_EQ(hit({800, 400}), nullptr);  // inside the unturned rectangle only
}

TEST_F(Layout, InactiveDisabledOrNonTargetGraphicsAreNotHit) {
  auto* root = canvas();
  auto* back = element(root, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, "back");
  auto* front = element(root, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, "front");
  Vec2 mid{640, 400};
  EXPECT_EQ(hit(mid), front);
  front->get<engine::Image>()->raycast_target = false;
  EXPECT_EQ(hit(mid), back);
  front->get<engine::Image>()->raycast_target = true;
  front->get<engine::Image>()->set_enabled(false);
  EXPECT_EQ(hit(mid), back);
  front->get<engine::Image>()->set_enabled(true);
  front->set_active(false);
  EXPECT_EQ(hit(mid), back);
  auto* top = canvas();
  top->get<engine::Canvas>()->sort_order = -1;  // drawn first, so under the others
  element(top, {0, 0}, {1, 1}, {0, 0});
  EXPECT_EQ(hit(mid), back);
}
