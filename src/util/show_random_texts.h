#pragma once
// Shows one of `texts`, drawn at random when created (tips on a loading
// screen).
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class show_random_texts : public engine::Component {
  FARSHOT_COMPONENT(show_random_texts, engine::Component)
 public:
  std::vector<std::string> texts;
  engine::Ref<engine::Text> my_text;
  int random_number = 0;

  void awake() override;
};

}  // namespace game
