#pragma once
// The release-date gate of the gated buttons (`can_enable`): decided on start.
#include "menus/read_date_base.h"

namespace game {

class read_date : public read_date_base {
  FARSHOT_COMPONENT(read_date, read_date_base)
 public:
  static inline bool dev_release = false;
  void start() override { read_and_compare(); }

 protected:
  bool& dev_release_flag() override { return dev_release; }
};

}  // namespace game
