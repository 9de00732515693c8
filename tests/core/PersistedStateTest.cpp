/*
 * Checks how missing saved values get their defaults and how they read back through the typed
 * keys. The writers in defaults fill the store, then get reads the result, and has tells a key
 * that was never written from one that merely reads as zero. The later tests cover a getter that
 * stores its key, the star sum, and the game_data lookup, whose remembered instance is cleared
 * with set_mInstance(nullptr) to force a new search.
 */
#include <gtest/gtest.h>

#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "core/game_data.h"
#include "engine/scene/SceneManager.h"
#include "testing/GameWorld.h"

using namespace game;

class PersistedState : public testing_support::GameWorld {};

TEST_F(PersistedState, FreshInstallThroughTheBootScene) {
  defaults::boot(10, false);
  EXPECT_EQ(get(keys::total_coins), 10);
  EXPECT_EQ(get(keys::air_strike_count), 2);
  EXPECT_EQ(get(keys::medic_pack_count), 2);
  EXPECT_EQ(get(keys::rocket_count), 5);
  EXPECT_EQ(get(keys::sen_value), 0.5f);
  EXPECT_EQ(get(keys::music_value), 1.0f);
  EXPECT_EQ(get(keys::sound_value), 1.0f);
  EXPECT_EQ(get(keys::yes_no_rate_us), -1);
  EXPECT_EQ(get(keys::tut), 0);
  // The boot scene leaves this key unwritten; main_menu_start stores the 1, so the order of the
  // two calls matters here.
  EXPECT_FALSE(has(keys::levels_unlocked));
  defaults::main_menu_start();
  EXPECT_EQ(get(keys::levels_unlocked), 1);
  // The menu's own writer comes later and changes nothing already there.
  defaults::set_player_prefs();
  EXPECT_EQ(get(keys::rocket_count), 5);
  EXPECT_EQ(get(keys::consent_taken_or_not), 1);
}

TEST_F(PersistedState, DefaultsNeverOverwriteStoredValues) {
  set(keys::total_coins, 55);
  set(keys::yes_no_rate_us, 0);
  // The stored 0 is the telling case: on a fresh store boot writes -1 here, so a default must
  // depend on the key being absent, not on its value being zero.
  defaults::boot(10, true);
  EXPECT_EQ(get(keys::total_coins), 55);
  EXPECT_EQ(get(keys::yes_no_rate_us), 0);
}

TEST_F(PersistedState, MissionWithoutTheBootScene) {
  defaults::supplies_controller();
  EXPECT_EQ(get(keys::air_strike_count), 1);
  EXPECT_EQ(get(keys::medic_pack_count), 1);
  EXPECT_EQ(get(keys::shield_count), 0);
  EXPECT_EQ(get(keys::rocket_count), 1);
  EXPECT_FALSE(has(keys::total_coins));
  EXPECT_EQ(get(keys::total_coins), 0);
}

TEST_F(PersistedState, ChosenWeaponReadsZeroUntilChosenAndIsWrittenOnFirstRead) {
  // This must come before the first ist_weapon_no(), because that getter itself creates the key.
  EXPECT_FALSE(has(keys::weapon_sel_1));
  EXPECT_EQ(game_data::Instance()->ist_weapon_no(), 0);
  EXPECT_TRUE(has(keys::weapon_sel_1));
  game_data::Instance()->set_ist_weapon_no(2);
  EXPECT_EQ(game_data::Instance()->ist_weapon_no(), 2);
}

TEST_F(PersistedState, WeaponOneIsAlwaysOwned) {
  set(keys::weapons_unlocked(1), 0);
  // Unlike the defaults above, the card for weapon 1 does replace a stored value, turning 0 into
  // 1; weapon 2 goes through the same call and still reads 0.
  defaults::weapon_card(1);
  defaults::weapon_card(2);
  EXPECT_EQ(get(keys::weapons_unlocked(1)), 1);
  EXPECT_EQ(get(keys::weapons_unlocked(2)), 0);
  EXPECT_EQ(keys::weapons_unlocked(12).name, "weapons_unlocked_12");
  EXPECT_EQ(keys::weapon_upgrade(3, keys::kStability).name, "weapon_3_stability");
}

TEST_F(PersistedState, StarsTotal) {
  EXPECT_EQ(stars_total(), 0);      // three empty strings
  set(keys::stars_value1, "9321");  // position 0 does not count
  set(keys::stars_value2, "x3");
  set(keys::stars_value3, std::string(40, '1'));  // only positions 1..30
  // "9321" gives 3 + 2 + 1 with its first character left out, "x3" gives 3, and the forty ones
  // give 30, so 39 in all.
  EXPECT_EQ(stars_total(), 3 + 2 + 1 + 3 + 30);
}

TEST_F(PersistedState, SingleInstanceLookup) {
  // None in the scene: a new object that survives scene changes.
  game_data* made = game_data::Instance();
  EXPECT_EQ(made->object().name(), "game_data");
  EXPECT_TRUE(made->object().survives_scene_change());
  EXPECT_EQ(game_data::Instance(), made);
  EXPECT_EQ(made->ist_clip_size, 1);
}

TEST_F(PersistedState, SingleInstanceAdoptsOneAndReplacesSeveral) {
  auto* one = engine::create_object("holder")->add<game_data>();
  // Forgets the remembered instance so that Instance() has to search the scene. The single object
  // found is renamed but, unlike one that Instance() creates, does not survive a scene change.
  game_data::set_mInstance(nullptr);
  EXPECT_EQ(game_data::Instance(), one);
  EXPECT_EQ(one->object().name(), "game_data");
  EXPECT_FALSE(one->object().survives_scene_change());

  engine::create_object("second")->add<game_data>();
  game_data::set_mInstance(nullptr);
  game_data* fresh = game_data::Instance();
  EXPECT_EQ(log.count(engine::log::Level::error,
                      "You have more than one game_data in the scene. You only need 1, it's a singleton!"),
            1);
  // The surplus instances are counted only after a frame has run; the one left must be the object
  // Instance() already returned.
  frames(1);
  EXPECT_EQ(engine::world().find_all_components<game_data>().size(), 1u);
  EXPECT_EQ(game_data::Instance(), fresh);
}
