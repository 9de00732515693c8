#pragma once
// A house-ad button: opens the store page of one of the maker's games.
#include <string>

#include "engine/scene/ClassBuilder.h"

namespace game {

class open_adv_games : public engine::Component {
  FARSHOT_COMPONENT(open_adv_games, engine::Component)
 public:
  void open_link(const std::string& pkg_id);
};

}  // namespace game
