/*
 * Runs five frames of a world that has a camera, a box and a requested screenshot but no window,
 * and checks that no renderer appears and no picture is taken.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/base/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/render/detail/RenderSystem.h"
#include "engine/scene/World.h"

class Headless : public RenderFixture {};

// Every world gets the drawing system; without a window it must stay out of
// the way: no window, no renderer, no OpenGL, nothing drawn or captured.
TEST_F(Headless, RunsDrawNothingAndNeverOpenAWindow) {
  engine::application::set_headless(true);
  // The system must be there, or the checks below would pass only because nothing was installed.
  ASSERT_NE(engine::world().system<engine::RenderSystem>(), nullptr);
  EXPECT_FALSE(engine::window::open());
  EXPECT_FALSE(engine::window::is_open());
  EXPECT_FALSE(engine::screen::has_window());
  EXPECT_EQ(engine::Renderer::current(), nullptr);

  auto* eye = engine::create_object("Camera");
  eye->set_tag(engine::kMainCamera);
  eye->add<engine::Camera>();
  auto* box = engine::create_object("Box");
  box->set_position({0, 0, 5});
  box->add<engine::MeshRenderer>()->set_mesh("box");
  engine::Screenshot::request("/tmp/farshot-headless-never.png", 1);
  frames(5);
  EXPECT_EQ(engine::Renderer::current(), nullptr);
  // The request is neither served nor dropped: it still waits after five frames.
  EXPECT_TRUE(engine::Screenshot::pending()) << "a headless run captured a picture";
  EXPECT_FALSE(std::filesystem::exists("/tmp/farshot-headless-never.png"));
  EXPECT_EQ(engine::screen::width(), engine::screen::kReferenceWidth);
  // Without a window the reference size stands in, so cameras keep a usable shape of 1280 / 800 =
  // 1.6.
  EXPECT_EQ(engine::Camera::main()->aspect(), 1280.f / 800.f);
  // The request is not tied to this world, so it is withdrawn before another test can meet it.
  engine::Screenshot::cancel();
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}
