#pragma once
// The release-date gate of the ad requests (main menu, mission start, HUD):
// decided when it is created.
#include "menus/read_date_base.h"

namespace game {

class read_date_starter : public read_date_base {
  FARSHOT_COMPONENT(read_date_starter, read_date_base)
 public:
  static inline bool dev_release = false;
  void awake() override { read_and_compare(); }

 protected:
  bool& dev_release_flag() override { return dev_release; }
};

}  // namespace game
