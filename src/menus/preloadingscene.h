#pragma once
// The boot scene's loader: writes the first-run defaults, loads the main menu
// in the background with its activation held back, settles the consent
// question, then shows the loading bar, which lets the menu appear when full.
//
// The static ignore_country opens the release-date gate whatever the stored
// country.
#include <memory>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class SceneLoad;
}

namespace game {

class preloadingscene : public engine::Component {
  FARSHOT_COMPONENT(preloadingscene, engine::Component)
 public:
  static inline bool ignore_country = false;

  bool can_show_direct_rate_us = false;
  bool can_ignour_country = false;
  bool doNotIncreaseCoins = false;
  bool doNotAlterDateChecker = false;
  engine::Ref<engine::Object> loading_panel;
  engine::Ref<engine::Object> dialog;
  engine::Ref<engine::Object> date_checker;
  int default_coins = 10;
  std::shared_ptr<engine::SceneLoad> asyncOperation;

  void awake() override;
  void start() override;

  void MakeTestingModeEnable();
  void set_player_prefs();
  void yes_consent(bool temp);
  void consent_taken();
  void start_loading();
  void now_start();
};

}  // namespace game
