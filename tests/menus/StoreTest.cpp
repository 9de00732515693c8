// The supplies store panel, in the menu and in a mission (a "Player" object
// exists): packs bought for coins, the not-enough-coins notice, tabs, the
// pause while open and the ways out.
#include <gtest/gtest.h>

#include <string>

#include "core/PrefKeys.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "menus/MenuWorld.h"
#include "menus/store_selection.h"
#include "mission/GameManager.h"

using game::get;
using game::set;
namespace keys = game::keys;

namespace store_test {

// Stands in for the gun, the supplies controller and the loading panel.
class Receiver : public engine::Component {
  FARSHOT_COMPONENT(Receiver, engine::Component)
 public:
  // The counts belong to the component, so each scene that open() loads starts them at zero with
  // its own receivers.
  int rockets_updated = 0, reloaded = 0, loads = 0, reloads_of_scene = 0;
  std::string scene;
  void update_rocket() { ++rockets_updated; }
  void calculate_variable_values() { ++reloaded; }
  void start_loading(const std::string& s) {
    ++loads;
    scene = s;
  }
  void start_loading_loaded() { ++reloads_of_scene; }
};

// The strings are the message names that reach these methods. A name that differs from the one
// sent would leave its counter at zero and fail the tests that expect a call.
FARSHOT_REGISTER(Receiver) {
  c.handler<&Self::update_rocket>("update_rocket");
  c.handler<&Self::calculate_variable_values>("calculate_variable_values");
  c.handler<&Self::start_loading>("start_loading");
  c.handler<&Self::start_loading_loaded>("start_loading_loaded");
}

}  // namespace store_test

namespace {

// The extra text is pasted straight after the name, so it has to begin with its own comma. With
// none, obj("hud") gives an object holding just an id and a name, both "hud".
std::string obj(const std::string& id, const std::string& extra = "") {
  return R"({"id": ")" + id + R"(", "name": ")" + id + "\"" + extra + "}";
}

// Builds what the buy methods receive: an object whose purchase_meta holds the pack's size and
// price. offer("medic_3", 3, 250) is three items for 250 coins.
std::string offer(const std::string& id, int items, int price) {
  return obj(id, R"(, "components": [{"type": "purchase_meta", "number_of_items": )" + std::to_string(items) +
                     R"(, "price": )" + std::to_string(price) + "}]");
}

// The show_values component points at the Text on its own object through "#" and the id, so
// text_of(id) reads what it wrote.
std::string label(const std::string& id, const std::string& type) {
  return obj(id, R"(, "components": [{"type": "Text"}, {"type": "show_values", "value_type": ")" + type +
                     R"(", "text": "#)" + id + "\"}]");
}

// The store starts inactive and open() wakes it later. Its page and tab lists hold null at index
// 0, so panel numbers count from 1 and panel_to_activate 2 means page2 with tab2. The gun, the
// supplies controller and the loading panel are there in the menu scene too, which lets a test
// show that they were not called.
std::string scene(bool mission) {
  const std::string receiver = R"(, "components": [{"type": "Receiver"}])";
  std::string objects =
      R"({"name": "camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "ClickProbe"}]},)" +
      obj("gun", R"(, "tag": "gun")" + receiver) + "," +
      obj("supplies", R"(, "tag": "store_item_controller")" + receiver) + "," + obj("loading", receiver) + "," +
      obj("nec", R"(, "active": false, "components": [{"type": "nec_selection"}])") + "," + obj("hud") + "," +
      label("coins", "coins") + "," + label("medic", "medic") + "," + label("rocket", "rocket") + "," +
      label("airstrike", "airstrike") + "," +
      R"({"id": "store", "name": "store", "tag": "store", "active": false, "components": [{"type": "store_selection",
          "nec_panel": "#nec", "loading_panel": "#loading", "store_item": [null, "#page1", "#page2", "#page3"],
          "store_item_button": [null, "#tab1", "#tab2", "#tab3"], "panel_to_activate": 2}], "children": [)" +
      obj("page1") + "," + obj("page2") + "," + obj("page3") + "," + obj("tab1") + "," + obj("tab2") + "," +
      obj("tab3") + "," + offer("medic_3", 3, 250) + "," + offer("rockets_10", 10, 180) + "," +
      offer("strikes_1", 1, 150) + "]}";
  // The GameManager comes along with the Player so that a test can mark the mission as ended
  // before it leaves the store.
  if (mission)
    objects += R"(, {"name": "Player", "tag": "Player"}, {"name": "gui", "components": [{"type": "GameManager"}]})";
  return R"({"objects": [)" + objects + "]}";
}

class Store : public menu_test::MenuWorld {
 protected:
  // Each call writes and loads a scene under a new number, so a test can open the store repeatedly
  // with fresh objects. Stored settings such as the coins have to be set before the call, because
  // the labels and the store start from them.
  void open(bool mission) {
    write_asset("scenes/store" + std::to_string(++opened_) + ".json", scene(mission));
    engine::scenes().load("store" + std::to_string(opened_));
    frames(1);
    // Opened over the HUD, as the HUD's supply buttons do.
    any_named("store")->set_active(true);
    // Names the panel that the store brings back when it closes. The HUD is hidden right after, so
    // a later shown("hud") proves that the store restored it.
    any_named("store")->send_message("set_prev_panel", engine::Value(any_named("hud")));
    any_named("hud")->set_active(false);
    frames(1);
  }
  static game::store_selection* store() { return any_named("store")->get<game::store_selection>(); }
  static store_test::Receiver* receiver(const std::string& name) {
    return any_named(name)->get<store_test::Receiver>();
  }
  static std::string text_of(const std::string& name) { return any_named(name)->get<engine::Text>()->text; }

 private:
  int opened_ = 0;
};

TEST_F(Store, PacksAddTheirItemsForTheirPriceAndRefreshTheLabels) {
  struct Case {
    const char* offer;
    void (game::store_selection::*buy)(engine::Object*);
    game::Key<int> count;
    const char* label;
    int coins, coins_after, count_after;
  };
  // The first two rows sit on either side of the price: 250 coins buy the pack and leave 0, with 2
  // + 3 = 5 medic packs, while 249 buy nothing and leave both numbers alone. For the rockets, 1000
  // - 180 = 820 and 2 + 10 = 12.
  const Case cases[] = {
      {"medic_3", &game::store_selection::buy_medic_pack, keys::medic_pack_count, "medic", 250, 0, 5},
      {"medic_3", &game::store_selection::buy_medic_pack, keys::medic_pack_count, "medic", 249, 249, 2},
      {"rockets_10", &game::store_selection::buy_rocket_pack, keys::rocket_count, "rocket", 1000, 820, 12},
      {"strikes_1", &game::store_selection::buy_air_strike_pack, keys::air_strike_count, "airstrike", 150, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.offer) + " with " + std::to_string(c.coins) + " coins");
    set(keys::total_coins, c.coins);
    set(c.count, 2);
    open(false);
    // The click count is read after the store is open, so the purchase alone accounts for the one
    // click. A refused purchase clicks as well.
    const int before = clicks();
    (store()->*c.buy)(any_named(c.offer));
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(get(keys::total_coins), c.coins_after);
    EXPECT_EQ(get(c.count), c.count_after);
    EXPECT_EQ(text_of("coins"), std::to_string(c.coins_after));
    EXPECT_EQ(text_of(c.label), std::to_string(c.count_after));
    // Every price in the table is above zero, so an unchanged balance can only mean a refusal.
    const bool short_of_coins = c.coins_after == c.coins;
    EXPECT_EQ(shown("nec"), short_of_coins);
    EXPECT_TRUE(shown("store")) << "the notice shows over the store";
    // The scene does hold a receiver tagged "gun", so a zero here means that the store sent it no
    // message.
    EXPECT_EQ(receiver("gun")->rockets_updated, 0) << "no gun to tell in the menu";
  }
}

TEST_F(Store, TheNoticeReturnsToTheStore) {
  open(false);
  // No coins are set here, so the test needs a starting balance below the pack's 250. The
  // assertion after it stops the test if the purchase went through.
  store()->buy_medic_pack(any_named("medic_3"));
  ASSERT_TRUE(shown("nec"));
  engine::world().find_object("nec")->send_message("ok_pressed");
  EXPECT_FALSE(shown("nec"));
  EXPECT_TRUE(shown("store"));
}

TEST_F(Store, TabsShowOnePageAndItsButton) {
  open(false);
  EXPECT_TRUE(shown("page2"));
  EXPECT_TRUE(shown("tab2"));
  // Page 2 comes from the scene's panel_to_activate. All six objects start active, so the other
  // two pages and tabs must have been hidden by the store.
  EXPECT_FALSE(shown("page1") || shown("page3") || shown("tab1") || shown("tab3"));
  store()->open_store_panel_no(3);
  EXPECT_EQ(store()->panel_to_activate, 3);
  EXPECT_TRUE(shown("page3") && shown("tab3"));
  EXPECT_FALSE(shown("page2") || shown("tab2"));
}

TEST_F(Store, InTheMenuPlayLoadsTheMission) {
  open(false);
  EXPECT_FALSE(store()->is_game_play);
  EXPECT_EQ(engine::time().time_scale(), 1.f);
  // Without a mission the same button leaves the store for the loading panel, which gets the
  // scene's name. In a mission it resumes play instead.
  store()->play_btn_pressed();
  EXPECT_FALSE(shown("store"));
  EXPECT_EQ(receiver("loading")->loads, 1);
  EXPECT_EQ(receiver("loading")->scene, "assult_scene");
}

TEST_F(Store, InAMissionTheStorePausesAndBackOrPlayResume) {
  // The scene is opened anew for each way out, so the second pass has to pause again after the
  // first one has set the time scale back to 1.
  for (const bool by_play : {false, true}) {
    SCOPED_TRACE(by_play ? "play" : "back");
    open(true);
    EXPECT_TRUE(store()->is_game_play);
    EXPECT_EQ(engine::time().time_scale(), 0.f);
    EXPECT_GE(receiver("supplies")->reloaded, 1) << "the supplies controller reloads its counts";
    if (by_play)
      store()->play_btn_pressed();
    else
      store()->back_pressed();
    EXPECT_EQ(engine::time().time_scale(), 1.f);
    EXPECT_FALSE(shown("store"));
    EXPECT_TRUE(shown("hud"));
    // Adding the two counters checks both loading messages at once: leaving the store in a mission
    // must neither load a scene nor reload the current one.
    EXPECT_EQ(receiver("loading")->loads + receiver("loading")->reloads_of_scene, 0);
  }
}

TEST_F(Store, RocketsBoughtInAMissionReachTheGunAtOnce) {
  set(keys::total_coins, 180);
  // The 180 coins stored before this pay for exactly one pack of rockets. The first purchase
  // empties the balance and the second is refused.
  open(true);
  // Opening the store in a mission already makes the supplies controller reload, so the purchase
  // is measured against this count and not against zero.
  const int reloads = receiver("supplies")->reloaded;
  store()->buy_rocket_pack(any_named("rockets_10"));
  EXPECT_EQ(get(keys::rocket_count), 10);
  EXPECT_EQ(receiver("gun")->rockets_updated, 1);
  EXPECT_GT(receiver("supplies")->reloaded, reloads);
  store()->buy_rocket_pack(any_named("rockets_10"));
  EXPECT_EQ(receiver("gun")->rockets_updated, 1) << "nothing bought, nothing to tell";
}

// Opened from the failure panel, RESUME goes back to it: the panel's own
// buttons retry or leave, the store never restarts the mission itself.
TEST_F(Store, ResumeAfterTheMissionEndedReturnsToTheResults) {
  open(true);
  // Sets the ended state by hand, without playing a mission to its end. The store is already open
  // and paused at this point, so the button has to look at the flag when it is pressed.
  engine::world().find_component<game::GameManager>()->game_end_called = true;
  store()->play_btn_pressed();
  EXPECT_FALSE(shown("store"));
  EXPECT_TRUE(shown("hud"));  // here the panel that opened the store
  EXPECT_EQ(receiver("loading")->reloads_of_scene + receiver("loading")->loads, 0);
  EXPECT_EQ(engine::time().time_scale(), 1.f);
}

}  // namespace
