#pragma once
// The store, catalogue and privacy links of the game. The statics are what
// every button reads; each `links` rewrites them when created and started.
// The menus and the HUD send it the open_* messages.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "promotion/PromoSettings.h"

namespace game {

enum class game_for { android, amazon };

class links : public engine::Component {
  FARSHOT_COMPONENT(links, engine::Component)
 public:
  game_for plate_form = game_for::android;
  std::string android_app_link;
  std::string android_more_games;
  std::string ios_rate_app;
  std::string ios_more_app;
  std::string amazon_app_link;
  std::string amazon_more_games;

  static inline std::string rate_us_link;
  static inline std::string more_games_link;
  static inline std::string more_games_link1 = PromoSettings::kCatalogue;
  static inline std::string privacy_link = PromoSettings::kPrivacy;
  // The start-of-run values (tests and a fresh run).
  static void reset_statics();

  links();
  void awake() override;
  void start() override;

  void open_rate_us_link();
  void open_more_games_link();
  void open_more_games_link1();
  void open_privacy_link();

 private:
  void choose_links(bool on_creation);
};

}  // namespace game
