#pragma once
// How often the game may show an interstitial, as scene data: never while
// the player is in the middle of a mission (the pause panel) or has just
// lost one, and at most one per `missions_between` missions (counted in the
// store, "missions_since_interstitial", so a restart does not reset it).
// Every screen asks through request(); with no caps in the scene the
// defaults below hold.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

enum class ad_place { mission_start, pause, mission_won, mission_lost, menu };

class interstitial_caps : public engine::Component {
  FARSHOT_COMPONENT(interstitial_caps, engine::Component)
 public:
  int missions_between = 3;
  bool on_pause = false;
  bool on_failure = false;

  static inline engine::Ref<interstitial_caps> instance;

  void awake() override;
  void on_destroy() override;

  // Asks for an interstitial at this place when the caps allow it (and,
  // when `gated`, the release-date and country gate is open). True when one was asked for.
  static bool request(ad_place place, const std::string& network = "", bool gated = false);
  // One more mission played (won or lost).
  static void mission_ended();
  static bool allowed(ad_place place);
};

}  // namespace game
