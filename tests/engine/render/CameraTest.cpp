/*
 * Checks the camera's mapping between pixels and world space in both directions, its viewport and
 * its field of view limits, and how the main camera is chosen. Pixels count from the bottom left
 * corner, and world_to_screen_point puts the distance along the camera's forward axis in z. Where
 * a test sets no screen size, its numbers assume 1280 by 800. Cameras are made by camera_at() in
 * the current world, so every one still there takes part in the choice of the main camera.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

class CameraTest : public RenderFixture {
 protected:
  // The field of view is the full vertical angle in degrees; the horizontal one follows from the
  // screen's shape.
  Camera* camera_at(const Vec3& position, const Vec3& euler_degrees, float fov) {
    auto* o = engine::create_object("Camera");
    o->set_position(position);
    o->set_euler_angles(euler_degrees);
    auto* c = o->add<Camera>();
    c->field_of_view = fov;
    return c;
  }
};

TEST_F(CameraTest, RaysThroughTheCentreAndTheEdgesMatchTheFieldOfView) {
  struct Case {
    float fov;
    int width, height;
    Vec3 euler;
  };
  const Case cases[] = {{60, 1280, 800, {0, 0, 0}},
                        {20, 1280, 800, {-15, 130, 0}},
                        {90, 800, 1280, {30, -45, 10}},
                        {120, 1920, 1080, {5, 200, 0}},
                        {5, 640, 480, {-80, 10, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("fov " + std::to_string(c.fov) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::screen::set_size(c.width, c.height);
    Camera* cam = camera_at({3, 2, -5}, c.euler, c.fov);
    engine::Object& o = cam->object();
    float w = static_cast<float>(c.width), h = static_cast<float>(c.height);

    engine::Ray centre = cam->screen_point_to_ray({w / 2, h / 2});
    EXPECT_LT(engine::angle(centre.direction, o.forward()), 0.01f);
    // Rays start on the near plane, not at the camera's own position.
    EXPECT_NEAR(glm::length(centre.origin - (o.position() + o.forward() * cam->near_clip)), 0.f, 1e-4f);

    engine::Ray top = cam->screen_point_to_ray({w / 2, h});
    // The top edge lies half the vertical angle away from forward, whatever the width.
    EXPECT_NEAR(engine::angle(top.direction, o.forward()), c.fov / 2, 0.01f);
    EXPECT_GT(glm::dot(top.direction, o.up()), 0.f);  // the origin is at the bottom: y grows upward
    engine::Ray right = cam->screen_point_to_ray({w, h / 2});
    // Width scales the tangent, not the angle: at 60 degrees and 1280 by 800, tan 30 times 1.6 is
    // 0.924, which gives about 42.7 degrees and not 48.
    float half_horizontal = std::atan(std::tan(c.fov / 2 * engine::kDeg2Rad) * w / h) * engine::kRad2Deg;
    EXPECT_NEAR(engine::angle(right.direction, o.forward()), half_horizontal, 0.01f);
    EXPECT_GT(glm::dot(right.direction, o.right()), 0.f);

    for (Vec2 pixel : {Vec2(0, 0), Vec2(w * 0.25f, h * 0.8f), Vec2(w - 1, 3), Vec2(w / 2, h / 2)}) {
      // There and back: a point anywhere along a pixel's ray must land on that pixel again, so the
      // 37 is an arbitrary depth.
      Vec3 seen = cam->world_to_screen_point(cam->screen_point_to_ray(pixel).point(37.f));
      EXPECT_NEAR(seen.x, pixel.x, 1e-2f);
      EXPECT_NEAR(seen.y, pixel.y, 1e-2f);
    }
    engine::destroy(&o);
    // Carries the removal out now, so cameras do not pile up from case to case.
    engine::world().flush_removals();
  }
}

TEST_F(CameraTest, WorldToScreenGivesTheDistanceAlongForwardAndWorksInAViewport) {
  Camera* cam = camera_at({0, 1, 0}, {0, 90, 0}, 60);  // looking along +X
  cam->viewport = {0.5f, 0.f, 0.5f, 1.f};              // the right half of the screen
  Vec3 p = cam->world_to_screen_point({10, 1, 0});
  // A point straight ahead lands in the middle of the viewport, not of the screen: half the width
  // plus half of the remaining half is 0.75 of 1280, or 960.
  EXPECT_NEAR(p.x, 1280 * 0.75f, 1e-3f);
  EXPECT_NEAR(p.y, 400, 1e-3f);
  EXPECT_NEAR(p.z, 10, 1e-4f);
  // A negative z is how a caller tells a point behind the camera, since x and y alone do not show
  // it.
  EXPECT_LT(cam->world_to_screen_point({-4, 1, 0}).z, 0.f);  // behind
  EXPECT_LT(engine::angle(cam->screen_point_to_ray({1280 * 0.75f, 400}).direction, engine::vec::right), 0.01f);
}

TEST_F(CameraTest, AFieldOfViewOutsideTheUsableRangeIsClampedForRaysAndDrawing) {
  Camera* cam = camera_at({0, 0, 0}, {0, 0, 0}, -20);  // a zoom that overshoots
  engine::Ray top = cam->screen_point_to_ray({640, 800});
  // The ray through the top edge shows the angle in use: half the minimum, not half of -20.
  EXPECT_NEAR(engine::angle(top.direction, engine::vec::forward), Camera::kMinFieldOfView / 2, 1e-3f);
  EXPECT_TRUE(std::isfinite(cam->projection_matrix()[0][0]));
  EXPECT_EQ(cam->field_of_view, -20);  // the field keeps what the game set
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = camera_at({}, {}, 60);
  EXPECT_EQ(Camera::main(), nullptr);

  Camera* first = camera_at({}, {}, 60);
  first->object().set_tag(engine::kMainCamera);
  Camera* second = camera_at({}, {}, 60);
  second->object().set_tag(engine::kMainCamera);
  // Of two that qualify, the one made first wins.
  EXPECT_EQ(Camera::main(), first);

  first->set_enabled(false);
  EXPECT_EQ(Camera::main(), second);
  // The camera itself stays enabled here; its inactive object is enough to rule it out.
  second->object().set_active(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first->set_enabled(true);
  // The choice follows the current state, so the first camera takes its place back once enabled.
  EXPECT_EQ(Camera::main(), first);
  EXPECT_NE(Camera::main(), untagged);
}
