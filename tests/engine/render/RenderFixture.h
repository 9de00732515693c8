#pragma once
// A fresh world plus the drawing module's process-wide state put back:
// screen size, render settings and the caches of meshes, skies and textures.
#include "engine/base/Screen.h"
#include "engine/geometry/MeshLibrary.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterial.h"
#include "engine/render/Texture.h"
#include "testing/TestWorld.h"

class RenderFixture : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    clear();
  }
  void TearDown() override {
    clear();
    TestWorld::TearDown();
  }
  static void clear() {
    engine::screen::set_size(engine::screen::kReferenceWidth, engine::screen::kReferenceHeight);
    engine::RenderSettings::current().reset();
    engine::MeshLibrary::clear_cache();
    engine::clear_sky_cache();
    engine::Texture::clear_cache();
  }
};
