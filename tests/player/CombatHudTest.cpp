// The combat HUD's ammunition readout and reload indicator.
#include <gtest/gtest.h>

#include "PlayerProbes.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "core/game_data.h"
#include "engine/base/Assets.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "player/Gun.h"
#include "player/WeaponController.h"
#include "player/WeaponLauncher.h"
#include "player/combat_hud.h"
#include "player/mounted_post.h"

using game::combat_hud;
using game::Gun;

// The gun(), fire() and SetUp() helpers come from the player range. The tests read the HUD's
// numbers directly, through its text fields, and on the shipped HUD template.
class CombatHud : public player_probes::Range {};

TEST_F(CombatHud, TheReadoutShowsRoundsReadyAndWhatFollowsThemPerKind) {
  struct Case {
    // The inputs are the clip level, stored in game_data, and the rockets owned, stored as a
    // preference. The last two numbers are the expected readout.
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
    // The range is set up again for each row, so that a gun from one case does not linger into the
    // next. Clip level and rockets are written before gun() builds the weapon.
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
  // It starts hidden, so if it is seen later, the readout must have shown it.
  indicator->set_active(false);
  readout->rounds_text = rounds;
  readout->reload_indicator = indicator;
  game::game_data::Instance()->ist_clip_size = 1;
  Gun* g = gun(false);
  // The readout gets no pointer to the gun here; the gun is only marked by its tag.
  g->object().set_tag(game::tags::kGun);
  engine::Object* fire_button = engine::create_object("fire_btn");
  g->shoot_btn = fire_button;
  frames(2);
  EXPECT_EQ(rounds->text, "1");
  EXPECT_FALSE(indicator->active_self());
  bool seen = false, fire_hidden_without_it = false;
  // Firing on every frame for 240 frames empties the single round and takes the gun through its
  // reload.
  for (int i = 0; i < 240; ++i) {
    fire(g);
    frames(1);
    const bool reloading = g->gunState == 3 || g->gunState == 4;  // (the bolt after it counts too)
    seen = seen || (reloading && indicator->active_self());
    // Sampled after each frame: either the fire button or the indicator must be active, so a
    // single frame with neither fails the test.
    fire_hidden_without_it = fire_hidden_without_it || (!fire_button->active_self() && !indicator->active_self());
  }
  EXPECT_TRUE(seen);
  EXPECT_FALSE(fire_hidden_without_it) << "FIRE never vanishes without a word";
}

// At a mounted post the player's guns are put away and the post hides the
// gun's own controls and round icons: the count that stays is the mount's
// weapon in use, its belt loaded and its size.
TEST_F(CombatHud, AtAMountedPostTheCountIsTheMountsWeapon) {
  // The HUD comes from the shipped assets, so the child names and text fields checked below are
  // those of the real template.
  engine::assets::set_root(testing_support::repo_assets());
  engine::Object* hud = engine::instantiate(engine::TemplateLibrary::instance().get("hud_combat"), {0, 0, 0},
                                            engine::identity_rotation());
  engine::Object* post = engine::create_object("weapon_mount");
  auto* mount = post->add<game::WeaponController>();
  // Two mount weapons with different belts make it visible which one the readout follows.
  for (const int belt : {80, 2}) {
    auto* launcher = engine::create_object("mount_weapon", post)->add<game::WeaponLauncher>();
    launcher->Ammo = launcher->AmmoMax = belt;
    mount->WeaponLists.emplace_back(&launcher->object());
  }
  // The list names "rounds", the icons, but not "ammo", the count, which therefore has to stay
  // visible.
  post->add<game::mounted_post>()->hide_buttons = {"fire_btn", "zoom_btn", "switch_btn", "rounds", "radial_zoom"};
  mount->CurrentWeapon = 0;
  frames(3);
  const engine::Object* count = hud->find_child("ammo");
  ASSERT_NE(count, nullptr);
  EXPECT_TRUE(count->active_in_hierarchy());
  auto* readout = hud->get<combat_hud>();
  ASSERT_TRUE(readout->rounds_text && readout->reserve_text);
  EXPECT_TRUE(readout->rounds_text->object().active_in_hierarchy()) << "the count is not the round icons";
  // The second number is the belt's size, not what is left over: 37 of 80 reads "37" and "/ 80".
  mount->WeaponLists[0]->get<game::WeaponLauncher>()->Ammo = 37;
  frames(1);
  EXPECT_EQ(readout->rounds_text->text, "37");
  EXPECT_EQ(readout->reserve_text->text, "/ 80");
  // Changing the index is enough; the readout must follow it within one frame.
  mount->CurrentWeapon = 1;
  frames(1);
  EXPECT_EQ(readout->rounds_text->text, "2");
  EXPECT_EQ(readout->reserve_text->text, "/ 2");
}
