#pragma once
// A settings row that steps through a list (`setting`): "resolution" (the
// window sizes that fit the desktop) or "frame_cap" (30 to 144 frames a
// second, or none). Its arrow buttons call previous and next; the choice is
// stored, applies at once and shows on `value_text`.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class setting_choice : public engine::Component {
  FARSHOT_COMPONENT(setting_choice, engine::Component)
 public:
  std::string setting = "frame_cap";
  engine::Ref<engine::Text> value_text;

  void previous() { step(-1); }
  void next() { step(1); }
  // What the row shows now ("1280 × 800", "60 FPS", "NO LIMIT" in the language in use).
  std::string shown() const;

  void start() override;
  void update() override;

 private:
  void step(int by);
  void step_frame_cap(int by);
  void step_resolution(int by);
};

}  // namespace game
