/*
 * Checks that a partly filled image is drawn and hit on the same area. The fill works in the unit
 * square with y upward and offers two views of itself: a polygon fan for drawing and a point test
 * for touches. The tests measure the area of each, compare both with the expected share, and then
 * try the point test through a real canvas and raycast.
 */
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/detail/UISystem.h"

using engine::FillMethod;
using engine::ImageFill;
using engine::Vec2;

namespace {

// Sums the triangles that share the first point. The absolute value makes the winding direction
// irrelevant, and fewer than three points give 0, which is what an empty fill needs.
float fan_area(const std::vector<Vec2>& f) {
  float a = 0;
  for (std::size_t i = 1; i + 1 < f.size(); ++i) {
    Vec2 u = f[i] - f[0], v = f[i + 1] - f[0];
    a += std::fabs(u.x * v.y - u.y * v.x) / 2;
  }
  return a;
}

// Share of a fine grid of the unit square that the hit test reports filled.
float hit_share(const ImageFill& f) {
  // 40,000 samples taken at cell centres, so points never lie on the square's border.
  int in = 0, n = 200;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) in += f.contains({(i + 0.5f) / n, (j + 0.5f) / n});
  return float(in) / float(n * n);
}

}  // namespace

TEST(Fill, RadialQuarterFromTheTopClockwiseIsTheUpperRightQuarter) {
  // The fields are method, origin, clockwise and amount; for radial360, origin 2 starts at the
  // top.
  ImageFill f{FillMethod::radial360, 2, true, 0.25f};
  EXPECT_TRUE(f.contains({0.75f, 0.75f}));
  EXPECT_TRUE(f.contains({0.51f, 0.99f}));
  EXPECT_TRUE(f.contains({0.99f, 0.51f}));
  EXPECT_FALSE(f.contains({0.25f, 0.75f}));
  EXPECT_FALSE(f.contains({0.75f, 0.25f}));
  EXPECT_FALSE(f.contains({0.25f, 0.25f}));
  std::vector<Vec2> fan = f.fan();
  EXPECT_NEAR(fan_area(fan), 0.25f, 1e-5f);
  // The area alone would also accept a different quarter, so each corner of the fan must lie in
  // the upper right one.
  for (Vec2 p : fan) EXPECT_TRUE(p.x >= 0.5f - 1e-5f && p.y >= 0.5f - 1e-5f) << p.x << "," << p.y;
  // Counter-clockwise from the top takes the upper-left quarter instead.
  ImageFill ccw{FillMethod::radial360, 2, false, 0.25f};
  EXPECT_TRUE(ccw.contains({0.25f, 0.75f}));
  EXPECT_FALSE(ccw.contains({0.75f, 0.75f}));
}

TEST(Fill, DrawnFanAndHitTestCoverTheSameShare) {
  struct Case {
    ImageFill fill;
    float share;  // of the rectangle
    Vec2 inside, outside;
  };
  // Origin 1 of a horizontal fill starts at the right: amount 0.3 covers x from 0.7 to 1, so 0.8
  // is inside and 0.6 is not. The full fill takes its outside point beyond the square, and the
  // empty fill has no inside point, marked by -1.
  const Case cases[] = {
      {{FillMethod::horizontal, 0, true, 0.3f}, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
      {{FillMethod::horizontal, 1, true, 0.3f}, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
      {{FillMethod::vertical, 0, true, 0.6f}, 0.6f, {0.5f, 0.5f}, {0.5f, 0.7f}},
      {{FillMethod::vertical, 1, true, 0.2f}, 0.2f, {0.5f, 0.9f}, {0.5f, 0.7f}},
      // About the bottom-left corner, clockwise from straight up: half is the upper-left triangle.
      {{FillMethod::radial90, 0, true, 0.5f}, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
      {{FillMethod::radial180, 0, true, 0.5f}, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
      {{FillMethod::radial360, 0, true, 0.75f}, 0.75f, {0.2f, 0.2f}, {0.8f, 0.2f}},
      {{FillMethod::radial360, 2, true, 0.125f}, 0.125f, {0.6f, 0.9f}, {0.9f, 0.6f}},
      {{FillMethod::radial360, 1, false, 1.f}, 1.f, {0.1f, 0.1f}, {1.5f, 0.5f}},
      {{FillMethod::radial360, 0, true, 0.f}, 0.f, {-1, -1}, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    std::string what = "method " + std::to_string(int(c.fill.method)) + " origin " + std::to_string(c.fill.origin) +
                       " amount " + std::to_string(c.fill.amount);
    EXPECT_NEAR(fan_area(c.fill.fan()), c.share, 1e-4f) << what;
    // The grid only samples the area, hence a wider tolerance than for the fan.
    EXPECT_NEAR(hit_share(c.fill), c.share, 0.01f) << what;
    // A negative x means the case has no inside point to try.
    if (c.inside.x >= 0) {
      EXPECT_TRUE(c.fill.contains(c.inside)) << what;
    }
    EXPECT_FALSE(c.fill.contains(c.outside)) << what;
  }
}

class FillHits : public uikit::UiTest {};

TEST_F(FillHits, AFilledImageIsHitOnlyOnItsFilledPart) {
  auto* root = canvas();
  // A 400 x 100 bar centred on the screen, filled from the left to 25 %.
  auto* bar = element(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100});
  auto* img = bar->get<engine::Image>();
  img->image_type = engine::ImageType::filled;
  img->fill_method = FillMethod::horizontal;
  img->fill_amount = 0.25f;
  auto* ui = engine::world().system<engine::UISystem>();
  // The bar spans x 440..840, so a quarter of its 400 units ends at 540: 530 is hit and 545 falls
  // through to nothing.
  EXPECT_EQ(ui->raycast({445, 400}), bar);      // 5 % along
  EXPECT_EQ(ui->raycast({530, 400}), bar);      // 24 % along
  EXPECT_EQ(ui->raycast({545, 400}), nullptr);  // 26 % along
  img->image_type = engine::ImageType::simple;  // a simple image is whole
  // The fill amount is still 0.25 here, but it counts only for the filled type.
  EXPECT_EQ(ui->raycast({800, 400}), bar);
}
