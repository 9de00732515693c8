#pragma once
// The game's frames in the last second of real time, in a corner of the
// screen over everything else. Shown while the stored setting `setting_key`
// is 1 (a settings screen can switch it with set_shown); F3 switches it too
// and stores the choice. It counts the frames the game runs, not the swaps
// (engine::frame_rate(), which the windowed benchmark reads): a still
// screen is not redrawn, yet the game runs at its pace.
#include <string>

#include "engine/render/FrameRate.h"
#include "engine/ui/ImmediateGui.h"

namespace engine {

class FrameRateCounter : public ImmediateGui {
  FARSHOT_COMPONENT(FrameRateCounter, ImmediateGui)
 public:
  std::string setting_key = "show_fps";
  std::string toggle_key = "f3";

  bool shown() const;
  // Stores the choice; every counter reads it.
  void set_shown(bool shown);

  void update() override;
  void on_gui() override;

  // "60 FPS"
  static std::string label(int frames_per_second);

 private:
  FrameRate frames_;
};

}  // namespace engine
