#include "app/WeaponChoice.h"

#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"
#include "player/Gun.h"

namespace app {
namespace {

// Nearer than this even a quiet soldier is worth the machine gun's burst.
constexpr float kSniperRange = 60;

game::Gun* gun_in_hand() {
  engine::Object* o = engine::find_with_tag(game::tags::kGun);
  return o ? o->get<game::Gun>() : nullptr;
}

}  // namespace

std::optional<Weapon> WeaponChoice::equipped() {
  const game::Gun* gun = gun_in_hand();
  if (!gun) return std::nullopt;
  if (gun->is_rocket_launcher) return Weapon::rocket_launcher;
  if (gun->is_machine_gun) return Weapon::machine_gun;
  return gun->SemiAuto ? Weapon::auto_rifle : Weapon::sniper_rifle;
}

bool WeaponChoice::rockets_left() {
  engine::Object* hud = engine::find_with_tag(game::tags::kInGameGui);
  const auto* gui = hud ? hud->get<game::InGameGUI>() : nullptr;
  if ((gui ? gui->rockets_for_launcher() : game::get(game::keys::rocket_count)) > 0) return true;
  const game::Gun* gun = gun_in_hand();
  return gun && gun->is_rocket_launcher && gun->AmmoIn > 0;  // one still loaded
}

float WeaponChoice::zoom_range() {
  const game::Gun* gun = gun_in_hand();
  return gun ? gun->zoom_threshold : 0;
}

bool WeaponChoice::owned(Weapon w) {
  // The shop's numbers: 1 the rifle, 2 the automatic rifle, 3 the machine gun, 4 the launcher.
  switch (w) {
    case Weapon::auto_rifle:
      return game::get(game::keys::weapons_unlocked(2)) != 0;
    case Weapon::machine_gun:
      return game::get(game::keys::weapons_unlocked(3)) != 0;
    default:
      return true;
  }
}

Weapon WeaponChoice::for_target(const Target& target, int soldiers_fighting, bool rockets_for_helicopters) {
  // The machine gun when owned, else the next best rapid fire: the automatic rifle, else the rifle.
  const Weapon rapid = owned(Weapon::machine_gun)  ? Weapon::machine_gun
                       : owned(Weapon::auto_rifle) ? Weapon::auto_rifle
                                                   : Weapon::sniper_rifle;
  switch (target.kind) {
    case TargetKind::humvee:
      return Weapon::rocket_launcher;
    case TargetKind::helicopter:
      // A rocket brings one down as well.
      if (rockets_for_helicopters) return Weapon::rocket_launcher;
      return rapid == Weapon::sniper_rifle && rockets_left() ? Weapon::rocket_launcher : rapid;
    case TargetKind::structure:  // many hits: held fire
      return rapid;
    case TargetKind::soldier:
      break;
  }
  const bool quiet_and_far = soldiers_fighting == 0 && target.distance > kSniperRange;
  return quiet_and_far ? Weapon::sniper_rifle : rapid;
}

}  // namespace app
