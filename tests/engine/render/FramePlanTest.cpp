/*
 * Builds frame plans from small worlds and checks what they would have drawn: a view for each
 * enabled camera in order of depth, holding the visible renderers of its layers sorted into
 * batches, and a signature that changes with the picture. The fixture sets up two cameras whose
 * layer masks share nothing, the gun camera being a child of the main one. plan() builds from the
 * world as it is at that moment, so a change shows in the next plan and not in one already held.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/FramePlan.h"
#include "engine/scene/World.h"

using engine::Camera;
using engine::FramePlan;
using engine::MeshRenderer;
using engine::Vec3;

class FramePlanTest : public RenderFixture {
 protected:
  // A bit number, not a mask: the masks below use 1 << 8.
  static constexpr int kGunLayer = 8;

  // A main camera at the origin looking along +Z that does not see the gun
  // layer, and a gun-view camera drawn after it that sees only that layer.
  void SetUp() override {
    RenderFixture::SetUp();
    auto* eye = engine::create_object("Main Camera");
    eye->set_tag(engine::kMainCamera);
    main_ = eye->add<Camera>();
    main_->culling_mask = ~(1 << kGunLayer);
    auto* gun_eye = engine::create_object("Gun Camera", eye);
    gun_ = gun_eye->add<Camera>();
    gun_->depth = 1;
    gun_->clear_flags = engine::CameraClear::depth_only;
    gun_->culling_mask = 1 << kGunLayer;
  }

  // The object takes the mesh name as its own, so several may share a name; tests tell them apart
  // by the returned pointer.
  MeshRenderer* thing(const char* mesh, const Vec3& at, int layer = 0) {
    auto* o = engine::create_object(mesh);
    o->set_position(at);
    o->set_layer(layer);
    auto* r = o->add<MeshRenderer>();
    r->set_mesh(mesh);
    return r;
  }

  FramePlan plan() {
    FramePlan p;
    p.build(engine::world());
    return p;
  }

  Camera* main_ = nullptr;
  Camera* gun_ = nullptr;
};

TEST_F(FramePlanTest, EachCameraDrawsTheLayersOfItsMaskInDepthOrder) {
  // Below the main camera's depth, so creation order and drawing order now disagree.
  gun_->depth = -5;  // listed after the main camera but drawn first
  auto* rifle = thing("cylinder", {0.2f, -0.2f, 0.5f}, kGunLayer);
  auto* crate = thing("box", {0, 0, 10});
  // Layer 3 is not the gun layer, so the main camera's mask still takes it in.
  auto* far_layer = thing("box", {1, 0, 12}, 3);
  FramePlan p = plan();
  ASSERT_EQ(p.views().size(), 2u);
  EXPECT_EQ(p.views()[0].camera, gun_);
  EXPECT_EQ(p.views()[1].camera, main_);
  ASSERT_EQ(p.views()[0].items.size(), 1u);
  EXPECT_EQ(p.views()[0].items[0].renderer, rifle);
  ASSERT_EQ(p.views()[1].items.size(), 2u);
  for (auto& item : p.views()[1].items) EXPECT_TRUE(item.renderer == crate || item.renderer == far_layer);

  main_->culling_mask = 0;
  // A camera with an empty mask keeps its view, with nothing in it; only disabling the camera
  // takes the view away.
  EXPECT_EQ(plan().views()[1].items.size(), 0u);
  main_->set_enabled(false);
  EXPECT_EQ(plan().views().size(), 1u);
}

TEST_F(FramePlanTest, WhatTheCameraCannotSeeIsLeftOut) {
  thing("box", {0, 0, 10});                // ahead
  thing("box", {0, 0, -10});               // behind
  thing("box", {0, 0, 2000});              // past the far plane
  thing("box", {400, 0, 10});              // far to the side
  auto* wide = thing("box", {30, 0, 10});  // off to the side, but large enough to reach into view
  wide->object().set_local_scale(Vec3(50, 1, 1));
  thing("box", {0, 0, 20})->set_enabled(false);          // disabled renderer
  thing("box", {0, 0, 30})->object().set_active(false);  // inactive object
  // The box ahead and the wide one. The wide box is centred at x = 30 but spans 5 to 55, so its
  // near end is in view though its centre is not.
  EXPECT_EQ(plan().views()[0].items.size(), 2u);
  // The centre is half a unit behind the camera, but a radius of 1 reaches half a unit in front,
  // so the sphere must be kept.
  EXPECT_TRUE(FramePlan::sphere_visible(main_->projection_matrix() * main_->view_matrix(), {0, 0, -0.5f}, 1.f));
}

TEST_F(FramePlanTest, RenderersAreBatchedByMeshAndTextureNearestFirst) {
  // 2 by 2 pixels of four bytes each make the 16 bytes.
  auto checker = engine::Texture::from_pixels("checker", 2, 2, std::vector<std::uint8_t>(16, 200));
  // Added farthest first, from z = 20 to 16, so creation order cannot pass for the sorted one.
  for (int i = 0; i < 5; ++i) thing("box", {float(i), 0, 20.f - i});
  for (int i = 0; i < 3; ++i) thing("sphere", {float(i), 2, 15});
  thing("box", {0, -2, 15})->set_main_texture(checker);
  // Kept in a variable because view refers into it; a reference into the temporary from plan()
  // would not outlive the line.
  FramePlan p = plan();
  const auto& view = p.views()[0];
  ASSERT_EQ(view.items.size(), 9u);
  // Five plain boxes, three spheres and the one box with a texture, which cannot share a batch
  // with the plain ones.
  ASSERT_EQ(view.batches.size(), 3u);
  std::uint32_t covered = 0;
  for (const engine::Batch& b : view.batches) {
    // A batch starts where the last one ended, so the batches cover the items with no gap and no
    // overlap.
    EXPECT_EQ(b.first, covered);
    for (std::uint32_t i = b.first; i < b.first + b.count; ++i) {
      const MeshRenderer* r = view.items[i].renderer;
      EXPECT_EQ(r->mesh, b.first_renderer->mesh);
      EXPECT_EQ(r->material.main_texture, b.first_renderer->material.main_texture);
      if (i > b.first) {
        // Nearest first holds within a batch; nothing is asked about the order across batches.
        EXPECT_LE(view.items[i - 1].distance, view.items[i].distance);
      }
    }
    covered += b.count;
  }
  EXPECT_EQ(covered, 9u);
}

TEST_F(FramePlanTest, TheSignatureChangesExactlyWhenThePictureCould) {
  auto* crate = thing("box", {0, 0, 10});
  auto* hidden = thing("box", {0, 0, 10}, 5);
  // The gun camera's mask never held layer 5, so now no camera draws it.
  main_->culling_mask &= ~(1 << 5);
  auto* sun = engine::create_object("Sun")->add<engine::Light>();
  frames(1);
  std::uint64_t still = plan().signature();
  // Passing time alone must not change the signature.
  frames(3);
  EXPECT_EQ(plan().signature(), still) << "nothing moved";
  hidden->object().translate({0, 1, 0});
  EXPECT_EQ(plan().signature(), still) << "no camera sees layer 5";

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  auto& settings = engine::RenderSettings::current();
  const Change changes[] = {
      {"a visible renderer moved",
       [&] {
         crate->object().translate({0.01f, 0, 0});
       }},
      {"its colour", [&] { crate->material.color = engine::Color(1, 0, 0, 1); }},
      {"its mesh", [&] { crate->set_mesh("sphere"); }},
      {"it was disabled", [&] { crate->set_enabled(false); }},
      {"the camera turned",
       [&] {
         main_->object().rotate({0, 1, 0});
       }},
      {"the field of view", [&] { main_->field_of_view = 40; }},
      {"the light", [&] { sun->intensity = 0.5f; }},
      {"the fog", [&] { settings.fog = !settings.fog; }},
      {"the ambient light", [&] { settings.ambient_color.r += 0.1f; }},
      {"the sky turned", [&] { settings.sky->rotation += 1; }},
      {"the screen size", [&] { engine::screen::set_size(1024, 768); }},
  };
  for (const Change& c : changes) {
    // Changes pile up, so the signature is taken again before each one. From the disabling on, the
    // crate is no longer drawn, so the later changes must count by themselves and not through a
    // visible object.
    std::uint64_t before = plan().signature();
    c.apply();
    EXPECT_NE(plan().signature(), before) << c.what;
  }
}
