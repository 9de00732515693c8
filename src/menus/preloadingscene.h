#pragma once
// The boot scene's loader. Its static ignore_country opens the release-date
// gate whatever the stored country.
#include "engine/scene/ClassBuilder.h"

namespace game {

class preloadingscene : public engine::Component {
  FARSHOT_COMPONENT(preloadingscene, engine::Component)
 public:
  static inline bool ignore_country = false;
};

}  // namespace game
