// Drawing into a real window: needs an X server (a private Xvfb is started
// when DISPLAY is unset) and Mesa's software OpenGL. Skips when neither can
// be had.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <memory>

#include "RenderFixture.h"
#include "engine/base/Application.h"
#include "engine/base/Overlay.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

using engine::Color;
using engine::Vec3;

namespace {
struct Pixel {
  int r, g, b;
};

class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    int channels = 0;
    data_ = stbi_load(file.c_str(), &width_, &height_, &channels, 4);
  }
  ~Picture() { stbi_image_free(data_); }
  bool loaded() const { return data_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  // x, y from the bottom-left, as screen positions are.
  Pixel at(int x, int y) const {
    const unsigned char* p = data_ + (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4;
    return {p[0], p[1], p[2]};
  }

 private:
  unsigned char* data_ = nullptr;
  int width_ = 0, height_ = 0;
};

void expect_pixel(const Picture& pic, int x, int y, Pixel want, int tolerance = 4) {
  Pixel got = pic.at(x, y);
  EXPECT_TRUE(std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
              std::abs(got.b - want.b) <= tolerance)
      << "pixel (" << x << ", " << y << ") is (" << got.r << ", " << got.g << ", " << got.b << "), expected (" << want.r
      << ", " << want.g << ", " << want.b << ")";
}
}  // namespace

class WindowTest : public RenderFixture {
 protected:
  static constexpr int kWidth = 320, kHeight = 200, kGunLayer = 8;

  static void SetUpTestSuite() { display_ = std::make_unique<engine::VirtualDisplay>(1280, 800); }
  static void TearDownTestSuite() { display_.reset(); }

  void SetUp() override {
    RenderFixture::SetUp();
    if (!display_->ok()) GTEST_SKIP() << "no X server: " << display_->error();
    setenv("SDL_VIDEODRIVER", "x11", 1);
    engine::application::set_headless(false);
    engine::window::Options o;
    o.width = kWidth;
    o.height = kHeight;
    o.vsync = false;
    if (!engine::window::open(o)) GTEST_SKIP() << "no OpenGL 3.3 window on " << display_->display();
    shot_ = assets_dir() / "shot.png";
    build_scene();
  }

  void TearDown() override {
    engine::Screenshot::cancel();
    if (overlay_id_) engine::overlay::remove(overlay_id_);
    engine::reset_world();  // before the window: the world holds no GL objects, the renderer does
    engine::window::close();
    engine::application::set_headless(true);
    RenderFixture::TearDown();
  }

  // Camera at the origin looking along +Z; a light travelling along +Z, so
  // faces turned to the camera get all of it; a sky whose colours are easy
  // to compute.
  void build_scene() {
    auto& s = engine::RenderSettings::current();
    s.ambient_color = Color(0.5f, 0.5f, 0.5f, 1);
    s.fog = false;
    s.sky = std::make_shared<engine::SkyMaterial>();
    s.sky->top = Color(0, 0, 1, 1);
    s.sky->horizon = Color(0, 1, 0, 1);
    s.sky->bottom = Color(1, 0, 0, 1);
    s.sky->exponent = 1;
    s.sky->sun_size = 0;
    auto* light = engine::create_object("Sun")->add<engine::Light>();
    light->color = Color(0.5f, 0.5f, 0.5f, 1);
    auto* eye = engine::create_object("Main Camera");
    eye->set_tag(engine::kMainCamera);
    main_ = eye->add<engine::Camera>();
    main_->culling_mask = ~(1 << kGunLayer);
  }

  engine::MeshRenderer* box(const Vec3& at, Color colour, int layer = 0) {
    auto* o = engine::create_object("Box");
    o->set_position(at);
    o->set_layer(layer);
    auto* r = o->add<engine::MeshRenderer>();
    r->set_mesh("box");
    r->material.color = colour;
    return r;
  }

  void capture_next_frame() {
    engine::Screenshot::request(shot_, engine::time().frame_count() + 1);
    frames(1);
    ASSERT_FALSE(engine::Screenshot::pending());
  }

  static std::unique_ptr<engine::VirtualDisplay> display_;
  std::filesystem::path shot_;
  engine::Camera* main_ = nullptr;
  int overlay_id_ = 0;
};

std::unique_ptr<engine::VirtualDisplay> WindowTest::display_;

// Lit colour of a face turned to the camera: albedo * (0.5 * 0.7 + 0.5).
constexpr int kLit = 217;

TEST_F(WindowTest, TheScreenshotShowsTheWorldTheGunViewOverItTheSkyAndTheInterface) {
  box({0, 0, 5}, Color(1, 0, 0, 1));  // the world
  // Behind the world's box, yet drawn over it: the gun view clears depth.
  box({0, 0, 10}, Color(0, 1, 0, 1), kGunLayer);
  auto* gun = engine::create_object("Gun Camera", &main_->object())->add<engine::Camera>();
  gun->depth = 1;
  gun->clear_flags = engine::CameraClear::depth_only;
  gun->culling_mask = 1 << kGunLayer;
  overlay_id_ = engine::overlay::add(0, [] {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 10, 10);
    glClearColor(1, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  });
  capture_next_frame();

  Picture pic(shot_);
  ASSERT_TRUE(pic.loaded());
  ASSERT_EQ(pic.width(), kWidth);
  ASSERT_EQ(pic.height(), kHeight);
  expect_pixel(pic, 160, 100, {0, kLit, 0});       // gun view
  expect_pixel(pic, 160 + 14, 100, {kLit, 0, 0});  // world box around it
  // The top edge looks 30 degrees up: halfway from the horizon colour to the top.
  expect_pixel(pic, 160, 199, {0, 128, 127}, 5);
  // The bottom edge looks 30 degrees down: 0.5^0.4 of the way to the bottom colour.
  expect_pixel(pic, 160, 0, {193, 62, 0}, 5);
  expect_pixel(pic, 2, 2, {255, 255, 0});  // the interface, drawn last
  EXPECT_NE(pic.at(12, 12).g, 255);
}

TEST_F(WindowTest, AScissorCutsThePictureWithoutChangingItAndLeavesTheRestBlack) {
  box({0, 0, 5}, Color(1, 0, 0, 1));
  main_->scissor = {0.25f, 0.f, 0.5f, 1.f};  // the middle half of the width
  capture_next_frame();
  Picture pic(shot_);
  ASSERT_TRUE(pic.loaded());
  expect_pixel(pic, 160, 100, {kLit, 0, 0});      // the box, where it was without the cut
  expect_pixel(pic, 160, 199, {0, 128, 127}, 5);  // the sky's top edge: the projection is unchanged
  expect_pixel(pic, 79, 100, {0, 0, 0});          // just outside: black
  expect_pixel(pic, 240, 199, {0, 0, 0});
  EXPECT_NE(pic.at(80, 199).b, 0);  // the first column inside is drawn

  main_->scissor = {0.5f, 0.5f, 0.f, 0.5f};  // cut away entirely: nothing of the world
  capture_next_frame();
  Picture none(shot_);
  expect_pixel(none, 160, 100, {0, 0, 0});
}

TEST_F(WindowTest, FogHidesTheDistanceAndHazesTheHorizonButNotTheZenith) {
  box({0, 0, 5}, Color(1, 1, 1, 1));
  auto& s = engine::RenderSettings::current();
  s.fog = true;
  s.fog_color = Color(1, 0, 1, 1);
  s.fog_density = 2.f;
  capture_next_frame();
  Picture pic(shot_);
  ASSERT_TRUE(pic.loaded());
  expect_pixel(pic, 160, 100, {255, 0, 255});     // the box, 4.5 units away
  expect_pixel(pic, 5, 100, {255, 0, 255});       // the sky at the horizon
  expect_pixel(pic, 160, 199, {0, 128, 127}, 5);  // 30 degrees up: clear

  s.fog_density = 0.1f;  // exp(-0.45): a little more than half the box remains
  capture_next_frame();
  Picture thin(shot_);
  Pixel p = thin.at(160, 100);
  float remain = std::exp(-0.1f * 4.5f);
  EXPECT_NEAR(p.r, 255 * (1 - remain) + kLit * remain, 5);
  EXPECT_NEAR(p.g, kLit * remain, 5);
}

TEST_F(WindowTest, TexturesAreProjectedOntoFaces) {
  // 2 x 2 checker, bottom row first: white, black / black, white.
  std::vector<std::uint8_t> px = {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255};
  auto* r = box({0, 0, 3}, Color(1, 1, 1, 1));
  r->set_main_texture(engine::Texture::from_pixels("checker", 2, 2, px));
  capture_next_frame();
  Picture pic(shot_);
  ASSERT_TRUE(pic.loaded());
  // Linear filtering blends in a little of the neighbouring texels.
  expect_pixel(pic, 160 - 17, 100 - 17, {kLit, kLit, kLit}, 15);
  expect_pixel(pic, 160 + 17, 100 - 17, {0, 0, 0}, 15);
  expect_pixel(pic, 160 - 17, 100 + 17, {0, 0, 0}, 15);
  expect_pixel(pic, 160 + 17, 100 + 17, {kLit, kLit, kLit}, 15);
}

TEST_F(WindowTest, UnchangedFramesAreSkippedUntilSomethingChangesOrAPictureIsDue) {
  auto* r = box({0, 0, 5}, Color(1, 1, 1, 1));
  engine::Renderer& renderer = *engine::Renderer::current();
  frames(2);
  auto drawn = renderer.stats().frames_drawn, skipped = renderer.stats().frames_skipped;
  EXPECT_EQ(drawn, 1);
  frames(3);
  EXPECT_EQ(renderer.stats().frames_drawn, drawn);
  EXPECT_EQ(renderer.stats().frames_skipped, skipped + 3);

  r->object().translate({0.1f, 0, 0});
  frames(1);
  EXPECT_EQ(renderer.stats().frames_drawn, drawn + 1);
  engine::overlay::mark_dirty();
  frames(1);
  EXPECT_EQ(renderer.stats().frames_drawn, drawn + 2);

  // A picture asked for two frames ahead is taken on that frame, changed or not.
  engine::Screenshot::request(shot_, engine::time().frame_count() + 2);
  frames(1);
  EXPECT_TRUE(engine::Screenshot::pending());
  EXPECT_FALSE(std::filesystem::exists(shot_));
  frames(1);
  EXPECT_FALSE(engine::Screenshot::pending());
  EXPECT_TRUE(std::filesystem::exists(shot_));
  EXPECT_EQ(renderer.stats().frames_drawn, drawn + 3);
}

// A grey face turned to the camera: 0.5 * 0.85 without the eye's fill light,
// 0.5 * (0.85 + 0.5 * 0.4) with a fill of 0.4.
TEST_F(WindowTest, TheEyesFillLightBrightensFacesTurnedToIt) {
  box({0, 0, 5}, Color(0.5f, 0.5f, 0.5f, 1));
  capture_next_frame();
  Picture plain(shot_);
  ASSERT_TRUE(plain.loaded());
  expect_pixel(plain, 160, 100, {108, 108, 108}, 3);
  main_->fill_light = 0.4f;
  capture_next_frame();
  Picture filled(shot_);
  expect_pixel(filled, 160, 100, {134, 134, 134}, 3);
}

// Looking straight down on a white floor lit from straight above (ambient
// 0.5 and light 0.5: full white): a blob shadow of strength 0.5 halves its
// middle, an added red particle over it brightens the red, and while a
// particle lives every frame is drawn.
TEST_F(WindowTest, ShadowsDarkenTheGroundParticlesGlowAndKeepFramesDrawn) {
  main_->object().set_local_euler_angles({90, 0, 0});
  engine::world().find_object("Sun")->set_local_euler_angles({90, 0, 0});
  box({0, -5, 0}, Color(1, 1, 1, 1))->object().set_local_scale({40, 1, 40});
  auto* shadow = engine::create_object("Shadow");
  shadow->set_position({0, -4.5f, 0});
  auto* blob = shadow->add<engine::BlobShadow>();
  blob->size = {2, 2};
  blob->strength = 0.5f;
  capture_next_frame();
  Picture dark(shot_);
  ASSERT_TRUE(dark.loaded());
  expect_pixel(dark, 160, 100, {128, 128, 128}, 6);
  expect_pixel(dark, 20, 100, {255, 255, 255}, 4);

  engine::Particle glow;
  glow.position = {0, -3, 0};
  glow.start_size = glow.end_size = 1;
  glow.start_color = glow.end_color = Color(0.5f, 0, 0, 1);
  glow.blend = engine::ParticleBlend::add;
  glow.life = 0.2f;
  engine::ParticleSystem::current().add(glow);
  engine::Renderer& renderer = *engine::Renderer::current();
  capture_next_frame();
  Picture lit(shot_);
  expect_pixel(lit, 160, 100, {255, 128, 128}, 8);
  const auto drawn = renderer.stats().frames_drawn;
  frames(3);
  EXPECT_EQ(renderer.stats().frames_drawn, drawn + 3) << "a live particle moves the picture";
  frames(20);  // the particle is gone: still frames are skipped again
  const auto after = renderer.stats().frames_drawn;
  frames(3);
  EXPECT_EQ(renderer.stats().frames_drawn, after);
}

TEST_F(WindowTest, ResizingAndFullscreenReachTheScreenSize) {
  box({0, 0, 5}, Color(1, 1, 1, 1));
  frames(1);
  SDL_SetWindowSize(static_cast<SDL_Window*>(engine::screen::native_window()), 400, 240);
  capture_next_frame();
  EXPECT_EQ(engine::screen::width(), 400);
  EXPECT_EQ(engine::screen::height(), 240);
  Picture pic(shot_);
  EXPECT_EQ(pic.width(), 400);
  EXPECT_NEAR(engine::Camera::main()->aspect(), 400.f / 240.f, 1e-5f);

  engine::window::request_fullscreen_toggle();
  frames(1);
  EXPECT_TRUE(engine::window::fullscreen());
  EXPECT_EQ(engine::screen::width(), 1280);
  EXPECT_EQ(engine::screen::height(), 800);
  engine::window::request_fullscreen_toggle();
  frames(1);
  EXPECT_FALSE(engine::window::fullscreen());
}
