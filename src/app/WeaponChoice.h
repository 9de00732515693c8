#pragma once
// Which of the player's guns suits a target, as a good player would pick
// from those he owns:
// the scoped rifle for a far soldier while nobody fires yet (one quiet shot
// before the fight), the machine gun once soldiers fight back (it kills in a
// few hits at a fast rate) and for helicopters and structures, the rocket launcher for
// humvees, which fall to nothing else (see rockets_left).
#include <optional>

#include "app/TargetPicker.h"

namespace app {

// In the order the WEAPON button cycles through them.
enum class Weapon { sniper_rifle, auto_rifle, machine_gun, rocket_launcher };

class WeaponChoice {
 public:
  // The gun in the player's hands, nothing while none is out.
  static std::optional<Weapon> equipped();
  // The launcher loads from the rockets the player owns.
  static bool rockets_left();
  // How far the zoom strip narrows the view of the gun in hand (degrees), 0 without one.
  static float zoom_range();
  // The best gun for the target among those the player owns (the WEAPON
  // button cycles only through those): the scoped rifle and the launcher
  // always, the automatic rifle and the machine gun once bought.
  // rockets_for_helicopters: a rocket brings a helicopter down at once, where
  // rapid fire needs a long burst under its fire.
  static Weapon for_target(const Target& target, int soldiers_fighting, bool rockets_for_helicopters = false);
  static bool owned(Weapon w);
};

}  // namespace app
