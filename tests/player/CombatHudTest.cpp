// The combat HUD's ammunition readout and reload indicator.
#include <gtest/gtest.h>

#include "PlayerProbes.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "core/game_data.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "player/Gun.h"
#include "player/combat_hud.h"

using game::combat_hud;
using game::Gun;

class CombatHud : public player_probes::Range {};

TEST_F(CombatHud, TheReadoutShowsRoundsReadyAndWhatFollowsThemPerKind) {
  struct Case {
    const char* kind;
    bool semi_auto, launcher;
    int clip_level, rockets;
    int ready, reserve;
  };
  const Case cases[] = {
      {"bolt-action rifle, 2 rounds a load", false, false, 2, 0, 2, 4},
      {"automatic rifle: its magazine", true, false, 1, 0, 60, 60},
      {"launcher: the loaded rocket and the rockets owned", false, true, 1, 5, 1, 5},
  };
  for (const Case& c : cases) {
    SetUp();
    game::game_data::Instance()->ist_clip_size = c.clip_level;
    game::set(game::keys::rocket_count, c.rockets);
    Gun* g = gun(c.semi_auto, false, c.launcher);
    frames(2);
    EXPECT_EQ(combat_hud::rounds_ready(*g), c.ready) << c.kind;
    EXPECT_EQ(combat_hud::reserve(*g), c.reserve) << c.kind;
    TearDown();
  }
}

// A reload hides FIRE, SCOPE and WEAPON: the indicator takes FIRE's place.
TEST_F(CombatHud, TheReloadIndicatorShowsWhileAReloadHidesFire) {
  engine::Object* root = engine::create_object("hud");
  auto* readout = root->add<combat_hud>();
  auto* rounds = engine::create_object("rounds", root)->add<engine::Text>();
  engine::Object* indicator = engine::create_object("reloading", root);
  indicator->set_active(false);
  readout->rounds_text = rounds;
  readout->reload_indicator = indicator;
  game::game_data::Instance()->ist_clip_size = 1;
  Gun* g = gun(false);
  g->object().set_tag(game::tags::kGun);
  engine::Object* fire_button = engine::create_object("fire_btn");
  g->shoot_btn = fire_button;
  frames(2);
  EXPECT_EQ(rounds->text, "1");
  EXPECT_FALSE(indicator->active_self());
  bool seen = false, fire_hidden_without_it = false;
  for (int i = 0; i < 240; ++i) {
    fire(g);
    frames(1);
    const bool reloading = g->gunState == 3 || g->gunState == 4;  // (the bolt after it counts too)
    seen = seen || (reloading && indicator->active_self());
    fire_hidden_without_it = fire_hidden_without_it || (!fire_button->active_self() && !indicator->active_self());
  }
  EXPECT_TRUE(seen);
  EXPECT_FALSE(fire_hidden_without_it) << "FIRE never vanishes without a word";
}
