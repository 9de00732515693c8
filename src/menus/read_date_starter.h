#pragma once
// The release-date gate. Its static dev_release is set once the release date
// has passed and the country is allowed.
#include "engine/scene/ClassBuilder.h"

namespace game {

class read_date_starter : public engine::Component {
  FARSHOT_COMPONENT(read_date_starter, engine::Component)
 public:
  static inline bool dev_release = false;
};

}  // namespace game
