#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "core/game_data.h"
#include "engine/base/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "player/Gun.h"
#include "player/GunHanddle.h"
#include "testing/GameWorld.h"

using game::Gun;

class PlayerTemplate : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
  }
};

// The weapon number picks the weapon; the switch button steps round the ones
// the player owns: a fresh install's rifle and the launcher always, the
// shop's weapons once bought.
TEST_F(PlayerTemplate, EquipsTheChosenWeaponAndSwitchesRoundTheOwnedOnes) {
  struct Case {
    int equipped;
    std::vector<int> bought;
    std::vector<std::string> cycle;
  };
  const Case cases[] = {
      {0, {}, {"rocket_launcher", "sniper_rifle", "rocket_launcher", "sniper_rifle"}},
      {3, {3}, {"rocket_launcher", "sniper_rifle", "machine_gun", "rocket_launcher"}},
      {1, {1, 2, 3}, {"auto_rifle", "machine_gun", "rocket_launcher", "sniper_rifle", "auto_rifle"}},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int w : c.bought) game::set(game::keys::weapons_unlocked(w), 1);
    // The shop numbers weapons 1 to 4; a fresh install holds weapon 0, the sniper rifle again.
    game::game_data::Instance()->set_ist_weapon_no(c.equipped);
    engine::Object* player =
        engine::instantiate(engine::TemplateLibrary::instance().get("player"), {0, 0, 0}, engine::identity_rotation());
    frames(2);
    auto* holder = player->get<game::GunHanddle>();
    ASSERT_EQ(holder->Guns.size(), 5u);
    EXPECT_EQ(holder->GunIndex, c.equipped);
    EXPECT_EQ(holder->Guns[0].get(), holder->Guns[1].get());
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < c.cycle.size(); ++i) {
      player->send_message("SwitchGun");
      int active = 0;
      for (auto& g : holder->Guns) active += g->object().active_self();
      EXPECT_EQ(active, holder->GunIndex <= 1 ? 2 : 1);  // entries 0 and 1 are one rifle
      shown.push_back(holder->CurrentGun->object().name());
    }
    EXPECT_EQ(shown, c.cycle) << "equipped " << c.equipped;
    for (auto& g : holder->Guns) EXPECT_GE(g->ZoomFOVLists.size(), 4u) << g->object().name();
    EXPECT_EQ(holder->CurrentGun->NormalCamera.get(), engine::Camera::main());
    TearDown();
  }
}
