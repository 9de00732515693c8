#pragma once
// What a player who never pays money buys with the coins the levels pay,
// before each level, in the main menu's own store and upgrade screen (their
// buttons are pressed; the prices are the scene's):
//
// 1. med kits up to two, an air strike up to one, rockets up to three, each
//    in the smallest pack, while the coins last;
// 2. then, keeping a reserve for those, the sniper rifle's next clip-size or
//    stability level, the cheaper first.
//
// Call buy_before_level() with the main menu scene open.
#include <string>

namespace game {
class weapon_selection;
}

namespace app {

struct Purchases {
  int coins_spent = 0;
  std::string bought;  // "2 med kits, 1 air strike, clipsize 2"; empty when nothing
};

class BuyingPolicy {
 public:
  static constexpr int kMedKits = 2;
  static constexpr int kAirStrikes = 1;
  static constexpr int kRockets = 3;
  static constexpr int kReserve = 150;  // coins kept for supplies when buying guns and upgrades

  static Purchases buy_before_level();

 private:
  static game::weapon_selection* open_weapon_screen();
  static void buy_supplies(Purchases& p);
  static void buy_weapons(Purchases& p);
  static void buy_upgrade(Purchases& p);
};

}  // namespace app
