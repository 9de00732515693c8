#pragma once
// Shows which side of an ON / OFF pair is in force: the stored setting
// ("Music" or "Sound", "yes" meaning muted) lights its button and dims the
// other, so the settings screen reads at a glance.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Graphic.h"

namespace game {

class setting_toggle : public engine::Component {
  FARSHOT_COMPONENT(setting_toggle, engine::Component)
 public:
  std::string setting = "Music";
  engine::Ref<engine::Object> on_button, off_button;
  engine::Color chosen{0.85f, 0.55f, 0.12f, 1.f}, other{0.22f, 0.25f, 0.2f, 0.9f};
  engine::Color chosen_ink{0.1f, 0.08f, 0.04f, 1.f}, other_ink{0.6f, 0.62f, 0.58f, 1.f};

  // The stored setting reads as muted.
  bool muted() const;

  void update() override;

 private:
  void paint(engine::Object* button, bool lit) const;
};

}  // namespace game
