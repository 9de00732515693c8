#pragma once
// The release-date gate: shut before the release date (UTC), and in the
// excluded country; once open it stays open through the stored "dev_rel".
// `read_date` (gated buttons) and `read_date_starter` (ad requests) each
// keep their own open flag.
#include <array>
#include <optional>
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class read_date_base : public engine::Component {
  FARSHOT_COMPONENT(read_date_base, engine::Component)
 public:
  static constexpr const char* kExcludedCountry = "Pakistan";
  // Tests set today's UTC date {day, month, year}; empty reads the clock.
  static inline std::optional<std::array<int, 3>> today_for_tests;
  // Whether the stored country lets the gate open (or the test is off).
  static bool country_allowed();

  int date = 0, month = 0, year = 0;
  int expected_date = 28, expected_month = 5, expected_year = 2016;

  // Steps 1 and 2 of the gate, then compare_to_release.
  void read_and_compare();
  void compare_to_release();

 protected:
  virtual bool& dev_release_flag();
};

}  // namespace game
