#pragma once
// Drives the ad layer's clocks from the frame loop (rewarded videos run in
// real time, also while the game is paused).
#include "engine/scene/System.h"

namespace engine {

class AdSystem : public System {
 public:
  const char* name() const override { return "ads"; }
  void end_frame() override;
};

}  // namespace engine
