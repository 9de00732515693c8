#pragma once
// What the two volume sliders share: each edits one stored volume, writing
// its first-run default first, and keeps one shared volume in step (the
// volume followers apply it). They differ only in which volume.
#include "core/PrefKeys.h"
#include "menus/setting_slider_base.h"

namespace game {

class volume_slider_base : public setting_slider_base {
  FARSHOT_COMPONENT(volume_slider_base, setting_slider_base)
 public:
  void set_value() final;
  void on_slider_change() final;

 protected:
  struct Volume {
    const Key<float>& stored;
    void (*write_default)();
    float& shared;
  };
  virtual Volume volume() const = 0;
};

}  // namespace game
