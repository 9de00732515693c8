#pragma once
// The country lookup: asks an IP-geolocation service (a setting) for the
// player's country and stores its name as "which_country". It lasts for the
// run and looks again after every scene load while the stored country is
// the excluded one (a failed lookup stores that one).
//
// It asks nothing before the player has answered the consent question, and
// an answer is kept for a day ("country_checked_at"): within that day no
// lookup goes out, at start or after a scene load.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Routine.h"
#include "promotion/PromoFetch.h"

namespace game {

class GeoData : public engine::Component {
  FARSHOT_COMPONENT(GeoData, engine::Component)
 public:
  static constexpr const char* kDefaultService = "https://ipapi.co/json/";
  static constexpr long long kAnswerKeptSeconds = 24LL * 60 * 60;
  // Tests set the clock (seconds since 1970, UTC); 0 reads the system's.
  static inline long long clock_override = 0;

  void awake() override;
  void on_destroy() override;
  void look_up();
  // The country name in the service's answer (its "country_name", else
  // "country"), or empty when there is none of a sane shape.
  static std::string country_in(std::string_view answer);
  // Whether the stored answer is younger than a day.
  static bool answer_is_fresh();

 private:
  engine::Routine WaitForConsent();
  engine::Routine WaitForRequest(std::shared_ptr<PromoFetch::Job> job);
  std::uint64_t scene_loaded_ = 0;
  std::uint64_t routine_ = 0;
};

}  // namespace game
