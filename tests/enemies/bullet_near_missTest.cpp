// An enemy bullet that misses: a whiz past the ears, a ricochet off what
// its line meets beyond its end point; nothing for one that hit the player.
#include <gtest/gtest.h>

#include "core/Tags.h"
#include "enemies/bullet_near_miss.h"
#include "enemies/enemy_bullet_mover.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "testing/GameWorld.h"

using game::bullet_near_miss;

class NearMiss : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::TemplateLibrary::instance().define("spark", R"({"name": "spark", "tag": "Particle"})");
    engine::TemplateLibrary::instance().define("bullet", R"({"name": "bullet", "components": [
      {"type": "enemy_bullet_mover"}, {"type": "SphereCollider", "radius": 0.2},
      {"type": "bullet_near_miss", "ricochet_chance": 1, "ricochet_effect": "spark"}]})");
    auto* eye = create_tagged("camera", game::tags::kMainCamera, {0, 1.6f, 0});
    eye->add<engine::Camera>();
  }

  bullet_near_miss* shoot(const engine::Vec3& from, const engine::Vec3& to) {
    engine::Object* b = engine::instantiate(engine::load_template("bullet"), from, engine::identity_rotation());
    b->get<game::enemy_bullet_mover>()->target = to;
    return b->get<bullet_near_miss>();
  }

  int sparks() const { return static_cast<int>(engine::find_all_with_tag(game::tags::kParticle).size()); }
};

TEST_F(NearMiss, ABulletWhizzesOnlyWhenItPassesCloseAndMissed) {
  struct Case {
    float side;  // how far beside the ears the bullet passes
    bool player_there;
    bool whiz;
  };
  for (const Case& c :
       {Case{1.5f, false, true}, Case{3.5f, false, true}, Case{6, false, false}, Case{0.2f, true, false}}) {
    SetUp();
    if (c.player_there) {
      auto* player = create_player({0, 1.6f, 0});
      // The player's volume: deep along the view, so no bullet steps over it in a frame.
      auto* volume = player->add<engine::BoxCollider>();
      volume->size = {1.2f, 2.2f, 6};
      volume->is_trigger = true;
    }
    // From 60 m ahead to 20 m behind the player, passing at `side`.
    engine::Ref<bullet_near_miss> b = shoot({c.side, 1.6f, 60}, {c.side, 1.6f, -20});
    bool whizzed = false;
    for (int i = 0; i < 60 && b; ++i) {
      frames(1);
      if (b) whizzed = b->whizzed();
    }
    EXPECT_EQ(whizzed, c.whiz) << c.side << (c.player_there ? " at the player" : "");
    TearDown();
  }
}

TEST_F(NearMiss, ABulletEndingNearTheEarsRicochetsOffWhatLiesBeyond) {
  auto* post = engine::create_object("post");
  post->set_position({0, 1.6f, -4});
  post->add<engine::BoxCollider>()->size = engine::Vec3(4, 4, 1);
  shoot({1, 1.6f, 40}, {1, 1.6f, -1});
  frames(40);
  EXPECT_EQ(sparks(), 1) << "the post 3 m past the end point";
  shoot({1, 10, 40}, {1, 10, -1});  // over the post: nothing to ricochet off
  frames(40);
  EXPECT_EQ(sparks(), 1);
}
