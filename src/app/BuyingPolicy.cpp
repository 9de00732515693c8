/*
 * Spends the stored coins by pressing the main menu's own buttons, and reads the stored counts to
 * learn what a press did. Supplies come first, then guns, then one rifle upgrade, each step
 * working with the coins the one before left. Guns and the upgrade must leave kReserve coins over,
 * while supplies may use the last coin. The main menu scene has to be loaded; a step that cannot
 * find its screen returns without buying.
 */
#include "app/BuyingPolicy.h"

#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/PrefKeys.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/inventory.h"
#include "menus/main_menu_1.h"
#include "menus/purchase_meta.h"
#include "menus/store_selection.h"
#include "menus/weapon_selection.h"

namespace app {
namespace {

constexpr int kRifle = 1;

// The store's tabs: the page of each supply (the HUD opens the same pages).
struct Supply {
  int page;
  game::Key<int> key;
  // The stock to fill up to, not the number to buy.
  int wanted;
  const char* name;
};

void add_note(std::string& notes, const std::string& note) { notes += (notes.empty() ? "" : ", ") + note; }

// The smallest pack on the shown page of the store.
game::purchase_meta* smallest_offer() {
  game::purchase_meta* best = nullptr;
  for (auto* offer : engine::world().find_all_components<game::purchase_meta>())
    if (offer->object().active_in_hierarchy() && (!best || offer->number_of_items < best->number_of_items))
      best = offer;
  return best;
}

// True means the click was sent, not that anything was bought, so the supply and gun steps read
// the stored value again afterwards. A null object, one without a button or a hidden one gives
// false.
bool press(engine::Object* o) {
  auto* button = o ? o->get<engine::Button>() : nullptr;
  if (!button || !o->active_in_hierarchy()) return false;
  button->click();
  return true;
}

}  // namespace

Purchases BuyingPolicy::buy_before_level() {
  Purchases p;
  const int before = game::get(game::keys::total_coins);
  buy_supplies(p);
  buy_weapons(p);
  buy_upgrade(p);
  // Taken from the balance and not from the prices, so it counts whatever the buttons really took.
  p.coins_spent = before - game::get(game::keys::total_coins);
  return p;
}

void BuyingPolicy::buy_supplies(Purchases& p) {
  auto* menu = engine::world().find_component<game::main_menu_1>();
  if (!menu) return;
  menu->store_open();
  auto* store = engine::world().find_component<game::store_selection>();
  if (!store) return;
  // The order is the priority when coins are short: med kits, then the air strike, then rockets.
  const Supply supplies[] = {{2, game::keys::medic_pack_count, kMedKits, "med kit"},
                             {3, game::keys::air_strike_count, kAirStrikes, "air strike"},
                             {1, game::keys::rocket_count, kRockets, "rocket"}};
  for (const Supply& s : supplies) {
    store->button_item_clicked(s.page);
    game::purchase_meta* offer = smallest_offer();
    if (!offer) continue;
    int bought = 0;
    // The price is checked again for each pack. The last pack may overshoot: with 1 in stock, 2
    // wanted and a pack of 5, one press ends the loop at 6.
    while (game::get(s.key) < s.wanted && game::get(game::keys::total_coins) >= offer->price) {
      const int had = game::get(s.key);
      // A press that does not raise the stock ends the loop, which would otherwise never finish.
      if (!press(&offer->object()) || game::get(s.key) <= had) break;
      bought += game::get(s.key) - had;
    }
    if (bought) add_note(p.bought, std::to_string(bought) + " " + s.name + (bought > 1 ? "s" : ""));
  }
  store->back_pressed();
}

// Shows the screen and leaves it shown, so the caller has to hide it again. Null when the scene
// has no such screen.
game::weapon_selection* BuyingPolicy::open_weapon_screen() {
  auto shops = engine::world().find_all_components<game::weapon_selection>(true);  // the screen is hidden
  if (shops.empty()) return nullptr;
  shops.front()->object().set_active(true);
  return shops.front();
}

// The guns the rifle's fire cannot match, cheapest first, each once the coins
// cover it and the reserve.
void BuyingPolicy::buy_weapons(Purchases& p) {
  game::weapon_selection* shop = open_weapon_screen();
  if (!shop) return;
  for (const auto& [number, name] : {std::pair{2, "automatic rifle"}, std::pair{3, "machine gun"}}) {
    // A gun already owned, or one the shop has no card for, is passed over and the next is tried.
    if (number >= static_cast<int>(shop->guns.size()) || game::get(game::keys::weapons_unlocked(number)) != 0) continue;
    shop->next_weapon_btn_click(number);
    engine::Object* card = shop->guns[number].get();
    engine::Object* locked = card ? card->find_child("locked") : nullptr;
    engine::Object* price = locked ? locked->find_child("price") : nullptr;
    auto* label = price ? price->get<engine::Text>() : nullptr;
    // Stops instead of trying the dearer gun, so the coins are kept for this one. A price of 500
    // needs 500 + 150 = 650 coins. A missing card, lock or price label ends up here too, as a null
    // label.
    if (!label || game::get(game::keys::total_coins) < std::atoi(label->text.c_str()) + kReserve) break;
    if (press(locked->find_child("buy")) && game::get(game::keys::weapons_unlocked(number)) != 0)
      add_note(p.bought, name);
  }
  shop->object().set_active(false);
}

void BuyingPolicy::buy_upgrade(Purchases& p) {
  game::weapon_selection* shop = open_weapon_screen();
  if (!shop) return;
  shop->upgrade_weapon(kRifle);
  // The rifle's bars on the upgrade screen; the cheaper next level first.
  game::inventory* cheapest = nullptr;
  int cheapest_price = INT_MAX;
  for (auto* bar : engine::world().find_all_components<game::inventory>()) {
    if (!bar->object().active_in_hierarchy() || bar->weapon_number != kRifle) continue;
    if (bar->inventory_name != "clipsize" && bar->inventory_name != "stability") continue;
    const int level = game::get(game::keys::weapon_upgrade(kRifle, bar->inventory_name));
    // Prices are indexed by the level they lead to: at level 2 the next price is
    // upgrade_prices[3], so the list needs four entries. A bar at its final value or without a
    // next price is left out.
    if (level >= bar->final_value || level + 1 >= static_cast<int>(bar->upgrade_prices.size())) continue;
    const int price = bar->upgrade_prices[level + 1];
    if (price < cheapest_price) {
      cheapest = bar;
      cheapest_price = price;
    }
  }
  // cheapest is tested first: with no bar left to upgrade the price is still INT_MAX, and adding
  // the reserve would overflow.
  if (cheapest && game::get(game::keys::total_coins) >= cheapest_price + kReserve) {
    press(cheapest->upgrade_btn.get());
    add_note(p.bought, cheapest->inventory_name + " " +
                           std::to_string(game::get(game::keys::weapon_upgrade(kRifle, cheapest->inventory_name))));
  }
  if (auto* upgrades = engine::world().find_object("Weapon_Upgrade")) upgrades->set_active(false);
  // The rifle is equipped on the way into the mission (a bought gun equips
  // itself): its levels go with it.
  shop->object().set_active(true);
  shop->next_weapon_btn_click(kRifle);
  shop->set_game_data_values();
  shop->object().set_active(false);
}

}  // namespace app
