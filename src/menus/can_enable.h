#pragma once
// A button that respects the release-date gate and the excluded country.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class can_enable : public engine::Component {
  FARSHOT_COMPONENT(can_enable, engine::Component)
 public:
  bool is_language_changer_button = false;
  bool can_show_without_date = false;

  void start() override;
  void on_enable() override;
  void decide();

 private:
  bool started_once_ = false;
};

}  // namespace game
