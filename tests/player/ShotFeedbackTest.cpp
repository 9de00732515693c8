// What a player's shot shows where it lands: the surface's impact effect and
// the HUD's hit marker (body, head, kill).
#include <gtest/gtest.h>

#include "PlayerProbes.h"
#include "core/Tags.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "player/Gun.h"
#include "player/hit_marker.h"
#include "player/impact_surface.h"
#include "player/player_bullet_mover.h"

using game::hit_kind;
using game::hit_marker;
using game::surface_kind;

namespace {
// A soldier's health: dies (retagged, as both soldier designs do) once used up.
class Mortal : public engine::Component {
  FARSHOT_COMPONENT(Mortal, engine::Component)
 public:
  float health = 100;
  void damage_is(float d) {
    health -= d;
    if (health <= 0) object().set_tag(game::tags::kDeadSoldier);
  }
};
FARSHOT_REGISTER(Mortal) { c.handler<&Self::damage_is>("damage_is"); }
}  // namespace

class ShotFeedback : public player_probes::Range {
 protected:
  void SetUp() override {
    Range::SetUp();
    auto& lib = engine::TemplateLibrary::instance();
    for (const char* kind : {"dirt", "metal", "wood"})
      lib.define(std::string("impact_") + kind,
                 std::string(R"({"name": "impact_)") + kind + R"(", "tag": "Particle"})");
    lib.define("bullet", R"({"name": "bullet", "components": [{"type": "player_bullet_mover",
        "impact_dirt": "impact_dirt", "impact_metal": "impact_metal", "impact_wood": "impact_wood"}]})");
    auto* player = engine::create_object("player");
    player->set_tag(game::tags::kPlayer);
    player->set_position({0, -50, 0});  // out of the line of fire
    marker = engine::create_object("marker", player)->add<hit_marker>();
  }

  // The names of the impact effects in the scene.
  std::vector<std::string> impacts() const {
    std::vector<std::string> out;
    for (engine::Object* o : engine::find_all_with_tag(game::tags::kParticle)) out.push_back(o->name());
    return out;
  }

  hit_marker* marker = nullptr;
};

TEST_F(ShotFeedback, TheSurfaceHitDecidesTheImpact) {
  struct Case {
    engine::Tag tag;
    int surface;  // -1: none set on the target's parent
    std::vector<std::string> shown;
  };
  const int wood = static_cast<int>(surface_kind::wood), metal = static_cast<int>(surface_kind::metal);
  for (const Case& c :
       {Case{game::tags::kBlocker, -1, {"impact_dirt"}}, Case{game::tags::kUntagged, -1, {"impact_dirt"}},
        Case{game::tags::kBlocker, wood, {"impact_wood"}}, Case{game::tags::kBlocker, metal, {"impact_metal"}},
        Case{game::tags::kEnemy, -1, {"impact_metal"}}, Case{game::tags::kExplosionBarrel, -1, {"impact_metal"}},
        Case{game::tags::kEnemySoldier, -1, {}}}) {
    SetUp();
    // A surface is set on the hit object's parent, as on a model's root.
    engine::Object* holder = c.surface >= 0 ? engine::create_object("crate stack") : nullptr;
    if (holder) holder->add<game::impact_surface>()->kind = static_cast<surface_kind>(c.surface);
    target(c.tag, 40, holder);
    game::Gun* g = gun(false);
    frames(2);
    fire(g);
    frames(10);
    EXPECT_EQ(impacts(), c.shown) << c.tag.name() << " with surface " << c.surface;
    TearDown();
  }
}

TEST_F(ShotFeedback, TheHitMarkerTellsBodyHeadAndKillAndFades) {
  struct Case {
    float health;
    bool head_shot;
    hit_kind shown;
  };
  for (const Case& c : {Case{200, false, hit_kind::body}, Case{200, true, hit_kind::head},
                        Case{55, false, hit_kind::kill}, Case{55, true, hit_kind::kill}}) {
    SetUp();
    engine::Object* s = c.head_shot ? soldier(40) : target(game::tags::kEnemySoldier, 40);
    s->add<Mortal>()->health = c.health;
    // A second soldier, so that the last one's hit is no golden bullet.
    target(game::tags::kEnemySoldier, 40)->set_position({40, 0, 40});
    game::Gun* g = gun(false);
    frames(2);
    fire(g);
    frames(10);
    EXPECT_GT(marker->remaining(), 0) << c.health << (c.head_shot ? " head" : " body");
    EXPECT_EQ(marker->shown(), c.shown) << c.health << (c.head_shot ? " head" : " body");
    frames(30);
    EXPECT_LE(marker->remaining(), 0) << "gone after its show time";
    TearDown();
  }
}

TEST_F(ShotFeedback, AShotAtADeadSoldierShowsNeitherMarkerNorImpact) {
  target(game::tags::kDeadSoldier, 40);
  game::Gun* g = gun(false);
  frames(2);
  fire(g);
  frames(10);
  EXPECT_LE(marker->remaining(), 0);
  EXPECT_TRUE(impacts().empty());
}
