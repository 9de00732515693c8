// The balance check's own parts, on the shipped scenes: the buying policy
// spends as it says at the main menu's own store, and an air strike at the
// start of a level never wins it alone.
#include <gtest/gtest.h>

#include <string>

#include "app/BuyingPolicy.h"
#include "core/PrefKeys.h"
#include "engine/base/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/enemy_spawner.h"
#include "mission/game_starter.h"
#include "testing/GameWorld.h"

namespace {

class Balance : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
  }
  void open_menu() {
    engine::scenes().load("main_menu");
    frames(3);
  }
};

}  // namespace

TEST_F(Balance, ThePolicyStocksUpThenBuysGunsAndUpgradesOnlyAboveItsReserve) {
  struct Case {
    int coins, med_kits, air_strikes, rockets;
    int med_kits_after, air_strikes_after, rockets_after, clipsize_after;
    bool auto_rifle, machine_gun;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 1, false, false},   // nothing to spend
      {40, 0, 0, 0, 1, 0, 0, 1, false, false},  // a med kit first
      {600, 0, 0, 5, 2, 1, 5, 1, true, false},  // 80 + 60, then the automatic rifle; 160 left is under 100 + 150
      {5000, 2, 1, 3, 2, 1, 3, 2, true, true},  // stocked: both guns and the rifle's clip size, the cheaper upgrade
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("coins " + std::to_string(c.coins));
    game::set(game::keys::total_coins, c.coins);
    game::set(game::keys::medic_pack_count, c.med_kits);
    game::set(game::keys::air_strike_count, c.air_strikes);
    game::set(game::keys::rocket_count, c.rockets);
    game::set(game::keys::weapon_upgrade(1, "clipsize"), 1);
    game::set(game::keys::weapon_upgrade(1, "stability"), 1);
    for (int gun : {2, 3}) game::set(game::keys::weapons_unlocked(gun), 0);
    open_menu();
    const app::Purchases p = app::BuyingPolicy::buy_before_level();
    EXPECT_EQ(game::get(game::keys::medic_pack_count), c.med_kits_after);
    EXPECT_EQ(game::get(game::keys::air_strike_count), c.air_strikes_after);
    EXPECT_EQ(game::get(game::keys::rocket_count), c.rockets_after);
    EXPECT_EQ(game::get(game::keys::weapon_upgrade(1, "clipsize")), c.clipsize_after);
    EXPECT_EQ(game::get(game::keys::weapons_unlocked(2)) != 0, c.auto_rifle);
    EXPECT_EQ(game::get(game::keys::weapons_unlocked(3)) != 0, c.machine_gun);
    EXPECT_EQ(game::get(game::keys::total_coins), c.coins - p.coins_spent);
    EXPECT_GE(game::get(game::keys::total_coins), 0);
    EXPECT_EQ(game::get(game::keys::weapon_sel_1), 1) << "the rifle goes into the mission";
  }
}

// The strike comes once the first wave is out: a level must hold more than
// one strike can reach (a later wave, a humvee, a group still to show).
TEST_F(Balance, AnAirStrikeAtTheStartNeverWinsALevelAlone) {
  engine::scenes().load("assult_scene");
  const int levels = game::InGameGUI::levels_in_game();
  ASSERT_GT(levels, 0);
  for (int level = 1; level <= levels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    game::set(game::keys::air_strike_count, 1);
    game::GameManager::level_no = level;
    engine::scenes().load("assult_scene");
    frames(2);
    engine::world().find_component<game::game_starter>()->start_the_game();
    // Once the first wave is out, when the field holds the most a strike can reach.
    auto* spawner = engine::world().find_component<game::enemy_spawner>();
    for (int frame = 0; frame < 300 && !(spawner->wave_active && !spawner->can_gen_enemies); ++frame) frames(1);
    frames(30);
    engine::world().find_component<game::InGameGUI>()->air_strike_pressed();
    auto* manager = engine::world().find_component<game::GameManager>();
    for (int second = 0; second < 15 && !manager->game_end_called; ++second) frames(30, 1.f / 30);
    EXPECT_FALSE(manager->game_end_called && manager->is_game_status);
  }
}
