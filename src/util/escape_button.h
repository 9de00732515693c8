#pragma once
// On a button that leaves a panel (BACK, RESUME, OK...) or pauses: the
// "back" action (Escape) presses the one shown most recently, so Escape
// backs out of the panel on top, one panel per press.
#include <cstdint>

#include "engine/scene/ClassBuilder.h"

namespace game {

class escape_button : public engine::Component {
  FARSHOT_COMPONENT(escape_button, engine::Component)
 public:
  void on_enable() override;
  void update() override;

  // The shown escape button on top, or none.
  static escape_button* top();

 private:
  std::uint64_t shown_at_ = 0;
  static inline std::uint64_t next_shown_ = 0;
};

}  // namespace game
