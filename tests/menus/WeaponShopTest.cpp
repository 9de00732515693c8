// The weapon screen, its cards and upgrade bars on a small scene: three
// weapons (weapon 2 costs 500), one upgrade bar of weapon 1's damage with
// five levels, a not-enough-coins notice and a coin label.
#include <gtest/gtest.h>

#include <string>

#include "core/PrefKeys.h"
#include "core/game_data.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuWorld.h"
#include "menus/inventory.h"
#include "menus/nec_selection.h"
#include "menus/test.h"
#include "menus/weapon_selection.h"
#include "mission/GameManager.h"

using game::get;
using game::set;
namespace keys = game::keys;

namespace {

// Whatever is passed as extra follows the name directly and so must bring its own leading comma.
std::string obj(const std::string& id, const std::string& extra = "") {
  return R"({"id": ")" + id + R"(", "name": ")" + id + "\"" + extra + "}";
}

// All ids derive from the number: card(2) makes w2 with w2_locked, w2_owned, w2_equip, w2_equipped
// and w2_play. The price label is a child of the locked part, so it disappears with it once the
// weapon is owned. The card starts inactive, leaving it to the weapon screen to show one.
std::string card(int n) {
  const std::string w = "w" + std::to_string(n);
  return R"({"id": ")" + w + R"(", "name": ")" + w + R"(", "active": false, "components": [
      {"type": "guns", "this_weapon_no": )" +
         std::to_string(n) + R"(, "locked_obj": "#)" + w + R"(_locked", "unlocked_obj": "#)" + w + R"(_owned"},
      {"type": "equip_weapon_buttons", "equip_btn_obj": "#)" +
         w + R"(_equip", "equiped_btn_obj": "#)" + w + R"(_equipped", "play_button": "#)" + w + R"(_play"}],
     "children": [)" +
         obj(w + "_locked",
             R"(, "children": [)" + obj(w + "_price", R"(, "components": [{"type": "Text", "text": "500"}])") + "]") +
         "," + obj(w + "_owned") + "," + obj(w + "_equip") + "," + obj(w + "_equipped") + "," + obj(w + "_play") + "]}";
}

// The weapon lists hold null at index 0, so weapon numbers index them directly. upgrade_prices is
// indexed by the level being bought: going from level 1 to 2 costs entry 2, which is 100. The
// weapon screen and the upgrade panel both start inactive, so a test can set its values first and
// then enable the one it needs.
std::string scene() {
  return R"({"objects": [
    {"name": "camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "ClickProbe"}]},
    {"id": "menu", "name": "menu", "children": [)" +
         obj("home", R"(, "active": false)") + "," +
         obj("nec", R"(, "active": false, "components": [{"type": "nec_selection"}])") + "," +
         obj("coins", R"(, "components": [{"type": "Text"}, {"type": "show_values", "text": "#coins"}])") + "," +
         obj("zoom", R"(, "components": [{"type": "Text"}, {"type": "test", "zoom_level_text": "#zoom"}])") + "," +
         R"({"id": "screen", "name": "screen", "active": false, "components": [{"type": "weapon_selection",
          "guns": [null, "#w1", "#w2", "#w3"], "not_enough_coinobj": "#nec", "main_menu_panel": "#home",
          "upgrade_panel": "#Weapon_Upgrade"}], "children": [)" +
         card(1) + "," + card(2) + "," + card(3) + R"(]},
      {"id": "Weapon_Upgrade", "name": "Weapon_Upgrade", "active": false, "components": [{"type": "weapons_upgrade",
          "guns": [null, "#u1"], "weapons_selection_panel": "#screen"}], "children": [
        {"id": "u1", "name": "u1", "children": [
          {"id": "bar", "name": "bar", "components": [{"type": "inventory", "inventory_name": "damage",
            "weapon_number": 1, "initial_value": 1, "final_value": 5, "upgrade_price_text": "#price",
            "upgrade_btn": "#upgrade", "not_enough_coinobj": "#nec", "bar_image": "#fill",
            "upgrade_prices": [0, 0, 100, 200, 300, 400]}]},
          {"id": "price", "name": "price", "components": [{"type": "Text"}]},
          {"id": "upgrade", "name": "upgrade"},
          {"id": "fill", "name": "fill", "components": [{"type": "Image", "image_type": "filled"}]}]}]}]}]})";
}

class WeaponShop : public menu_test::MenuWorld {
 protected:
  // Loads a fresh scene under a new number each time, while the stored settings carry over. A test
  // that loops over cases therefore has to reset every setting that a case may change.
  void open_shop() {
    write_asset("scenes/shop" + std::to_string(++opened_) + ".json", scene());
    engine::scenes().load("shop" + std::to_string(opened_));
    frames(1);
  }
  static game::weapon_selection* screen() { return any_named("screen")->get<game::weapon_selection>(); }
  // Uses any_named because the panels being woken are inactive, and find_object would not return
  // them.
  static void enable(const std::string& name) { any_named(name)->set_active(true); }
  static std::string text_of(const std::string& name) { return any_named(name)->get<engine::Text>()->text; }
  static float fill() { return any_named("fill")->get<engine::Image>()->fill_amount; }
  // Joins the numbers of all visible cards, so "2" also proves that cards 1 and 3 are hidden and
  // an empty string means that none shows.
  static std::string shown_weapons() {
    std::string s;
    for (int n = 1; n <= 3; ++n)
      if (shown("w" + std::to_string(n))) s += std::to_string(n);
    return s;
  }

 private:
  int opened_ = 0;
};

// A fresh install holds the rifle as weapon 0: its card is the equipped one.
TEST_F(WeaponShop, AFreshInstallShowsWeaponOneOwnedAndEquippedWithPlay) {
  open_shop();
  enable("screen");
  EXPECT_EQ(shown_weapons(), "1");
  EXPECT_TRUE(shown("w1_owned"));
  EXPECT_FALSE(shown("w1_locked"));
  // The test stores no unlock itself: weapon 1 comes out as owned from a fresh install, and weapon
  // 2 does not.
  EXPECT_EQ(get(keys::weapons_unlocked(1)), 1);
  EXPECT_EQ(get(keys::weapons_unlocked(2)), 0);
  EXPECT_EQ(game::game_data::Instance()->ist_weapon_no(), 0);
  EXPECT_TRUE(shown("w1_play"));
  EXPECT_TRUE(shown("w1_equipped"));
  EXPECT_FALSE(shown("w1_equip"));

  set(keys::weapon_upgrade(1, keys::kClipSize), 2);
  set(keys::weapon_upgrade(1, keys::kStability), 3);
  const int before = clicks();
  // The two upgrade levels were stored after the screen had opened, so equipping has to read them
  // again. Clip size 2 arrives in ist_clip_size and stability 3 in zoom, while damage was never
  // stored and reads as 1.
  engine::world().find_object("w1")->send_message("btn_equip");
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_EQ(get(keys::weapon_sel_1), 1);
  EXPECT_TRUE(shown("w1_play"));
  EXPECT_TRUE(shown("w1_equipped"));
  EXPECT_FALSE(shown("w1_equip"));
  const game::game_data* data = game::game_data::Instance();
  EXPECT_EQ(data->ist_clip_size, 2);
  EXPECT_EQ(data->ist_damage, 1) << "a level never written is the first, not 0";
  EXPECT_EQ(data->zoom, 3);
}

TEST_F(WeaponShop, BuyingAWeaponNeedsItsPriceAndEquipsIt) {
  struct Case {
    int coins;
    bool bought;
    int coins_after;
  } cases[] = {{500, true, 0}, {501, true, 1}, {499, false, 499}, {0, false, 0}};
  // Coins, ownership and the equipped weapon are all put back for each case, since the purchase in
  // the first row would otherwise leave weapon 2 owned in the next. With the price at 500, 501
  // coins leave 1, and 499 buy nothing and stay 499.
  for (const Case& c : cases) {
    SCOPED_TRACE("coins " + std::to_string(c.coins));
    set(keys::total_coins, c.coins);
    set(keys::weapons_unlocked(2), 0);
    set(keys::weapon_sel_1, 1);
    open_shop();
    enable("screen");
    // The argument is the number of the weapon to show and not a step, so 2 goes to the second
    // card directly.
    screen()->next_weapon_btn_click(2);
    ASSERT_EQ(shown_weapons(), "2");
    ASSERT_TRUE(shown("w2_locked"));
    // The purchase is given the price label. Its Text, "500", is where this scene states what
    // weapon 2 costs.
    screen()->buy_weapon(any_named("w2_price"));
    EXPECT_EQ(get(keys::total_coins), c.coins_after);
    EXPECT_EQ(get(keys::weapons_unlocked(2)), c.bought ? 1 : 0);
    EXPECT_EQ(get(keys::weapon_sel_1), c.bought ? 2 : 1);
    EXPECT_EQ(text_of("coins"), std::to_string(c.coins_after));
    EXPECT_EQ(shown("nec"), !c.bought);
    // Unlike in the supplies store, the notice takes the place of the weapon screen, so exactly
    // one of the two is visible after the attempt.
    EXPECT_EQ(shown("screen"), c.bought);
    if (c.bought) {
      EXPECT_EQ(shown_weapons(), "2");
      EXPECT_TRUE(shown("w2_owned"));
      EXPECT_TRUE(shown("w2_play"));
    } else {
      // The notice's OK returns to the weapon screen.
      any_named("nec")->get<game::nec_selection>()->ok_pressed();
      EXPECT_TRUE(shown("screen"));
      EXPECT_FALSE(shown("nec"));
    }
  }
}

TEST_F(WeaponShop, BrowsingWrapsAroundAndEquipsNothing) {
  set(keys::weapon_sel_1, 1);
  open_shop();
  enable("screen");
  // Going back from weapon 1 wraps to 3, the last card. Going forward asks for 4, one past the
  // end, and wraps to 1.
  screen()->prev_weapon_btn_click();
  EXPECT_EQ(shown_weapons(), "3");
  EXPECT_EQ(screen()->current_weapon, 3);
  screen()->next_weapon_btn_click(4);
  EXPECT_EQ(shown_weapons(), "1");
  screen()->next_weapon_btn_click(2);
  EXPECT_EQ(shown_weapons(), "2");
  // Weapons 3, 1 and 2 were all shown, yet the stored choice is still the 1 set at the start.
  // Browsing moves current_weapon and leaves the equipped weapon alone.
  EXPECT_EQ(get(keys::weapon_sel_1), 1);
}

// The list ends at weapon 3, so a stored 7 matches no card. The screen must open with all of them
// hidden and not show some other weapon in its place.
TEST_F(WeaponShop, AStoredWeaponBeyondTheListShowsNone) {
  set(keys::weapon_sel_1, 7);
  open_shop();
  enable("screen");
  EXPECT_EQ(shown_weapons(), "");
}

TEST_F(WeaponShop, UpgradeBarsShowTheNextPriceAndCapAtTheirLastLevel) {
  // The bar fills by level over final_value: 1 / 5 = 0.2 and 4 / 5 = 0.8. The price is the entry
  // for the next level, so level 1 shows entry 2, 100, and level 4 shows entry 5, 400. Level 5 has
  // no next entry, so the label turns to a word and the button goes.
  struct Case {
    int level;
    std::string price;
    bool button;
    float fill;
  } cases[] = {{1, "100", true, 0.2f}, {4, "400", true, 0.8f}, {5, "UPGRADED", false, 1.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    set(keys::weapon_upgrade(1, keys::kDamage), c.level);
    open_shop();
    // Names the weapon whose bars are wanted. It is set before the panel is enabled, the same
    // order that upgrade_weapon keeps when the weapon screen opens the panel.
    game::GameManager::weapon_upgrade_no = 1;
    enable("Weapon_Upgrade");
    EXPECT_TRUE(shown("u1"));
    EXPECT_EQ(text_of("price"), c.price);
    EXPECT_EQ(shown("upgrade"), c.button);
    EXPECT_FLOAT_EQ(fill(), c.fill);
  }
}

TEST_F(WeaponShop, BuyingAnUpgradeLevel) {
  // The step from level 1 to 2 costs 100. Exactly 100 coins pay for it and leave 0, while 99 leave
  // the level and the coins unchanged and bring up the notice in place of the upgrade panel.
  struct Case {
    int coins;
    int level_after, coins_after;
    bool notice;
  } cases[] = {{100, 2, 0, false}, {99, 1, 99, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("coins " + std::to_string(c.coins));
    set(keys::total_coins, c.coins);
    set(keys::weapon_upgrade(1, keys::kDamage), 1);
    open_shop();
    game::GameManager::weapon_upgrade_no = 1;
    enable("Weapon_Upgrade");
    any_named("bar")->get<game::inventory>()->upgrade_pressed();
    EXPECT_EQ(get(keys::weapon_upgrade(1, keys::kDamage)), c.level_after);
    EXPECT_EQ(get(keys::total_coins), c.coins_after);
    EXPECT_EQ(text_of("coins"), std::to_string(c.coins_after)) << "the upgrade screen refreshes the labels";
    EXPECT_EQ(shown("nec"), c.notice);
    EXPECT_EQ(shown("Weapon_Upgrade"), !c.notice);
  }
}

TEST_F(WeaponShop, TheUpgradeButtonOfAScreenAndBackAgain) {
  open_shop();
  enable("screen");
  // Takes the real path into the panel: the call stores the weapon's number, hides the weapon
  // screen and opens the upgrades. The back message then undoes the switch.
  screen()->upgrade_weapon(1);
  EXPECT_EQ(game::GameManager::weapon_upgrade_no, 1);
  EXPECT_FALSE(shown("screen"));
  EXPECT_TRUE(shown("u1"));
  engine::world().find_object("Weapon_Upgrade")->send_message("back_pressed");
  EXPECT_FALSE(shown("Weapon_Upgrade"));
  EXPECT_TRUE(shown("screen"));
}

TEST_F(WeaponShop, TheZoomLabelShowsTheStabilityLevelTimesTen) {
  for (int zoom : {1, 3}) {
    // The value goes straight into the shared game_data, before the scene loads, because the label
    // takes its text when it starts. Levels 1 and 3 read "10X" and "30X".
    game::game_data::Instance()->zoom = zoom;
    open_shop();
    EXPECT_EQ(text_of("zoom"), std::to_string(zoom * 10) + "X");
  }
}

}  // namespace

// Level 3 of weapon 2 fills the bar to 0.75, so four levels make a full bar here. The equipped
// weapon's clip size is set to 1 beforehand, a different number, so a bar that wrote its own level
// into game_data would show up as a 3.
TEST_F(WeaponShop, ADisplayBarShowsAnyWeaponsLevelAndLeavesTheEquippedOnesValues) {
  game::set(game::keys::weapon_upgrade(2, "clipsize"), 3);
  game::game_data::Instance()->ist_clip_size = 1;  // the equipped weapon's
  write_asset("scenes/bars.json", R"({"objects": [{"name": "bar", "components": [{"type": "bar_fill",
    "inventory_name": "clipsize", "weapon_number": 2, "bar_image": "#fill"}]},
    {"id": "fill", "name": "fill", "components": [{"type": "Image", "image_type": "filled"}]}]})");
  engine::scenes().load("bars");
  frames(1);
  EXPECT_FLOAT_EQ(fill(), 0.75f);
  EXPECT_EQ(game::game_data::Instance()->ist_clip_size, 1);
}
