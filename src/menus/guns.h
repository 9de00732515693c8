#pragma once
// A weapon card: the locked look (price and buy button) or the owned look,
// from the weapon's stored ownership.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class guns : public engine::Component {
  FARSHOT_COMPONENT(guns, engine::Component)
 public:
  int this_weapon_no = 1;
  engine::Ref<engine::Object> locked_obj, unlocked_obj;
  int max_upgrade_limit = 5;
  std::string weapon_string;

  void awake() override;
  void on_enable() override;

  void activate_lock_unlock();
};

}  // namespace game
